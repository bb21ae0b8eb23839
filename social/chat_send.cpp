/*
 * Sends what the player typed, either through the ordered send rules or as a speech bubble line.
 * The first path gathers the state the rules need, lets DecideChatSend choose, and then makes the
 * matching call on the player's ship or changes the camera. Both paths do nothing without a game
 * manager and a chat screen to send with.
 */
#include <string>

#include "core/game_manager.h"
#include "core/player.h"
#include "core/screen_helpers.h"
#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/ui_input_field.h"
#include "social/chat_calls.h"
#include "social/chat_controller.h"
#include "social/chat_screen.h"
#include "social/chat_send_rules.h"

namespace game {
namespace {

std::string DeviceName() { return engine::SystemInfo::Current().deviceName; }

// The calls live on the player's own ship, so there are none before a ship exists.
ChatCalls* CallsOf(const GameManager& gm) { return gm.MyShip ? gm.MyShip->GetComponent<ChatCalls>() : nullptr; }

}  // namespace

void ChatController::GlobalMesaJyolla() {
  GameManager* gm = GameManager::gm.get();
  ChatScreen* screen = gm ? ChatScreen::Of(*gm) : nullptr;
  if (!gm || !screen) return;
  // Without a ship the own id is passed as 0.
  ChatSendContext context{screen->oyuncuChatenKicklendimi, !screen->FleetViewShowing(), gm->MyShip != nullptr,
                          gm->MyShip ? gm->MyShip->oyuncununid.get() : 0, screen->kameraKodlari};
  const ChatSendDecision decision = DecideChatSend(engine::FieldText(inputField), context);
  ChatCalls* calls = CallsOf(*gm);
  switch (decision.what) {
    // Returns before ClearInput, so a kicked player's line stays typed; the other outcomes empty
    // the input, a dropped line included.
    case ChatSend::Keep: return;
    case ChatSend::Drop: break;
    case ChatSend::Camera:
      if (auto* helpers = gm->GetComponent<ScreenHelpers>()) helpers->OyuncununKameraAcisiniYazdirDuzenle(decision.cameraMode);
      break;
    case ChatSend::Private:
      if (calls) calls->SendMessagePrivateChat(decision.id, decision.text, DeviceName());
      SelectText(contentText);
      break;
    case ChatSend::Global:
      if (calls) calls->SendMessageGlobal(decision.text, DeviceName());
      SelectText(contentText);
      break;
    case ChatSend::Fleet:
      if (calls) calls->SendMessageFilo(decision.text, DeviceName());
      SelectText(FilocontentText);
      break;
  }
  ClearInput();
}

// Skips the send rules: "/12 hi" goes out here as plain text.
void ChatController::LocalMesajYolla() {
  GameManager* gm = GameManager::gm.get();
  ChatScreen* screen = gm ? ChatScreen::Of(*gm) : nullptr;
  const std::string typed = engine::FieldText(inputField);
  if (gm && screen && !typed.empty() && gm->gemiSohbetAcikmiMod && !screen->oyuncuChatenKicklendimi) {
    if (ChatCalls* calls = CallsOf(*gm)) calls->SendMessageLocal(typed, DeviceName());
    if (inputField) inputField->SetText("");
  }
  // Reached even when nothing was sent, so the field loses focus either way.
  if (inputField) inputField->DeactivateInputField();
  SelectText(contentText);
}

}  // namespace game
