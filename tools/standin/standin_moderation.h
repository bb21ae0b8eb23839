#pragma once
// The stand-in's moderators and the chat bans they give: the accounts named
// by --moderator sign in with the rights of an administrator, and a banned
// account's chat lines are refused until its ban ends.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace standin {

struct ModerationState {
  // The rights the sign-in reply tells a moderator: the admin panel and the
  // moderation buttons.
  static constexpr int32_t kModeratorRights = 1;
  // A ban is 1 day at least and 10 years at most.
  static constexpr int32_t kMaxBanDays = 3650;

  std::set<std::string> moderators;
  // Server time at which each banned player id may chat again.
  std::map<int32_t, double> chatBans;

  // The whole minutes of the ban left at `now`, rounded up; nothing when the
  // player may chat.
  std::optional<int64_t> MinutesLeft(int32_t playerId, double now) const;
};

}  // namespace standin
