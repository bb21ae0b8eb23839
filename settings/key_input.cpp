/*
 * Turns the keys that went down in a frame into at most one gameplay action, after the chat's
 * Enter key and Escape have had their turn. BasilanTuslariKontrol drives this: it gathers the
 * bound keys from GameManager, lets FirstKeyAction choose and hands the choice to Run. The count
 * in KeyInput is the shared state: Escape and counted actions raise it, GameplayKeysOn holds the
 * gameplay keys back once it passes the limit, and a left click clears it through
 * KeyCountResetOnClick.
 */
#include "settings/key_input.h"

#include "core/game_manager.h"
#include "settings/key_input_chain.h"
#include "settings/key_input_escape.h"
#include "core/neighbour_calls.h"
#include "account/quit_logout.h"
#include "economy/chat_controller.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui_event_system.h"
#include "engine/ui_input_field.h"
#include "sailing/camera_control.h"
#include "sailing/cannon_fire.h"
#include "sailing/hotbar.h"
#include "sailing/map_change.h"
#include "sailing/repair.h"

namespace game {
namespace {

bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

// Gameplay keys are off while the player types into any field: the four
// the game names (the coordinate and player-locator fields) and every other
// one, so that typing "12,3,500" into the admin box fires no hotbar key.
bool TypingInField(const GameManager& gm) {
  const engine::GameObject* focused = gm.scene().eventSystem().currentSelectedGameObject();
  return focused && focused->GetComponent<engine::InputField>();
}

bool GameplayKeysOn(const GameManager& gm, const KeyInput& keys) {
  const ChatController* chat = ChatOf(gm);
  // The limit is inclusive: at a count of 8 one more action still runs and makes it 9, and from
  // then on the gameplay keys rest.
  return !TypingInField(gm) && !(chat && chat->isInputActive) && !Shown(gm.botKontrolArayuzObje) &&
         keys.tusaBasmaSayaci <= KeyInput::kKeyActionLimit && !PanelShown(gm.anaMenuKapanacakObjeler, 0) &&
         !PanelShown(gm.anaMenuKapanacakObjeler, 1);
}

BoundKeys BoundKeysOf(const GameManager& gm) {
  // The values fill BoundKeys by position. All are key codes, so two swapped lines would still
  // compile and trade their actions.
  return {gm.saldirkeykodu,
          gm.saldirdurdurkeykod,
          gm.gemiyekilitlenkeykod,
          gm.haritaatlakeykod,
          gm.tamirkeykod,
          {gm.hareketWkeykodu, gm.hareketSkeykodu, gm.hareketAkeykodu, gm.hareketDkeykodu},
          gm.hotbarkeykod};
}

void Run(GameManager& gm, KeyChoice choice) {
  switch (choice.action) {
    case KeyAction::Attack: Saldir(gm); break;
    case KeyAction::StopAttack: SaldiriDurdur(gm); break;
    case KeyAction::Recentre: KamereOrtala(gm); break;
    case KeyAction::ChangeMap: HaritaDegistir(gm); break;
    case KeyAction::Repair: GemiyiTamirEt(gm); break;
    case KeyAction::Pan: DetachCameraForPanning(gm); break;
    case KeyAction::Hotbar:
      // FirstKeyAction sets hotbarKey to 0 to 9 along with this action; the default of -1 would be
      // far out of range as an index.
      HotbarsaBasilincaOlacakOlanID(gm, gm.hotbarneyapacakkeykod[static_cast<size_t>(choice.hotbarKey)]);
      break;
    case KeyAction::None: break;
  }
}

}  // namespace

KeyInput* KeyInput::Of(const GameManager& gm) { return gm.GetComponent<KeyInput>(); }

void BasilanTuslariKontrol(GameManager& gm) {
  KeyInput* keys = KeyInput::Of(gm);
  if (!keys) return;
  const engine::Input& input = gm.scene().input();
  ChatController* chat = ChatOf(gm);
  // This has to come before GameplayKeysOn, which is false while the chat input is active.
  if (chat && chat->isInputActive &&
      (input.GetKeyDown(engine::KeyCode::Return) || input.GetKeyDown(engine::KeyCode::KeypadEnter))) {
    chat->InputDeactivate();
    chat->GlobalMesaJyolla();
  }
  // Escape works while typing and past the limit too. It counts before the check below, so at a
  // count of 8 it already stops a gameplay key of the same frame.
  if (input.GetKeyDown(engine::KeyCode::Escape)) {
    EscapeTusuCalisanlar(gm);
    ++keys->tusaBasmaSayaci;
  }
  if (!GameplayKeysOn(gm, *keys)) return;
  KeyChoice choice = FirstKeyAction(BoundKeysOf(gm), [&](engine::KeyCode k) { return input.GetKeyDown(k); });
  if (CountsAsKeyAction(choice.action)) ++keys->tusaBasmaSayaci;
  Run(gm, choice);
}

void EscapeTusuCalisanlar(GameManager& gm) {
  // True means that the walk changed nothing and both groups are still up, so closing them is left
  // to the QuitScreen.
  if (WalkPanelsOnEscape(gm.ArayuzKapanacakObjeler, gm.anaMenuKapanacakObjeler)) {
    if (auto* quit = gm.GetComponent<QuitScreen>()) quit->ArayuzVeAnamenuObjeleriniHemenKapat();
  }
  HideTooltips(gm.scene());
}

void OtoClickerEngel(GameManager& gm) {
  if (KeyInput* keys = KeyInput::Of(gm)) keys->OtoClickerEngel();
}

void KeyCountResetOnClick::Update() {
  GameManager* gm = GameManager::gm.get();
  if (gm && scene().input().GetMouseButtonDown(0)) OtoClickerEngel(*gm);
}

void DetachCameraForPanning(GameManager& gm) {
  if (gm.maincamera) {
    // The camera can be tied to the ship as the controller's follow target and as a child
    // transform, so both ties are cut.
    if (KameraKontrol* controller = CameraControlOf(gm)) controller->targetFollow.reset();
    gm.maincamera->transform().SetParent(nullptr);
  }
  gm.EkranKaydirmali = true;
  OrtalamaTusuGorunurlugunuAyarla(true);
}

}  // namespace game
