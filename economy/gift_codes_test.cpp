#include "economy/gift_codes.h"

#include "core/logbook.h"
#include "economy/economy_test_world.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

// The length rule counts what was typed, spaces included; "#" first makes
// an event code, sent as typed; a gift code loses every space.
TEST_F(EconomyTest, ATypedCodeGoesOutByItsKind) {
  struct Case {
    const char* typed;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {"ab", {}},
      {"", {}},
      {" ab", {"gift ab"}},
      {"abc", {"gift abc"}},
      {"#ab", {"event #ab"}},
      {"# a b", {"event # a b"}},
      {"AB 12 CD", {"gift AB12CD"}},
      {"#", {}},
      {"\xC3\xA7\xC3\xA7", {}},
  };
  Press("KodButon");
  ASSERT_TRUE(Shown("KodPaneli"));
  for (const Case& c : cases) {
    Type("KodPaneli/Kod", c.typed);
    Press("KodPaneli/KodGonder");
    EXPECT_EQ(Heard(), c.sent) << '"' << c.typed << '"';
  }
}

// Congratulations writes the logbook line; an event code's result always
// pulls the wallet, then the hotbar amounts; a gift code's never does.
TEST_F(EconomyTest, CodeResultsShowTheirTextAndPullWhatTheyChanged) {
  struct Case {
    bool eventCode;
    int32_t result;
    const char* shown;
    bool logbook;
    std::vector<std::string> pulled;
  };
  const Case cases[] = {
      {false, 133, "Congratulations", true, {}},
      {false, 52, "Wrong Code", false, {}},
      {true, 133, "Congratulations", true, {"wallet", "hotbar"}},
      {true, 118, "Transaction failed!!!", false, {"wallet", "hotbar"}},
  };
  Logbook& logbook = *gm().GetComponent<Logbook>();
  for (const Case& c : cases) {
    logbook.SonOlaylarText->text = "";
    if (c.eventCode) {
      game_.server().Reply<&ShipCodes::EtkinlikKodDonenveri>(OnServer(), c.result);
    } else {
      game_.server().Reply<&ShipCodes::KodDonenveri>(OnServer(), c.result);
    }
    EXPECT_EQ(Heard(), c.pulled) << c.result;
    EXPECT_EQ(gm().GetComponent<GiftCodes>()->kodgeridonenveri->text, c.shown);
    EXPECT_EQ(logbook.SonOlaylarText->text,
              c.logbook ? "The code was entered successfully and the reward was received" : "")
        << c.eventCode << ' ' << c.result;
  }
}

}  // namespace
}  // namespace game
