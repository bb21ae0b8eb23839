/*
 * Shows the text for a reply's id in a notice panel and tells the caller whether the id meant
 * success. The caller then decides what to request again, with AskWalletAgain as the shared wallet
 * step.
 */
#include "ship/notice_reply.h"

#include <string>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "texts/languages.h"

namespace game {

bool ShowNoticeText(const engine::Component& on, int32_t sayi, const engine::Ref<engine::GameObject>& panel,
                    const engine::Ref<engine::Text>& text, std::string_view reply) {
  std::string shown;
  if (sayi >= 0 && sayi < kTextIdCount) {
    shown = ReadText(on.gameObject().scene(), sayi);
  } else {
    engine::Log::Warning(std::string(reply) + ": no text id " + std::to_string(sayi));
  }
  // The panel opens even for an unknown id, with empty text, so an earlier notice does not linger.
  engine::SetActive(panel, true);
  if (text) text->text = shown;
  return sayi == kNoticeSuccess;
}

bool ShowPurchaseNotice(const engine::Component& on, int32_t sayi, std::string_view reply) {
  GameManager* gm = GameManager::gm.get();
  // Success is still reported without a GameManager, so the result depends on the id alone.
  if (!gm) return sayi == kNoticeSuccess;
  return ShowNoticeText(on, sayi, gm->menuSatinAlmaBilidirmObje, gm->menuSatinAlmaBilidirmText, reply);
}

void AskWalletAgain() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (auto* requests = ship ? ship->GetComponent<SignInRequests>() : nullptr) requests->AltinVeElmasimiziGuncelleSQL();
}

}  // namespace game
