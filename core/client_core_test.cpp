// The client core end to end: the real scene, the scripted server spawning
// this client's ship and another player's, and what the player reads on
// them, in English and after switching to Spanish.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/logbook.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/renderers.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

// Returns the raw text, so the expected strings include the markup tags.
std::string TextAt(const Player& ship, std::string_view path) {
  return ship.transform().Find(path)->gameObject().GetComponent<engine::Label>()->text;
}
std::string SpriteOf(const Player& ship) {
  return ship.transform().Find("Gemi")->gameObject().GetComponent<engine::SpriteRenderer>()->sprite.name();
}

TEST(ClientCore, TwoShipsReadAsTheServerSetThemInEnglishAndInSpanish) {
  testkit::GameFixture game;
  GameManager& gm = game.gm();
  gm.idGozukmelimiMod = true;
  // The other ship is spawned with clan id 9, so its tag is expected in green over the ship, while
  // the player's own clan, 5, is expected in yellow.
  gm.dostKlanIdler = {9};
  ASSERT_TRUE(game.ConnectWithShip([](Player& p) {
    p.oyuncuadi = "Kaptan";
    p.oyuncununid = 1001;
    p.oyuncununklanid = 5;
    p.klantagi = "ABC";
    p.rutbe = "2";
    p.savasrutbe = "7";
    p.hangiGemi = 16;
    p.oyuncununkemikguvertesi = 3;
    p.transform().SetPosition({0, 0, 0});
  }));
  Player& own = *gm.MyShip;
  Player* other = game.SpawnOtherShip({-60, -60, 0}, [](Player& p) {
    p.oyuncuadi = "Rakip";
    p.oyuncununid = 2002;
    p.oyuncununklanid = 9;
    p.klantagi = "DOST";
    // A rutbe of -1 is expected to show as sprite 16, whereas the own ship's 2 shows as sprite 2.
    p.rutbe = "-1";
    p.savasrutbe = "4";
    p.hangiGemi = 22;
    p.MaksCan = 20000;
    p.Can = 5000;
    p.gemibotkullaniyor = true;
    p.gemiOzelBirSeyYapti = 6;
  });
  ASSERT_NE(other, nullptr);

  EXPECT_EQ(TextAt(own, "OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi"),
            "<sprite=2> <color=yellow>[ABC]</color> Kaptan <sprite name=savas7>\n<size=80%>ID:1001</size>");
  EXPECT_EQ(TextAt(own, "OyuncuCanvas/OyuncuAdBilgileri/oyuncuid"), "<sprite name=kemik3>");
  // The sprite name joins hangiGemi and oyuncununkemikguvertesi, here 16 and 3; the other ship is
  // given no second value and is expected to end in 0.
  EXPECT_EQ(SpriteOf(own), "gemi16_3");
  EXPECT_EQ(own.ozelGemiEfekt->name(), "OzelGemiEfekt0(Clone)");
  EXPECT_EQ(gm.mobilOyuncuGemiResmi->sprite.name(), "gemi16");

  EXPECT_EQ(TextAt(*other, "OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi"),
            "<sprite=16> <color=green>[DOST]</color> Rakip <sprite name=savas4>\n<size=80%>ID:2002</size>");
  EXPECT_EQ(TextAt(*other, "OyuncuCanvas/OyuncuAdBilgileri/oyuncuid"), "<color=yellow>Assistant Captain</color>");
  EXPECT_EQ(SpriteOf(*other), "gemi22_0");
  EXPECT_TRUE(other->transform().Find("default/KristalNimet")->gameObject().activeSelf());

  // The bar is set by hand to the ship's own MaksCan and Can, the same figures the target panel
  // must show after the click.
  auto& bar = *other->transform().Find("OyuncuCanvas/OyuncuAdBilgileri/Slider")->gameObject().GetComponent<engine::Slider>();
  bar.SetMaxValue(20000);
  bar.SetValue(5000);
  game.Click(game.ScreenPointOf({-60, -60, 0}));
  ASSERT_EQ(gm.hedefgemi.get(), &other->gameObject());
  game.RunFor(0.6);
  EXPECT_EQ(gm.Saldirdigimizkisican->text, "5.000/20.000");
  EXPECT_EQ(gm.Saldirdigimizkisiad->text, "<color=yellow>[DOST]</color> Rakip");
  EXPECT_EQ(gm.SaldirdigimizkisiAvatar->sprite.name(), "gemi22");

  // 1505 minutes are 1440 + 60 + 5, hence one day, one hour and five minutes.
  gm.SonOLayYazdir("Rakip " + gm.GelenZamaniGunSaatDakikaYap("1505"));
  Logbook& logbook = *gm.GetComponent<Logbook>();
  EXPECT_EQ(logbook.SonOlaylarText->text, "Rakip Waiting Time: 1 Day 1 Hour 5 Minute");
  // Only the end is compared, since the logbook puts a prefix of its own before the text.
  EXPECT_TRUE(logbook.SeyirDefteriText[0]->text.ends_with("]</color>  Rakip Waiting Time: 1 Day 1 Hour 5 Minute"));

  DilSistemi& dil = *gm.DilSistemiObje;
  dil.dilDropdownLogin->SetValue(3);
  EXPECT_EQ(game.prefs().GetInt("dil"), 3);
  // Switching the flag off and on again on the server makes the client write this label anew, now
  // in Spanish; the frames in between let each change arrive.
  game.OnServer(*other)->gemibotkullaniyor = false;
  game.RunFrames(3);
  EXPECT_EQ(TextAt(*other, "OyuncuCanvas/OyuncuAdBilgileri/oyuncuid"), "<sprite name=savas63>");
  game.OnServer(*other)->gemibotkullaniyor = true;
  game.RunFrames(3);
  EXPECT_EQ(TextAt(*other, "OyuncuCanvas/OyuncuAdBilgileri/oyuncuid"), "<color=yellow>Segundo de a bordo</color>");
  gm.SonOLayYazdir(gm.GelenZamaniGunSaatDakikaYapBeklemeSuresiz("1505"));
  EXPECT_EQ(logbook.SonOlaylarText->text, "1 Día 1 Hora 5 Minuto");
  // The second event has moved the first one down to slot 1, where it stays in English because the
  // logbook keeps finished text.
  EXPECT_TRUE(logbook.SeyirDefteriText[1]->text.ends_with("  Rakip Waiting Time: 1 Day 1 Hour 5 Minute"));
  EXPECT_EQ(dil.SiralamaDropdown->captionText->text, dil.ReadString(352));
  // Rules out a match above that would come from both sides still being in English.
  EXPECT_NE(dil.SiralamaDropdown->captionText->text, "Chest");
}

}  // namespace
}  // namespace game
