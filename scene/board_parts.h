#pragma once
// The parts every ranking board's page is made of: its 100 rows (number,
// name, score and profile button) and the three rows around the player.
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_selectable.h"
#include "scene/builder.h"
#include "social/ranking_board.h"

namespace engine {
class Label;
}

namespace game {

// Rows Satir0 to Satir99 under `list`; rows from `firstNumbered` on carry a
// number label, kept in `numbers`. The first rows of a top list show medals
// in place of numbers.
void BuildBoardRows(SceneBuilder& b, engine::GameObject& list, BoardRowList& rows,
                    std::vector<engine::Ref<engine::Label>>& numbers, int firstNumbered, bool medals);
// Rows Satir0 to Satir2 under `own`: number, name, score and picture.
void BuildOwnRankRows(SceneBuilder& b, engine::GameObject& own, OwnRankBlock& block);

// A press on a row's profile button shows the profile screen and asks the
// board's screen for the profile of the row the button stands for.
template <class Screen>
void BindProfileButtons(const BoardRowList& rows, engine::GameObject& profile, Screen& screen,
                        void (Screen::*open)(const engine::GameObject*)) {
  for (const auto& button : rows.profileButtons) {
    auto* press = button ? button->template GetComponent<engine::Button>() : nullptr;
    if (!press) continue;
    press->onClick.AddPersistentListener(
        [ref = engine::Ref(&screen), pressed = button, shown = engine::Ref(&profile), open] {
          engine::SetActive(shown, true);
          if (ref) ((*ref).*open)(pressed.get());
        });
  }
}

}  // namespace game
