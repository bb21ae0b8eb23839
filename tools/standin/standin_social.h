#pragma once
// The stand-in's blacklists, the counts behind its profiles and boards, and
// the boards themselves, built from the accounts it has.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standin {

struct SocialState {
  // The game's servers keep at most this many blacklisted ids.
  static constexpr std::size_t kMaxBlacklist = 50;
  // The name of the stand-in's one fleet on its fleet boards and profiles.
  static constexpr const char* kFleetName = "Stand-in Fleet";

  struct Tally {
    int32_t systemShips = 0;
    int32_t playerShips = 0;
    int32_t monsters = 0;
  };
  std::map<int32_t, std::vector<int32_t>> blacklists;
  std::map<int32_t, Tally> tallies;

  // Adds (action 1) or removes (the remove code) `id` on `owner`'s list; an
  // id that is no account's, the owner's own, one already listed or one
  // past the limit changes nothing.
  void Change(int32_t owner, int32_t id, int32_t action, bool known);
};

struct BoardEntry {
  std::string name;
  int64_t score = 0;
  int32_t id = 0;
  int32_t picture = 0;
};

// What a board reply carries: 100 rows from the page's first rank, the own
// rank and the three rows around it. Rows past the last entry are empty,
// with id 0.
struct BoardRows {
  std::vector<std::string> names, scores;
  std::vector<int32_t> ids;
  int32_t ownRank = 0;
  std::vector<std::string> nearNames, nearScores;
  std::vector<int32_t> nearPictures;
};
// Ranks the entries by score, best first, equal scores by id; `ownId` is
// the id whose rank the block shows (past the last when it has none).
BoardRows RankBoard(std::vector<BoardEntry> entries, int32_t ownId, int32_t page);

}  // namespace standin
