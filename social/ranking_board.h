#pragma once
// The ranking board reply: the top 100 rows, the own rank and the three rows
// around it, and the ids behind the rows' profile buttons. The rankings
// screen reads it here, and every other board that the server sends in the
// same shape (the event, season and team-map boards) reads and draws it
// through these same functions.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace game {

struct RankingBoard {
  static constexpr std::size_t kRows = 100;
  static constexpr std::size_t kNear = 3;

  std::vector<std::string> names;   // ranks 1 to 100
  std::vector<std::string> scores;  // decimal text
  int32_t ownRank = 0;              // 1 = first
  int32_t kind = 0;                 // the board kind; boards without one leave 0
  std::vector<std::string> nearNames;  // ranks ownRank - 1, ownRank, ownRank + 1
  std::vector<std::string> nearScores;
  std::vector<int32_t> nearPictures;  // ship models, or fleet pictures
  std::vector<int32_t> ids;           // the ids of ranks 1 to 100
};

// The board of a reply's values in wire order, or nothing when an array
// does not hold its 100 or 3 entries; `reply` names the reply in the log.
std::optional<RankingBoard> ReadRankingBoard(std::string_view reply, std::vector<std::string> gelenkolon1,
                                             std::vector<std::string> gelenkolon2, int32_t sira, int32_t kolonAdi,
                                             std::vector<std::string> digerikikolon1,
                                             std::vector<std::string> digerikikolon2, std::vector<int32_t> gelen3lu,
                                             std::vector<int32_t> gelenkolon3);

// One list of 100 rows on screen. The ids are what the rows' profile
// buttons stand for; a profile button's press reads its row's id here.
struct BoardRowList {
  std::vector<engine::Ref<engine::Label>> names;
  std::vector<engine::Ref<engine::Label>> scores;
  std::vector<engine::Ref<engine::GameObject>> profileButtons;
  std::vector<int32_t> ids;

  // The id of the row whose profile button this is.
  std::optional<int32_t> IdOf(const engine::GameObject* button) const;
  void ShowProfileButtons(bool shown);
};

// The three rows around the own rank.
struct OwnRankBlock {
  std::array<engine::Ref<engine::Label>, 3> numbers;
  std::array<engine::Ref<engine::Label>, 3> names;
  std::array<engine::Ref<engine::Label>, 3> scores;
  std::array<engine::Ref<engine::Image>, 3> pictures;
};

// How a board decorates the name of a rank; the plain name by default.
using RankDecoration = std::function<std::string(int64_t rank, const std::string& name)>;

// Writes the rows from the first rank `firstRank` on: names (escaped, since
// players choose them, then decorated), scores dotted, ids.
void DrawBoardRows(BoardRowList& rows, const std::vector<std::string>& names, const std::vector<std::string>& scores,
                   const std::vector<int32_t>& ids, int64_t firstRank, const RankDecoration& decorate = {});
// Writes the block: ranks r - 1, r and r + 1, or for r of 1 and below an
// empty first row and r, r + 1 after it; each picture from `pictures` by its
// number, one outside the list leaving that picture as it was.
void DrawOwnRankBlock(OwnRankBlock& block, const RankingBoard& board, const std::vector<engine::Sprite>& pictures,
                      const RankDecoration& decorate = {});

}  // namespace game
