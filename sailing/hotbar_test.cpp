/*
 * Plays the local ship's hotbar against a scripted server and checks both directions: which
 * requests leave the client, and what the screens, stored slots and cooldowns show once a reply
 * arrives. A test calls a hotbar function or presses input, then reads the requests through Heard,
 * which runs frames and empties the record. Replies go out through Reply or its wrappers Amounts
 * and Menu, which also run frames, so a request set off by a reply is recorded too. Meet comes
 * first in each test. A stored slot value is the material index plus one, and 0 means an empty
 * slot.
 */
#include "sailing/hotbar.h"

#include <string>
#include <vector>

#include "account/sign_in_requests.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "sailing/cannon_fire.h"
#include "sailing/combat_test_world.h"
#include "sailing/rockets.h"
#include "ship/drag_drop.h"

namespace game {
namespace {

// The local ship against the scripted server, which records by name each
// consumable request it hears.
class HotbarTest : public CombatTest {
 protected:
  // The handlers capture this and write into this fixture's own requests, so a test sees what its
  // own game sent and nothing from another test.
  HotbarTest() {
    auto& s = game_.server();
    s.Answer<&SignInRequests::HotbarVerileriniCekSQL>([this](net::NetworkConnection&, SignInRequests&) { Hear("HotbarVerileriniCekSQL"); });
    s.Answer<&ShipHotbar::BarutAktiflikDegistir>([this](net::NetworkConnection&, ShipHotbar&) { Hear("BarutAktiflikDegistir"); });
    s.Answer<&ShipHotbar::KalkanAktiflikDegistir>([this](net::NetworkConnection&, ShipHotbar&) { Hear("KalkanAktiflikDegistir"); });
    s.Answer<&ShipHotbar::Canbas>([this](net::NetworkConnection&, ShipHotbar&) { Hear("Canbas"); });
    s.Answer<&ShipHotbar::GemiyiHizlandir>([this](net::NetworkConnection&, ShipHotbar&) { Hear("GemiyiHizlandir"); });
    s.Answer<&ShipHotbar::MenzilEsyasiKullanSQL>([this](net::NetworkConnection&, ShipHotbar&) { Hear("MenzilEsyasiKullanSQL"); });
    // The set number becomes part of the record: asking for set 2 is heard as
    // "MalzemelerMenusuVerileriniAlSQL 2".
    s.Answer<&ShipHotbar::MalzemelerMenusuVerileriniAlSQL>([this](net::NetworkConnection&, ShipHotbar&, int32_t set) {
      Hear("MalzemelerMenusuVerileriniAlSQL " + std::to_string(set));
    });
    // A trailing dash marks a request whose target reference arrived empty, so a test can tell it
    // from an aimed one.
    s.Answer<&ShipRockets::RoketAtSunucu>([this](net::NetworkConnection&, ShipRockets&, engine::Ref<engine::GameObject> h) {
      Hear(h ? "RoketAtSunucu" : "RoketAtSunucu -");
    });
    s.Answer<&ShipRockets::ElmosFireAtSunucu>([this](net::NetworkConnection&, ShipRockets&, engine::Ref<engine::GameObject> h) {
      Hear(h ? "ElmosFireAtSunucu" : "ElmosFireAtSunucu -");
    });
    s.Answer<&ShipRockets::UnstoppableKullanSunucu>([this](net::NetworkConnection&, ShipRockets&) { Hear("UnstoppableKullanSunucu"); });
  }

  void Hear(std::string name) { requests.push_back(std::move(name)); }
  // What was heard since the last call.
  std::vector<std::string> Heard() {
    // Two frames give a request still on its way time to reach the server. The swap below leaves
    // requests empty, so no request is reported twice.
    game_.RunFrames(2);
    std::vector<std::string> got;
    got.swap(requests);
    return got;
  }

  HotbarScreens& screens() { return *HotbarScreens::Of(gm()); }
  Player& OnServer() { return *game_.OnServer(*ship); }
  // Sends reply M from the server's copy of the local ship, then runs two frames so the client has
  // handled it on return. A request the reply provokes stays recorded for the next Heard.
  template <auto M, class... A>
  void Reply(A&&... args) {
    game_.server().Reply<M>(OnServer(), std::forward<A>(args)...);
    game_.RunFrames(2);
  }
  // The amounts are text, one per material in material order. A shorter list is allowed here, so a
  // test can send one on purpose.
  void Amounts(std::vector<std::string> amounts) { Reply<&ShipHotbar::HotbarVerileriniCekDonenVeriSonucu>(std::move(amounts)); }
  void Menu(int set, std::vector<std::string> amounts) {
    Reply<&ShipHotbar::MalzemelerMenusuVerileriniAlDonenVeriSonucu>(int32_t{set}, std::move(amounts));
  }

  // The default of -1 tells a slot that was never written from one stored as empty, which reads 0.
  int Stored(int slot) { return game_.prefs().GetInt("hotbarneyapacakkeykod" + std::to_string(slot), -1); }
  bool IconShown(int slot) { return screens().hotbarSlotsIcons[static_cast<size_t>(slot)]->gameObject().activeSelf(); }
  DragDrop& Drag(int slot) { return *screens().hotbarObjeler[static_cast<size_t>(slot)]->GetComponent<DragDrop>(); }
  bool EntryShown(int k) { return screens().malzemelerItemlerButon[static_cast<size_t>(k)].button->activeSelf(); }

  std::vector<std::string> requests;
};

std::vector<std::string> Seventeen(std::string value) { return std::vector<std::string>(kMaterials, value); }

// Material 7 goes into slot 7 and then into slot 3. The second binding must store 8 in slot 3 and
// 0 in slot 7, and the icon, the drag handler and the cooldown image have to follow the material.
TEST_F(HotbarTest, BindingAConsumableEmptiesTheSlotItSatInAndEveryRebuildAsksForTheAmounts) {
  Meet();
  // Drops the requests made while meeting, so the next comparison sees the binding alone.
  Heard();
  HotbarBasilincaOlacakOlanOLayaDegerAta(gm(), 7, 7);
  EXPECT_EQ(Heard(), std::vector<std::string>{"HotbarVerileriniCekSQL"});
  HotbarBasilincaOlacakOlanOLayaDegerAta(gm(), 3, 7);
  EXPECT_EQ(Stored(7), 0) << "the speed stone left slot 7";
  EXPECT_EQ(Stored(3), 8);
  EXPECT_EQ(gm().hotbarneyapacakkeykod[7], 0);
  EXPECT_FALSE(IconShown(7));
  ASSERT_TRUE(IconShown(3));
  // The sprite is found by material index 7, not by the stored 8; mixing up the two would show the
  // neighbouring material.
  EXPECT_EQ(screens().hotbarSlotsIcons[3]->sprite, gm().malzemelerSprite[7]);
  EXPECT_TRUE(Drag(3).enabled());
  EXPECT_FALSE(Drag(7).enabled());
  EXPECT_EQ(Drag(3).itemID, 7);
  EXPECT_EQ(Drag(3).hotbarIDyerlesti, 3);
  // Compared by address: the speed stone's cooldown must be drawn on the image of the slot it now
  // occupies. Once no slot holds the stone the pointer is null.
  EXPECT_EQ(screens().hiztasiSkillCoolDownImage.get(), screens().hotbarSlotsCooldowns[3].get());

  HotbarMenudenCikar(gm(), 3);
  EXPECT_EQ(Stored(3), 0);
  EXPECT_FALSE(IconShown(3));
  EXPECT_EQ(screens().hiztasiSkillCoolDownImage.get(), nullptr);
  EXPECT_FALSE(Drag(3).enabled()) << "an empty slot has nothing to drag";
}

// The real slots, dragged with the mouse: onto another slot the item moves
// there (an action sits in one slot); over nothing the slot empties.
TEST_F(HotbarTest, DraggingASlotsItemMovesItOrOverNothingEmptiesTheSlot) {
  Meet();
  HotbarBasilincaOlacakOlanOLayaDegerAta(gm(), 4, 6);
  // Gives the screen point of slot k by adding its anchored position to the screen centre, which
  // holds as long as the slots are anchored there and drawn unscaled.
  auto slotAt = [&](int k) {
    const engine::Vector2 centre{static_cast<float>(game_.scene().input().screenWidth()) / 2,
                                 static_cast<float>(game_.scene().input().screenHeight()) / 2};
    return centre + screens().hotbarObjeler[static_cast<size_t>(k)]->GetComponent<engine::RectTransform>()->anchoredPosition();
  };
  // The pointer rests on the start point before the press, so the press picks that slot. The four
  // moves, each with its own frame, let the drag be seen as motion before the release.
  auto drag = [&](engine::Vector2 from, engine::Vector2 to) {
    game_.input().MoveMouse(from);
    game_.input().PressMouseButton(0);
    game_.RunFrames(1);
    for (int step = 1; step <= 4; ++step) {
      game_.input().MoveMouse(from + (to - from) * (static_cast<float>(step) / 4));
      game_.RunFrames(1);
    }
    game_.input().ReleaseMouseButton(0);
    game_.RunFrames(1);
  };
  // Material 6 starts in slot 4 as the stored value 7; after the drop slot 7 holds that 7 and slot
  // 4 reads 0.
  drag(slotAt(4), slotAt(7));
  EXPECT_EQ(Stored(7), 7);
  EXPECT_EQ(Stored(4), 0);
  EXPECT_EQ(Drag(7).hotbarIDyerlesti, 7);
  drag(slotAt(7), slotAt(7) + engine::Vector2{0, 300});
  EXPECT_EQ(Stored(7), 0) << "dropped on the open sea";
  EXPECT_FALSE(IconShown(7));
}

// A slot or a material from the scene or a drop that does not exist is
// refused with a warning and changes nothing.
TEST_F(HotbarTest, BindingOutsideTheSlotsOrTheMaterialsChangesNothing) {
  struct Case {
    const char* what;
    int slot, material;
  };
  // Slots run from 0 to 9 and materials from 0 to 16, so the cases lie one step outside each end.
  // The other number of each pair is valid, which pins the refusal on the bad one.
  const Case cases[] = {{"slot 10", 10, 3}, {"slot -1", -1, 3}, {"material 17", 2, 17}, {"material -1", 2, -1}};
  Meet();
  HotbarBasilincaOlacakOlanOLayaDegerAta(gm(), 2, 6);
  for (const Case& c : cases) {
    // A new capture for each case, so a warning left by an earlier case cannot satisfy this one.
    engine::LogCapture log;
    HotbarBasilincaOlacakOlanOLayaDegerAta(gm(), c.slot, c.material);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Hotbar")) << c.what;
    // Slot 2 still holds material 6, stored as 7, even after the two cases that name slot 2
    // itself.
    EXPECT_EQ(Stored(2), 7) << c.what;
  }
  engine::LogCapture log;
  HotbarMenudenCikar(gm(), 10);
  HotbaraBas(gm(), -3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no slot 10"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no slot -3"));
  EXPECT_EQ(Stored(2), 7);
}

// The hotbar keys, the slot buttons and the menu entries share one
// dispatcher; each action sends its own request and nothing else.
TEST_F(HotbarTest, EachActionSendsItsRequest) {
  struct Case {
    int action;
    std::vector<std::string> sent;
  };
  // Actions use the numbering of stored slots, so 8 is the speed stone, material 7. The empty slot
  // 0 and the values 18 and -1, outside 1 to 17, send nothing. Action 16 is heard with a dash
  // because its target reference is empty.
  const std::vector<Case> cases = {
      {5, {"BarutAktiflikDegistir"}},  {6, {"KalkanAktiflikDegistir"}},   {7, {"Canbas"}},
      {8, {"GemiyiHizlandir"}},        {11, {"MenzilEsyasiKullanSQL"}},    {15, {"UnstoppableKullanSunucu"}},
      {16, {"ElmosFireAtSunucu -"}},   {3, {"HotbarVerileriniCekSQL"}},    {0, {}},
      {18, {}},                        {-1, {}},
  };
  Meet();
  Heard();
  for (const Case& c : cases) {
    HotbarsaBasilincaOlacakOlanID(gm(), c.action);
    // Comparing the whole list also catches an extra request sent beside the expected one.
    EXPECT_EQ(Heard(), c.sent) << "action " << c.action;
  }
  HotbarBasilincaOlacakOlanOLayaDegerAta(gm(), 1, 6);
  // The binding has just asked for the amounts; that request is dropped so the key press is heard
  // alone.
  Heard();
  game_.input().PressKey(engine::KeyCode::Alpha1);
  game_.RunFrames(1);
  game_.input().ReleaseKey(engine::KeyCode::Alpha1);
  EXPECT_EQ(Heard(), std::vector<std::string>{"Canbas"}) << "digit 1 runs slot 1";
}

// MalzemelerMenusuAc sends the request, and the reply is what toggles the panel. The replies below
// open set 2, close it, open it again, and then put set 0 in its place without closing the panel.
TEST_F(HotbarTest, PressingTheOpenSetAgainClosesTheMenuAndAnotherSetReplacesIt) {
  Meet();
  MalzemelerMenusuAc(gm(), 2);
  EXPECT_EQ(Heard(), std::vector<std::string>{"MalzemelerMenusuVerileriniAlSQL 2"});
  Menu(2, {"1", "1", "1", "1", "1"});
  EXPECT_TRUE(screens().malzemelerKonumCanvas->activeSelf());
  EXPECT_EQ(screens().malzemelerCanvasAd->text, "Consumables");
  Menu(2, {"1", "1", "1", "1", "1"});
  EXPECT_FALSE(screens().malzemelerKonumCanvas->activeSelf());
  EXPECT_FALSE(screens().malzemelerCanvas->activeSelf());
  Menu(2, {"1", "1", "1", "1", "1"});
  Menu(0, {"0", "0", "0", "0", "0", "0", "0"});
  EXPECT_TRUE(screens().malzemelerKonumCanvas->activeSelf());
  EXPECT_EQ(screens().malzemelerCanvasAd->text, "Cannonballs");
  Menu(7, {});
  for (int k = 0; k < 8; ++k) EXPECT_FALSE(EntryShown(k)) << "a set the menus do not have only hides the entries";
}

// Entries keep their fixed places: the list is not compacted, and the frame
// rises 35 for each entry shown.
TEST_F(HotbarTest, CannonballAmountsShowTheirEntriesInPlaceAndPlaceTheFrame) {
  Meet();
  // Entry 0 is the iron ball, shown without an amount in the list, so amount i belongs to entry i
  // + 1: the 12 at index 1 lands in entry 2 and the 3 at index 6 in entry 7.
  Menu(0, {"0", "12", "0", "0", "0", "0", "3"});
  const bool shown[8] = {true, false, true, false, false, false, false, true};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(EntryShown(k), shown[k]) << "entry " << k;
  const auto* frame = screens().malzemelerKonumCanvas->GetComponent<engine::RectTransform>();
  // Three entries are shown, and 3 * 35 = 105.
  EXPECT_EQ(frame->anchoredPosition(), engine::Vector2(0, 105));
  const MaterialMenuEntry& iron = screens().malzemelerItemlerButon[0];
  EXPECT_EQ(iron.TopMikatar->text, "Quantity: \u221e");
  const MaterialMenuEntry& flame = screens().malzemelerItemlerButon[2];
  EXPECT_EQ(flame.itemID, 2);
  EXPECT_EQ(flame.TopAdi->text, "Flame Cannonball");
  EXPECT_EQ(flame.TopHasar->text, "Damage: 50");
  EXPECT_EQ(flame.TopMikatar->text, "Quantity: 12");
  EXPECT_EQ(screens().malzemelerItemlerButon[7].itemID, 16);

  engine::LogCapture log;
  // Set 2 has no such fixed first entry, so its amount 0 belongs to entry 0. One amount for five
  // entries still fills the first.
  Menu(2, {"4"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Materials menu: 1 amounts where 5"));
  EXPECT_TRUE(EntryShown(0));
  EXPECT_EQ(screens().malzemelerItemlerButon[0].TopMikatar->text, "Quantity: 4");
  for (int k = 1; k < 5; ++k) EXPECT_FALSE(EntryShown(k)) << "no amount, no entry";

  Heard();
  AcilanMenudenBas(gm(), screens().malzemelerItemlerButon[0]);
  EXPECT_EQ(Heard(), std::vector<std::string>{"Canbas"}) << "the heal entry runs action 7";
}

// Until the server's toggle reply switches it off, each amounts reply that
// says none is left asks once to switch it off.
TEST_F(HotbarTest, GunpowderRunOutAsksOncePerReplyToSwitchItOff) {
  Meet();
  Reply<&ShipHotbar::BarutAktiflikGeriDonus>(true);
  EXPECT_TRUE(screens().oyuncuBarutAktiflikDurumu);
  EXPECT_EQ(screens().mobilBarutbuttonresmi->color, engine::Color(0, 1, 0, 1));
  Heard();
  std::vector<std::string> amounts = Seventeen("3");
  // Index 4 is the gunpowder; the others stay at 3 so that nothing else has run out.
  amounts[4] = "0";
  Amounts(amounts);
  EXPECT_EQ(Heard(), std::vector<std::string>{"BarutAktiflikDegistir"});
  // No toggle reply has come, so the client still holds the gunpowder to be on and the same
  // amounts make it ask again.
  Amounts(amounts);
  EXPECT_EQ(Heard(), std::vector<std::string>{"BarutAktiflikDegistir"});
  Reply<&ShipHotbar::BarutAktiflikGeriDonus>(false);
  EXPECT_EQ(screens().mobilBarutbuttonresmi->color, engine::Color(1, 0, 0, 1));
  // With the gunpowder off, a zero amount must stay silent: the request carries no wanted state,
  // so sending it could switch the gunpowder back on.
  Amounts(amounts);
  EXPECT_EQ(Heard(), std::vector<std::string>{});
}

TEST_F(HotbarTest, TheMobileButtonsShowTheAmountsAndTheSelectedKind) {
  Meet();
  std::vector<std::string> amounts = Seventeen("0");
  amounts[0] = "1234567";
  amounts[12] = "250";
  amounts[6] = "4";
  Heard();
  // Ball kinds and materials are numbered separately: kind 5 is material 12. seciligulleid keeps
  // the 5, while the sprite and the amount of 250 come from index 12.
  GulleSpriteDegistir(gm(), 5);
  EXPECT_EQ(Heard(), std::vector<std::string>{"HotbarVerileriniCekSQL"});
  EXPECT_EQ(cannon().seciligulleid, 5);
  EXPECT_EQ(screens().DegistirilecekGulleMobil->sprite, gm().malzemelerSprite[12]);
  Amounts(amounts);
  EXPECT_EQ(screens().mobilSeciliGulleSayisiText->text, "250");
  // What gets hidden when none is left is the text's parent, so the visibility checks below look
  // there and not at the text.
  auto text = [&](int m) { return screens().mobilMenuMalzemelerMiktar[static_cast<size_t>(m)]; };
  EXPECT_EQ(text(0)->text, "Quantity: 1.234.567");
  EXPECT_EQ(text(6)->text, "4") << "the heal has no quantity label";
  EXPECT_TRUE(text(12)->transform().parent()->gameObject().activeSelf());
  EXPECT_FALSE(text(1)->transform().parent()->gameObject().activeSelf()) << "no healing balls left";
  EXPECT_TRUE(text(0)->transform().parent()->gameObject().activeSelf()) << "iron never hides";

  engine::LogCapture log;
  // A short list is applied as far as it goes: material 0 changes to 5, and material 12 is not
  // touched.
  Amounts({"5", "6"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Hotbar: 2 amounts where 17"));
  EXPECT_EQ(text(0)->text, "Quantity: 5");
  EXPECT_EQ(text(12)->text, "Quantity: 250") << "what the short list lacks stays";
}

TEST_F(HotbarTest, TheRangeCircleScalesWithTheRangeAndHidesAfterItsTime) {
  Meet();
  engine::GameObject& circle = ship->transform().Find("OyuncuMenzil")->gameObject();
  ASSERT_FALSE(circle.activeSelf());
  MenzilEsyasiKullan(gm());
  EXPECT_EQ(Heard(), std::vector<std::string>{"MenzilEsyasiKullanSQL"});
  // The circle appears on the reply, not on the use. A range of 100 gives a scale of 9.75 on x and
  // y, while z stays 1.
  Reply<&ShipHotbar::OyuncuMenzilGosterSunucuVeriDonus>(100.0f);
  EXPECT_TRUE(circle.activeSelf());
  EXPECT_NEAR(circle.transform().localScale().x, 9.75f, 1e-4f);
  EXPECT_NEAR(circle.transform().localScale().y, 9.75f, 1e-4f);
  EXPECT_EQ(circle.transform().localScale().z, 1);
  EXPECT_EQ(Heard(), std::vector<std::string>{"HotbarVerileriniCekSQL"});
  MenzilEsyasiKullan(gm());
  EXPECT_EQ(Heard(), std::vector<std::string>{}) << "not asked again while it shows";
  // Frames of a second: the circle lasts a quarter of an hour.
  game_.RunFrames(static_cast<int>(HotbarScreens::kRangeCircleTime - 1), 1.0);
  EXPECT_TRUE(circle.activeSelf());
  // The clock stood about one second short of the limit, and 1.1 s carries it past.
  game_.RunFor(1.1);
  EXPECT_FALSE(circle.activeSelf());
}

// Only the confirming reply moves the client: it records the time of use and
// the cooldown drains over the slot's length on the game clock.
TEST_F(HotbarTest, AConfirmedHealOrSpeedStoneStartsItsCooldown) {
  struct Case {
    const char* what;
    // Index into the skill arrays of GameManager, not a hotbar slot.
    int slot;
    // A pointer to member lets the one loop read either time-of-use field of the ship.
    float Player::*usedAt;
  };
  const Case cases[] = {{"heal", 0, &Player::soncanbasilanzaman}, {"speed stone", 1, &Player::sonHizTasiBasilanZaman}};
  Meet();
  for (const Case& c : cases) {
    CanBas(gm());
    GemiHizlan(gm());
    game_.RunFrames(2);
    EXPECT_FALSE(gm().isSkillCollDown[static_cast<size_t>(c.slot)]) << c.what << ": nothing before the reply";
    if (c.slot == 0) Reply<&ShipHotbar::CanBasmaVeriDonus>();
    if (c.slot == 1) Reply<&ShipHotbar::GemiyiHizlandirVeriDonus>();
    // The tolerance covers the frames that Reply runs after the time was recorded.
    EXPECT_NEAR(ship->*c.usedAt, Now(), 0.05f) << c.what;
    EXPECT_TRUE(gm().isSkillCollDown[static_cast<size_t>(c.slot)]) << c.what;
    const float length = gm().skillCollDownTime[static_cast<size_t>(c.slot)];
    // Half the length leaves the fill at 0.5, and the second half ends the cooldown. The frames
    // run inside Reply count as well, which puts the end just past the full length.
    game_.RunFor(length / 2);
    EXPECT_NEAR(gm().skillCoolDownImage[static_cast<size_t>(c.slot)]->fillAmount(), 0.5f, 0.02f) << c.what;
    game_.RunFor(length / 2);
    EXPECT_FALSE(gm().isSkillCollDown[static_cast<size_t>(c.slot)]) << c.what;
  }
  engine::LogCapture log;
  SkilleriCollDownaSok(gm(), 8);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no slot 8"));
}

// The slots live in the settings store: a later run loads them at start and
// the sign-in's rebuild shows them.
TEST_F(HotbarTest, SlotsSurviveARestart) {
  Meet();
  HotbarBasilincaOlacakOlanOLayaDegerAta(gm(), 0, 8);
  HotbarBasilincaOlacakOlanOLayaDegerAta(gm(), 9, 15);
  std::vector<int> stored;
  for (int k = 0; k < HotbarScreens::kSlots; ++k) stored.push_back(Stored(k));
  // The second game has its own settings store, which the callback fills with the values read from
  // the first.
  testkit::GameFixture later([&](engine::SettingsStore& s) {
    for (int k = 0; k < HotbarScreens::kSlots; ++k) s.SetInt("hotbarneyapacakkeykod" + std::to_string(k), stored[static_cast<size_t>(k)]);
  });
  GameManager& again = later.gm();
  // Checked before the rebuild, so the values must come from the start itself: material 8 reads 9
  // and material 15 reads 16.
  EXPECT_EQ(again.hotbarneyapacakkeykod[0], 9);
  EXPECT_EQ(again.hotbarneyapacakkeykod[9], 16);
  HotbarBilgisayarMenuDuzenle(again);
  HotbarScreens& shown = *HotbarScreens::Of(again);
  EXPECT_TRUE(shown.hotbarSlotsIcons[0]->gameObject().activeSelf());
  EXPECT_EQ(shown.hotbarSlotsIcons[9]->sprite, again.malzemelerSprite[15]);
  EXPECT_FALSE(shown.hotbarSlotsIcons[4]->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
