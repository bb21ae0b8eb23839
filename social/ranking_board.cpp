/*
 * Turns the parallel arrays of a board reply into one RankingBoard and writes boards into labels
 * and sprites. ReadRankingBoard checks the length of every array, so DrawOwnRankBlock indexes the
 * near arrays with no checks of its own. DrawBoardRows takes loose arrays instead and bounds each
 * index itself. The ids it stores in the row list are the ones IdOf later finds for a pressed
 * button.
 */
#include "social/ranking_board.h"

#include <algorithm>

#include "core/number_format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/rich_text.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

template <class T>
bool Holds(std::string_view reply, std::string_view field, const std::vector<T>& values, std::size_t count) {
  if (values.size() == count) return true;
  engine::Log::Warning(std::string(reply) + ": " + std::string(field) + " holds " + std::to_string(values.size()) +
                       " entries, not " + std::to_string(count) + "; the board is dropped");
  return false;
}

// An unset label is skipped, so the rest of the board is still written.
void Write(const engine::Ref<engine::Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// Escaping comes first: the tags a decoration adds stay markup, while tags inside the name do not.
std::string Decorated(const RankDecoration& decorate, int64_t rank, const std::string& name) {
  const std::string escaped = engine::EscapeRichText(name);
  return decorate ? decorate(rank, escaped) : escaped;
}

std::string Dotted(const std::string& score) { return GelenSayiyiNoktaliYapDondur(score); }

}  // namespace

std::optional<RankingBoard> ReadRankingBoard(std::string_view reply, std::vector<std::string> gelenkolon1,
                                             std::vector<std::string> gelenkolon2, int32_t sira, int32_t kolonAdi,
                                             std::vector<std::string> digerikikolon1,
                                             std::vector<std::string> digerikikolon2, std::vector<int32_t> gelen3lu,
                                             std::vector<int32_t> gelenkolon3) {
  constexpr auto kRows = RankingBoard::kRows;
  constexpr auto kNear = RankingBoard::kNear;
  // The chain stops at the first array that fails, so a reply with several bad arrays logs one
  // line.
  if (!Holds(reply, "gelenkolon1", gelenkolon1, kRows) || !Holds(reply, "gelenkolon2", gelenkolon2, kRows) ||
      !Holds(reply, "digerikikolon1", digerikikolon1, kNear) ||
      !Holds(reply, "digerikikolon2", digerikikolon2, kNear) || !Holds(reply, "gelen3lu", gelen3lu, kNear) ||
      !Holds(reply, "gelenkolon3", gelenkolon3, kRows)) {
    return std::nullopt;
  }
  // Filled by position, in the field order of RankingBoard. `ownRank` and `kind` are both int32_t,
  // so swapping those fields would still compile and mix up rank and kind.
  return RankingBoard{std::move(gelenkolon1),    std::move(gelenkolon2),    sira,
                      kolonAdi,                  std::move(digerikikolon1), std::move(digerikikolon2),
                      std::move(gelen3lu),       std::move(gelenkolon3)};
}

std::optional<int32_t> BoardRowList::IdOf(const engine::GameObject* button) const {
  if (!button) return std::nullopt;
  const auto at = std::find_if(profileButtons.begin(), profileButtons.end(),
                               [button](const engine::Ref<engine::GameObject>& b) { return b.get() == button; });
  const auto row = static_cast<std::size_t>(at - profileButtons.begin());
  // Until a board has been drawn `ids` is empty, so a known button can still have no id.
  if (at == profileButtons.end() || row >= ids.size()) return std::nullopt;
  return ids[row];
}

void BoardRowList::ShowProfileButtons(bool shown) {
  for (const auto& button : profileButtons) engine::SetActive(button, shown);
}

void DrawBoardRows(BoardRowList& rows, const std::vector<std::string>& names, const std::vector<std::string>& scores,
                   const std::vector<int32_t>& ids, int64_t firstRank, const RankDecoration& decorate) {
  // Grows but never shrinks; new slots hold -1 until the loop reaches them.
  rows.ids.resize(std::max(rows.ids.size(), ids.size()), -1);
  // Stops at the shortest array. The label lists are bounded separately, so an id is stored even
  // for a row without labels.
  for (std::size_t i = 0; i < names.size() && i < scores.size() && i < ids.size(); ++i) {
    const int64_t rank = firstRank + static_cast<int64_t>(i);
    if (i < rows.names.size()) Write(rows.names[i], Decorated(decorate, rank, names[i]));
    if (i < rows.scores.size()) Write(rows.scores[i], Dotted(scores[i]));
    rows.ids[i] = ids[i];
  }
}

void DrawOwnRankBlock(OwnRankBlock& block, const RankingBoard& board, const std::vector<engine::Sprite>& pictures,
                      const RankDecoration& decorate) {
  // Wide enough for the ranks either side of any rank the wire can carry.
  const int64_t r = board.ownRank;
  // At the top there is no row above: the block starts on its second row.
  const std::size_t first = r > 1 ? 0 : 1;
  // The labels are reused from board to board, so the row of an earlier board has to be blanked.
  if (first == 1) {
    Write(block.numbers[0], "");
    Write(block.names[0], "");
    Write(block.scores[0], "");
  }
  // Row k stands for rank r - 1 + k: an own rank of 50 gives 49, 50 and 51, while 1 starts at k =
  // 1 and gives 1 and 2.
  for (std::size_t k = first; k < RankingBoard::kNear; ++k) {
    Write(block.numbers[k], engine::ToText(r - 1 + static_cast<int64_t>(k)) + ".");
  }
  for (std::size_t k = first; k < RankingBoard::kNear; ++k) {
    Write(block.names[k], Decorated(decorate, r - 1 + static_cast<int64_t>(k), board.nearNames[k]));
  }
  for (std::size_t k = first; k < RankingBoard::kNear; ++k) Write(block.scores[k], Dotted(board.nearScores[k]));
  for (std::size_t k = 0; k < RankingBoard::kNear; ++k) {
    const int32_t picture = board.nearPictures[k];
    // An empty `pictures` leaves all three sprites alone.
    if (block.pictures[k] && picture >= 0 && static_cast<std::size_t>(picture) < pictures.size()) {
      block.pictures[k]->sprite = pictures[static_cast<std::size_t>(picture)];
    }
  }
}

}  // namespace game
