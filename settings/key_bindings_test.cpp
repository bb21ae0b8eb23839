/*
 * Checks that key names in the settings store reach the GameManager's key fields and the labels at
 * the start, and that a rebind changes field, label and store together. The tests build a
 * GameFixture, whose optional callback fills the store for the start to read. A rebind takes two
 * calls in order: KisayolTusuAta opens the pad for a slot, then TusAtama gives it the id of the
 * pad key.
 */
#include "settings/key_bindings.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "engine/game_object.h"
#include "engine/settings_store.h"
#include "engine/ui_graphics.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

using engine::KeyCode;

KeyBindings& Keys(testkit::GameFixture& game) { return *KeyBindings::Of(game.gm()); }

TEST(StoredKeys, TheStartLoadsStoredNamesAndRepairsTheOthers) {
  testkit::GameFixture game([](engine::SettingsStore& s) {
    s.SetString("hotbarkeykod3", "Keypad3");
    // No key has this name, so the checks expect the default Q in the field, on the label and back
    // in the store.
    s.SetString("saldirkeykod", "Banana");
    s.SetString("stacktusukeykod", "RightShift");
    // The id 12 has to come through unchanged, while 40 is expected to be replaced by 0.
    s.SetInt("hotbarneyapacakkeykod4", 12);
    s.SetInt("hotbarneyapacakkeykod5", 40);
  });
  GameManager& gm = game.gm();
  KeyBindings& k = Keys(game);
  EXPECT_EQ(gm.hotbarkeykod[3], KeyCode::Keypad3);
  // Hotbar key k owns the labels 2k and 2k + 1, so key 3 fills 6 and 7. They show "3", not the
  // stored name "Keypad3".
  EXPECT_EQ(k.hotbarkeykodstext[6]->text, "3");
  EXPECT_EQ(k.hotbarkeykodstext[7]->text, "3");
  EXPECT_EQ(gm.saldirkeykodu, KeyCode::Q);
  EXPECT_EQ(game.prefs().GetString("saldirkeykod"), "Q");
  EXPECT_EQ(k.SaldirButtontext->text, "Q");
  EXPECT_EQ(gm.stacktusukeykod, KeyCode::RightShift);
  EXPECT_EQ(k.stacktusukeykodtext->text, "RightShift");
  EXPECT_EQ(k.GemiyeKilitlenButtontext->text, "Space");
  EXPECT_EQ(game.prefs().GetString("tamirkeykod"), "R") << "a missing name is stored as its default";
  EXPECT_EQ(gm.hotbarneyapacakkeykod[4], 12);
  EXPECT_EQ(gm.hotbarneyapacakkeykod[5], 0);
  // The fallback of -1 tells a stored 0 from a missing key, so this shows that the start wrote the
  // default.
  EXPECT_EQ(game.prefs().GetInt("hotbarneyapacakkeykod9", -1), 0);
}

TEST(Rebinding, AKeyInUseIsRefusedAndAFreeOneIsBoundAndStored) {
  struct Case {
    const char* what;
    int slot;  // -1: no binding button was pressed
    int padId;
    bool bound;
    KeyCode keyAfter;  // of the slot, or of the attack key
    const char* label;
  };
  const Case cases[] = {
      {"attack onto the repair key", 6, 13, false, KeyCode::Q, "Q"},
      {"attack onto its own key", 6, 10, false, KeyCode::Q, "Q"},
      {"attack onto a free key", 6, 14, true, KeyCode::T, "T"},
      {"hotbar key 0 onto keypad 5", 17, 46, true, KeyCode::Keypad5, "5"},
      {"the stack key onto right shift", 18, 40, true, KeyCode::RightShift, "RightShift"},
      {"no slot being rebound", -1, 14, false, KeyCode::Q, "Q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::GameFixture game;
    GameManager& gm = game.gm();
    KeyBindings& k = Keys(game);
    if (c.slot >= 0) {
      k.KisayolTusuAta(c.slot);
      EXPECT_TRUE(k.klavyeCanvas->activeSelf());
      EXPECT_EQ(k.butonBilgilendirmeText->text, gm.DilSistemiObje->ReadString(91));
    }
    k.TusAtama(c.padId);
    // Without a pressed button the attack slot stands in, to show that its key and label were left
    // alone.
    const int slot = c.slot >= 0 ? c.slot : 6;
    EXPECT_EQ(*BindingField(gm, slot), c.keyAfter);
    // The first case collides with the repair key, which has to keep R in every case.
    EXPECT_EQ(gm.tamirkeykod, KeyCode::R);
    engine::Label* label = slot == 17 ? k.hotbarkeykodstext[1].get() : slot == 18 ? k.stacktusukeykodtext.get()
                                                                                   : k.SaldirButtontext.get();
    EXPECT_EQ(label->text, c.label);
    EXPECT_EQ(k.butonBilgilendirmeText->text, gm.DilSistemiObje->ReadString(c.bound ? 91 : 90));
    EXPECT_EQ(k.butonBilgilendirmeText->color, c.bound ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0.92f, 0.016f, 1));
    // With slot -1 the pad was never opened, so it has to be closed although the key was refused.
    EXPECT_EQ(k.klavyeCanvas->activeSelf(), !c.bound && c.slot >= 0) << "the pad stays open after a refusal";
    if (c.bound) {
      EXPECT_EQ(game.prefs().GetString(kBindings[static_cast<size_t>(slot)].storedKey), engine::KeyCodeName(c.keyAfter));
    }
  }
}

TEST(Rebinding, ABoundKeyIsTheOneAfterARestart) {
  std::string stored;
  {
    testkit::GameFixture game;
    Keys(game).KisayolTusuAta(19);
    Keys(game).TusAtama(24);
    stored = game.prefs().GetString("tamirkeykod");
  }
  EXPECT_EQ(stored, "G");
  // The first game is gone by now; only the stored name carries the binding over.
  testkit::GameFixture again([&](engine::SettingsStore& s) { s.SetString("tamirkeykod", stored); });
  EXPECT_EQ(again.gm().tamirkeykod, KeyCode::G);
  EXPECT_EQ(Keys(again).tamirkeykodtext->text, "G");
}

}  // namespace
}  // namespace game
