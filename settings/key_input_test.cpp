/*
 * Runs the keyboard handling inside a whole game: keys go down on the fixture's input, frames run,
 * and the outcome is read from the key-action count, the camera and the panels. The count shows
 * whether a counted action ran, while EkranKaydirmali shows a pan, which is not counted. Tests
 * that need the chat swap in a RecordingChat before they press keys.
 */
#include "settings/key_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "moderation/admin_panel.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "account/quit_logout.h"
#include "economy/chat_controller.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_event_system.h"
#include "engine/ui_input_field.h"
#include "sailing/camera_control.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

using engine::KeyCode;

// Replaces only the sending of a line with a counter; the rest, such as closing the input, stays
// the chat's own code.
class RecordingChat : public ChatController {
 public:
  void GlobalMesaJyolla() override { ++sent; }
  int sent = 0;
};

class KeyInputTest : public ::testing::Test {
 protected:
  // The key handling runs only for a signed-in player, so the ship has to be connected first.
  // EXPECT is used because a fatal assertion cannot be used in a constructor.
  KeyInputTest() { EXPECT_TRUE(game.ConnectWithShip([](Player& p) { p.oyuncuadi = "Kaptan"; })); }

  // All the keys go down before the one frame runs, so the handling sees them together. The frame
  // after the release lets the next press of the same key count as a new one.
  void Press(std::vector<KeyCode> keys) {
    for (KeyCode k : keys) game.input().PressKey(k);
    game.RunFrames(1);
    for (KeyCode k : keys) game.input().ReleaseKey(k);
    game.RunFrames(1);
  }
  void Press(KeyCode key) { Press(std::vector<KeyCode>{key}); }
  int Count() { return KeyInput::Of(game.gm())->tusaBasmaSayaci; }
  RecordingChat& UseRecordingChat() {
    engine::GameObject* chat = game.scene().CreateObject("RecordingChat");
    game.gm().Chat = chat;
    auto& recording = *chat->AddComponent<RecordingChat>();
    game.RunFrames(1);  // the chat starts with its input inactive
    return recording;
  }

  testkit::GameFixture game;
};

TEST_F(KeyInputTest, TheTenthCountedActionWaitsForAClickOnTheGameScreen) {
  // The ninth press finds the count at 8, which is still within the limit, and makes it 9. The Q
  // after it is the tenth and is refused.
  for (int i = 0; i < 9; ++i) Press(KeyCode::Alpha1);
  EXPECT_EQ(Count(), 9);
  Press(KeyCode::Q);
  EXPECT_EQ(Count(), 9) << "past the limit nothing acts";
  Press(KeyCode::Escape);
  EXPECT_EQ(Count(), 10) << "Escape keeps working and counts";
  game.Click({400, 300});
  EXPECT_EQ(Count(), 0);
  // A count of 1 shows that the gameplay keys work again, and not merely that the count was
  // cleared.
  Press(KeyCode::R);
  EXPECT_EQ(Count(), 1);
}

TEST_F(KeyInputTest, ViewKeysAreNotCountedAndPanningFreesTheCamera) {
  GameManager& gm = game.gm();
  auto* controller = gm.maincamera->GetComponent<KameraKontrol>();
  // The camera is tied to the ship in both ways, so that the pan has to undo the follow target and
  // the parent.
  controller->targetFollow = &gm.MyShip->transform();
  gm.maincamera->transform().SetParent(&gm.MyShip->transform());
  Press(KeyCode::Space);
  EXPECT_FALSE(gm.EkranKaydirmali);
  Press(KeyCode::W);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(gm.EkranKaydirmali);
  EXPECT_EQ(controller->targetFollow, nullptr);
  EXPECT_EQ(gm.maincamera->transform().parent(), nullptr);
  Press(KeyCode::LeftArrow);
  EXPECT_EQ(Count(), 0);
}

TEST_F(KeyInputTest, KeysPressedTogetherActOnceByPriority) {
  Press({KeyCode::W, KeyCode::Alpha3, KeyCode::Q});
  // Q and Alpha3 would both count, so a count of 1 means that just one of them ran.
  EXPECT_EQ(Count(), 1);
  EXPECT_FALSE(game.gm().EkranKaydirmali) << "the attack key came first; the pan did not run";
  Press({KeyCode::Alpha3, KeyCode::D});
  EXPECT_EQ(Count(), 1) << "the pan came first";
  EXPECT_TRUE(game.gm().EkranKaydirmali);
}

TEST_F(KeyInputTest, GameplayKeysRestWhileThePlayerTypesOrAPanelIsUp) {
  GameManager& gm = game.gm();
  struct Case {
    const char* what;
    std::function<void()> set, undo;
  };
  RecordingChat& chat = UseRecordingChat();
  const Case cases[] = {
      {"coordinate field focused",
       [&] {
         // The undo step clears the focus but leaves this panel open, so the last Q also shows
         // that the open panel alone does not hold the keys back.
         gm.KordinatArayuzObje->SetActive(true);
         gm.kordinatSayiInputText->Select();
       },
       [&] { game.scene().eventSystem().SetSelectedGameObject(nullptr); }},
      {"admin box focused",
       [&] {
         gm.adminPanelArayuzObje->SetActive(true);
         gm.GetComponent<AdminPanel>()->banlanacakidTextMesh->Select();
       },
       [&] {
         game.scene().eventSystem().SetSelectedGameObject(nullptr);
         gm.adminPanelArayuzObje->SetActive(false);
       }},
      {"chat input active", [&] { chat.isInputActive = true; }, [&] { chat.isInputActive = false; }},
      {"anti-macro panel shown", [&] { gm.botKontrolArayuzObje->SetActive(true); },
       [&] { gm.botKontrolArayuzObje->SetActive(false); }},
      {"main menu shown", [&] { gm.anaMenuKapanacakObjeler[0]->SetActive(true); },
       [&] { gm.anaMenuKapanacakObjeler[0]->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row before leaves a count of 1, which would spoil the check for 0.
    KeyInput::Of(gm)->tusaBasmaSayaci = 0;
    c.set();
    Press(KeyCode::Q);
    // The pan is not counted, so it takes the check of EkranKaydirmali to notice it; the count
    // covers Q.
    Press(KeyCode::W);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(gm.EkranKaydirmali);
    c.undo();
    // The key has to act once the state is undone, which proves that this state was what held it
    // back.
    Press(KeyCode::Q);
    EXPECT_EQ(Count(), 1);
  }
}

TEST_F(KeyInputTest, EnterSendsTheChatLine) {
  RecordingChat& chat = UseRecordingChat();
  chat.isInputActive = true;
  Press(KeyCode::KeypadEnter);
  EXPECT_FALSE(chat.isInputActive);
  EXPECT_EQ(chat.sent, 1);
  Press(KeyCode::Return);
  EXPECT_EQ(chat.sent, 1) << "only while the chat input is active";
}

TEST_F(KeyInputTest, EscapeWalksThePanelsWhileTheCoordinateFieldIsFocused) {
  GameManager& gm = game.gm();
  // The quit feature's part of the scene closes both groups at once.
  gm.gameObject().AddComponent<QuitScreen>();
  gm.KordinatArayuzObje->SetActive(true);
  gm.kordinatHarfInputText->Select();
  engine::GameObject& side = *gm.ArayuzKapanacakObjeler[0];
  engine::GameObject& admin = *gm.ArayuzKapanacakObjeler[1];
  engine::GameObject& menu = *gm.anaMenuKapanacakObjeler[0];
  // A panel covers the interface while it is open.
  side.SetActive(false);
  // The walk hides entries up to the first shown one, here index 1, and then shows index 0, the
  // side panel.
  admin.SetActive(true);
  Press(KeyCode::Q);
  EXPECT_EQ(Count(), 0);
  Press(KeyCode::Escape);
  EXPECT_FALSE(admin.activeSelf());
  EXPECT_TRUE(side.activeSelf()) << "the interface comes back";

  // The side panel is up again, so both first panels are shown and the QuitScreen has to close the
  // two groups.
  menu.SetActive(true);
  Press(KeyCode::Escape);
  EXPECT_FALSE(menu.activeSelf()) << "with the main menu over the interface both close at once";
  EXPECT_FALSE(side.activeSelf());

  // The side panel stayed hidden, so this time the walk finds no interface panel and hides the
  // main menu itself.
  menu.SetActive(true);
  Press(KeyCode::Escape);
  EXPECT_FALSE(menu.activeSelf()) << "with no interface panel up the main menu closes";
  EXPECT_FALSE(side.activeSelf());
}

}  // namespace
}  // namespace game
