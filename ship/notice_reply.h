#pragma once
// The reply the skill, talent, deck and blacksmith screens share: one
// TextId shown in a notice panel; "Transaction successful" also asks again
// for what the purchase changed, which each screen names itself.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"

namespace engine {
class Component;
class GameObject;
class Text;
}  // namespace engine

namespace game {

inline constexpr int32_t kNoticeSuccess = 117;

// Shows the panel with the text of `sayi`. A TextId outside the text table
// shows the empty text and logs a warning naming the reply. True for
// exactly 117.
bool ShowNoticeText(const engine::Component& on, int32_t sayi, const engine::Ref<engine::GameObject>& panel,
                    const engine::Ref<engine::Text>& text, std::string_view reply);

// The general purchase-notice panel of GameManager.
bool ShowPurchaseNotice(const engine::Component& on, int32_t sayi, std::string_view reply);

// The wallet request, on the local ship.
void AskWalletAgain();

}  // namespace game
