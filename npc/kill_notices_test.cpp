/*
 * Sends kill broadcasts from a test server to a connected client and checks what that client does
 * with them. The fixture gives the local ship a known id and spawns a server-side controller for
 * the broadcasts to leave from, while two answer hooks count the wallet and hotbar requests that
 * come back. A test sends a notice through Notice, which also runs the frames it needs, and then
 * reads the last line, the sink count, the counter text and the request counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "account/sign_in_requests.h"
#include "core/localisation.h"
#include "engine/ui_graphics.h"
#include "moderation/anti_macro.h"
#include "npc/kill_notices.h"
#include "npc/npc_scene_data.h"
#include "npc/npc_test_world.h"
#include "scene/core.h"

namespace game {
namespace {

// kOtherId serves twice: as the credited player of a notice this client must ignore, and as the
// killer in a notice credited to kOwnId.
constexpr int32_t kOwnId = 77, kOtherId = 78;
constexpr int kTurkish = 1;

// The server's copy of the game-wide controller: its one networked component.
class ServerManager : public net::NetworkBehaviour {
 public:
  // Must equal the class name that NpcKillNotices::RegisterCalls binds its handlers to, since this
  // component is the one the broadcasts are sent from.
  std::string_view WireClass() const override { return "GameManager"; }
};

class KillNoticesTest : public NpcTest {
 protected:
  // The hooks are set before SetUp connects, so a request made while joining would be counted too.
  // The tests therefore compare with a count taken beforehand, not with zero.
  KillNoticesTest() {
    game_.server().Answer<&SignInRequests::AltinVeElmasimiziGuncelleSQL>(
        [this](net::NetworkConnection&, SignInRequests&) { ++walletAsks; });
    game_.server().Answer<&SignInRequests::HotbarVerileriniCekSQL>(
        [this](net::NetworkConnection&, SignInRequests&) { ++hotbarAsks; });
  }
  void SetUp() override {
    Connect(kShipAt, 3);
    // The id is set on the server's ship and the frames carry it to the client's copy, which is
    // the one Credited reads. Without them the client would still compare notices with its earlier
    // id.
    game_.OnServer(*gm().MyShip)->oyuncununid.Set(kOwnId);
    game_.RunFrames(2);
    engine::GameObject* manager = game_.server().scene().CreateObject("GameManager");
    auto* identity = manager->AddComponent<net::NetworkIdentity>();
    // Given before Spawn, so that the spawned identity already carries the scene id of the
    // GameManager object.
    identity->SetSceneId(kGameManagerSceneId);
    onServer = manager->AddComponent<ServerManager>();
    game_.server().server().Spawn(*identity, "");
    game_.RunFrames(2);
  }

 public:
  // Public because the case lambdas call it through a KillNoticesTest reference, and a derived
  // test class may not reach a protected member of its base that way.
  template <auto M, class... A>
  void Notice(A&&... args) {
    game_.server().Broadcast<M>(*onServer, std::forward<A>(args)...);
    // Leaves time for the broadcast to reach the client and for the client's own requests to get
    // back to the server's hooks.
    game_.RunFrames(3);
  }

 protected:
  std::string Counter() { return NpcSceneData::Of(gm())->AmiralSayacText->text; }
  int Sinks() { return gm().MyShip->GetComponent<AntiMacro>()->npcBatirmaSayisi; }

  net::NetworkBehaviour* onServer = nullptr;
  // Running totals, not reset between the cases of a test.
  int walletAsks = 0, hotbarAsks = 0;
};

// Each notice names the credited player; only that player's client writes
// the line, counts the sink and asks for its wallet.
TEST_F(KillNoticesTest, EachNoticeActsOnlyForTheLocalPlayersId) {
  using S = std::string;
  struct Case {
    const char* what;
    // Takes the credited id as an argument, so the same notice can be sent once for another player
    // and once for the local one.
    std::function<void(KillNoticesTest&, int32_t)> send;
    const char* tail;  // after the bold name
    const char* counter;  // "" when the notice leaves it
    bool hotbar;
  };
  const Case cases[] = {
      {"standard bot of a pearl kind",
       [](KillNoticesTest& t, int32_t id) { t.Notice<&NpcKillNotices::StandartNpcKesildi>(id, S("Bot"), S("240"), S("400"), int32_t{6}); },
       " and received: 240 <b>Experience Point</b>, 400 <b>Pearl</b>", "", false},
      {"standard bot of a gold kind",
       [](KillNoticesTest& t, int32_t id) { t.Notice<&NpcKillNotices::StandartNpcKesildi>(id, S("Bot"), S("180"), S("33000"), int32_t{19}); },
       " and received: 180 <b>Experience Point</b>, 33000 <b>Gold</b>", "", false},
      {"event ship: its item by TextId, and the hotbar",
       [](KillNoticesTest& t, int32_t id) { t.Notice<&NpcKillNotices::EventNpcKesildi>(id, S("Event"), S("5"), S("6"), int32_t{3}, int32_t{199}); },
       " and received: 5 <b>Experience Point</b>, 6 <b>Bronze</b>, 3 <b>Pearl</b>", "", true},
      {"event creature",
       [](KillNoticesTest& t, int32_t id) { t.Notice<&NpcKillNotices::EventNpcYaratikBildiri>(id, S("Spirit"), S("1"), S("2"), S("3")); },
       " and received: 1 <b>Experience Point</b>, 2 <b>Pearl</b>, 3 <b>Bronze</b>", "", false},
      {"Christmas ship: the counter",
       [](KillNoticesTest& t, int32_t id) { t.Notice<&NpcKillNotices::XmasEventNpcYaratikBildiri>(id, S("Elf"), S("1"), S("2"), int32_t{199}); },
       " and received: 1 <b>Experience Point</b>, 2 <b>Pearl</b>", "200 / 200", false},
      {"raid ship: the counter from 0",
       [](KillNoticesTest& t, int32_t id) { t.Notice<&NpcKillNotices::RaidNpcKesildi>(id, S("Raider"), S("1"), S("2"), int32_t{0}); },
       " and received: 1 <b>Experience Point</b>, 2 <b>Pearl</b>", "1 / 200", false},
      {"key piece: the killer's own",
       [](KillNoticesTest& t, int32_t id) { t.Notice<&NpcKillNotices::AnahtarParcasiNpcKesildi>(id, S("Cosmos"), S("1700"), S("1"), id); },
       " and received: 1700 <b>Experience Point</b>, 1 <b>Piece of Pirate Key</b>", "", false},
      {"key piece: another's last shot",
       [](KillNoticesTest& t, int32_t id) { t.Notice<&NpcKillNotices::AnahtarParcasiNpcKesildi>(id, S("Cosmos"), S("1700"), S("1"), kOtherId); },
       " and received: 1700 <b>Experience Point</b>, 0 <b>Piece of Pirate Key</b>", "", false},
      {"dragon: another's last shot",
       [](KillNoticesTest& t, int32_t id) { t.Notice<&NpcKillNotices::DragonNpcKesildi>(id, S("Blackscale"), S("12000"), S("5"), kOtherId); },
       " and received: 12000 <b>Pearl</b>, 0 <b>Crystal</b>", "", false},
  };
  for (const Case& c : cases) {
    // Clears what the case before left behind; otherwise an old counter or reward line could
    // satisfy the checks below.
    NpcSceneData::Of(gm())->AmiralSayacText->text = "";
    gm().SonOLayYazdir("before");
    const int sinks = Sinks(), wallet = walletAsks, hotbar = hotbarAsks;
    // The foreign notice goes first, while the line still reads "before" and the counts are
    // untouched, so any reaction to it shows.
    c.send(*this, kOtherId);
    EXPECT_EQ(LastLine(), "before") << c.what << ": another player's notice";
    EXPECT_EQ(Sinks(), sinks) << c.what;
    EXPECT_EQ(walletAsks, wallet) << c.what;
    c.send(*this, kOwnId);
    // The line is checked in two parts, its tail here and its opening next; the name between them
    // is not compared.
    EXPECT_NE(LastLine().find(c.tail), std::string::npos) << c.what << ": " << LastLine();
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // line begins with the phrase.
    EXPECT_EQ(LastLine().rfind("You have sunk a <b>", 0), 0u) << c.what << ": " << LastLine();
    EXPECT_EQ(Sinks(), sinks + 1) << c.what;
    EXPECT_EQ(walletAsks, wallet + 1) << c.what;
    // The count dates from before both sends, so a hotbar request wrongly caused by the foreign
    // notice would also fail here.
    EXPECT_EQ(hotbarAsks, hotbar + (c.hotbar ? 1 : 0)) << c.what;
    EXPECT_EQ(Counter(), c.counter) << c.what;
  }
}

// Two cases at the edge of the text table: words in a language other than English, and a TextId
// the table does not hold.
TEST_F(KillNoticesTest, ALineInAnotherLanguageAndAWordOutsideTheTextTable) {
  // Switched before the notice is sent, because the words are looked up at the moment the line is
  // written.
  gm().DilSistemiObje->DilDegistir(kTurkish);
  Notice<&NpcKillNotices::StandartNpcKesildi>(kOwnId, std::string("<i>Bot</i>"), std::string("1"), std::string("2"),
                                              int32_t{0});
  const DilSistemi& dil = *gm().DilSistemiObje;
  EXPECT_NE(LastLine().find("<b><i>Bot</i></b>"), std::string::npos) << LastLine();
  // The expected words come from the table itself, so the test holds no translated text. 197 is
  // the experience word and 198 the gold word, the latter chosen by kind 0.
  EXPECT_NE(LastLine().find("1 <b>" + dil.ReadString(197) + "</b>, 2 <b>" + dil.ReadString(198) + "</b>"),
            std::string::npos)
      << LastLine();
  // Back to English, since the next check compares with literal English words.
  gm().DilSistemiObje->DilDegistir(DilSistemi::kEnglish);
  Notice<&NpcKillNotices::EventNpcKesildi>(kOwnId, std::string("Event"), std::string("5"), std::string("6"),
                                           int32_t{3}, int32_t{100000});
  // The unknown id costs only its word: the amount 3 stays with empty bold tags after it, and the
  // rest of the line is written as usual.
  EXPECT_NE(LastLine().find("6 <b>Bronze</b>, 3 <b></b>"), std::string::npos) << LastLine();
}

}  // namespace
}  // namespace game
