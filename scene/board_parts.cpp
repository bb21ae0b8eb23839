/*
 * Fills the row containers of a ranking page and records the labels, images and buttons in the
 * caller's lists and arrays, whose order follows the row index. Rows are found or made by name
 * through the builder, and the text goes through one shared caption helper.
 */
#include "scene/board_parts.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"

namespace game {
namespace {

// Captions take no raycasts, so text lying over a row's profile button doesn't catch a press meant
// for the button.
template <class Label = engine::Text>
Label* Caption(SceneBuilder& b, std::string_view path, engine::GameObject& parent, engine::Vector2 at,
               engine::Vector2 size) {
  Label& label = b.Placed(b.Ui<Label>(path, parent), at, size);
  label.raycastTarget = false;
  return &label;
}

}  // namespace

void BuildBoardRows(SceneBuilder& b, engine::GameObject& list, BoardRowList& rows,
                    std::vector<engine::Ref<engine::Label>>& numbers, int firstNumbered, bool medals) {
  for (int i = 0; i < static_cast<int>(RankingBoard::kRows); ++i) {
    engine::GameObject& row = b.Placed(b.Ui<engine::RectTransform>("Satir" + std::to_string(i), list),
                                       {0, -30.0f * static_cast<float>(i)}, {700, 30})
                                  .gameObject();
    // The number list starts at the first numbered row: with firstNumbered 3, numbers[0] belongs
    // to row 3 and numbers[96] to row 99.
    if (i >= firstNumbered) numbers.emplace_back(Caption(b, "Numara", row, {-300, 0}, {80, 30}));
    if (medals && i < firstNumbered) b.Ui<engine::Image>("Madalya", row).raycastTarget = false;
    rows.names.emplace_back(Caption<engine::RichText>(b, "Ad", row, {-100, 0}, {300, 30}));
    rows.scores.emplace_back(Caption(b, "Puan", row, {150, 0}, {150, 30}));
    rows.profileButtons.emplace_back(&b.Ui<engine::Button>("Profil", row).gameObject());
  }
  // The ids are reset as a whole, while the other lists are appended to, so a second call with the
  // same lists would double their entries.
  rows.ids.assign(RankingBoard::kRows, -1);
}

void BuildOwnRankRows(SceneBuilder& b, engine::GameObject& own, OwnRankBlock& block) {
  for (std::size_t k = 0; k < RankingBoard::kNear; ++k) {
    engine::GameObject& row = b.At("Satir" + std::to_string(k), own);
    block.numbers[k] = Caption(b, "Numara", row, {-300, 0}, {80, 30});
    block.names[k] = Caption<engine::RichText>(b, "Ad", row, {-100, 0}, {300, 30});
    block.scores[k] = Caption(b, "Puan", row, {150, 0}, {150, 30});
    block.pictures[k] = &b.Ui<engine::Image>("Resim", row);
  }
}

}  // namespace game
