/*
 * Plays the server's flags reply into the ship component and reads back what the scene's event
 * controls then show. Flags sends the four values in the reply's own order, and the small readers
 * beside it look up one control each by its object name. The announcement's once-only mark
 * outlives a reply, so a test that sends several replies either resets it or relies on it carrying
 * over.
 */
#include "events/event_flags.h"

#include "events/timed_events_test_world.h"

namespace game {
namespace {

class EventFlagsTest : public TimedEventsTest {
 protected:
  void Flags(bool runs, bool shop, bool secondRuns, bool secondShop) {
    Reply<&ShipEventFlags::EtkinlikVarmiVeriSonucu>(runs, shop, secondRuns, secondShop);
  }
  // The event and shop buttons are switched through enabled, not interactable, so these two read
  // that state.
  bool EventButton() { return At("EtkinlikButon").GetComponent<engine::Button>()->enabled(); }
  bool ShopButton() { return At("EtkinlikMarketButon").GetComponent<engine::Button>()->enabled(); }
  bool Announcement() { return Shown("OzelDuyuru"); }
  bool CoinText() { return Shown("OzelTazmorCoin"); }
  bool SecondEntry() { return Shown("IkinciEtkinlikButon"); }
};

TEST_F(EventFlagsTest, TheFlagsSetTheControls) {
  struct Case {
    const char* name;
    bool runs, shop, secondRuns, secondShop;
    bool eventButton, shopButton, coinText, secondEntry;
  };
  // The coin text goes with the running flag, not the shop: row three has an open shop and no coin
  // text. The second entry goes with its shop's flag, so row four, running but closed, expects
  // none.
  const Case cases[] = {
      {"nothing runs", false, false, false, false, false, false, false, false},
      {"the event with its shop", true, true, false, false, true, true, true, false},
      {"the event's shop alone", false, true, false, false, false, true, false, false},
      {"the second event runs, its shop closed", false, false, true, false, false, false, false, false},
      {"the second event's shop opens", false, false, false, true, false, false, false, true},
  };
  for (const Case& c : cases) {
    // As at a fresh start: nothing announced, no entry shown.
    flags().birkezEtkinlikVarmiGosterecek = false;
    // No reply takes down a shown entry, so without these resets an earlier row's result would
    // leak into this one.
    At("OzelDuyuru").SetActive(false);
    At("IkinciEtkinlikButon").SetActive(false);
    Flags(c.runs, c.shop, c.secondRuns, c.secondShop);
    EXPECT_EQ(EventButton(), c.eventButton) << c.name;
    EXPECT_EQ(ShopButton(), c.shopButton) << c.name;
    EXPECT_EQ(CoinText(), c.coinText) << c.name;
    EXPECT_EQ(SecondEntry(), c.secondEntry) << c.name;
    EXPECT_EQ(Announcement(), c.runs) << c.name << ": the first reply of a running event announces it";
    EXPECT_EQ(flags().etkinlikVarmi, c.runs) << c.name;
    EXPECT_EQ(flags().farkliEtkinlikVarmi, c.secondRuns) << c.name;
  }
}

TEST_F(EventFlagsTest, TheAnnouncementShowsOncePerRun) {
  // A reply with nothing running must not use up the one announcement.
  Flags(false, false, false, false);
  EXPECT_FALSE(Announcement());
  Flags(true, true, false, false);
  EXPECT_TRUE(Announcement()) << "the first reply that says the event runs";
  Press("OzelDuyuru/Tamam");
  Flags(true, true, false, false);
  EXPECT_FALSE(Announcement()) << "shown already in this run";
  Flags(false, false, false, false);
  EXPECT_FALSE(CoinText());
  Flags(true, false, false, false);
  EXPECT_FALSE(Announcement()) << "nor when the event begins again";
  EXPECT_TRUE(CoinText());
}

TEST_F(EventFlagsTest, TheSecondEventsEntryStaysOnceShown) {
  Flags(false, false, false, true);
  EXPECT_TRUE(SecondEntry());
  Flags(false, false, true, false);
  EXPECT_TRUE(SecondEntry()) << "a closed shop never hides it";
}

TEST_F(EventFlagsTest, TheCheckControlAsksForTheFlags) {
  Press("EtkinlikKontrolButon");
  EXPECT_EQ(Heard(), std::vector<std::string>{"event flags"});
}

}  // namespace
}  // namespace game
