#pragma once
// The social screens of the game canvas: the blacklist, the profile, the
// rankings and the player locator's two layouts, each opened by a button;
// and the picked chat line's profile and blacklist buttons.
#include <array>
#include <cstdint>

#include "scene/builder.h"

namespace game {

class GameManager;

// The blacklist's remove button's action code, our choice.
inline constexpr int32_t kBlacklistRemoveCode = 2;
// The players the locator's layouts never ask for (the first layout the
// first id, the second the other two), our choice: the server refuses all
// three as well.
inline constexpr std::array<int32_t, 3> kLocatorProtectedIds = {1, 2, 3};
// The further pages of a board that the rankings screen offers buttons for,
// page 1 being the top 100.
inline constexpr int kRankingPages = 10;

// `pickMenu` is the menu a picked chat line opens.
void BuildSocialScreens(SceneBuilder& b, GameManager& gm, engine::GameObject& canvas, engine::GameObject& pickMenu);

}  // namespace game
