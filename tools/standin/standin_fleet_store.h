#pragma once
// The stand-in's fleets, kept per account while it runs: founding, joining
// by application, leaving, ranks, the treasury and its log, allies and
// enemies, and the owners and towers of the sixteen fleet islands. Every
// rule is the simplest fair one; the answers in standin_fleets.cpp turn
// them into the client's replies.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace standin {

struct FleetMember {
  int32_t playerId = 0;
  std::string name;
  // 1 leader, 2 co-leader, 3 officer, 4 member.
  int rank = 4;
};

struct FleetLogLine {
  std::string kind, amount, actor, target, time;
};

struct Fleet {
  static constexpr std::size_t kMostMembers = 50;
  static constexpr int kMostCoLeaders = 2;
  static constexpr int kMostOfficers = 4;
  static constexpr std::size_t kLogLines = 120;

  int32_t id = 0;
  std::string name, tag, description;
  int32_t picture = 0;
  int64_t gold = 0, pearls = 0;
  int32_t tax = 0;
  // The leader first, then in the order they joined.
  std::vector<FleetMember> members;
  // Applicants by player id, with their names.
  std::map<int32_t, std::string> applicants;
  std::deque<FleetLogLine> log;
  std::set<int32_t> allies, enemies;
  // Fleets that proposed an alliance to this one.
  std::set<int32_t> proposals;
  bool baronSummoned = false;

  FleetMember* Member(int32_t playerId);
  int Count(int rank) const;
  void Log(FleetLogLine line);
};

class FleetStore {
 public:
  static constexpr int kIslands = 16;
  static constexpr int kPlaces = 12;
  static constexpr int kFirstIslandMap = 5;

  Fleet* Find(int32_t fleetId);
  Fleet* FindTag(const std::string& tag);
  // The fleet of a player, or null.
  Fleet* Of(int32_t playerId);
  int RankOf(int32_t playerId);

  // Founding: 282 when founded, 280 or 281 for a tag or a name in use,
  // 279 for a name or tag of the wrong length, 118 for a player in a fleet.
  int Found(int32_t playerId, const std::string& playerName, const std::string& name, const std::string& tag);
  // 277 when sent, 278 when already sent, 251 for a full fleet, 118 when
  // the player has a fleet or the fleet does not exist.
  int Apply(int32_t playerId, const std::string& playerName, int32_t fleetId);
  // By a leader or co-leader of the fleet; false when refused.
  bool Accept(int32_t by, int32_t applicant);
  bool Reject(int32_t by, int32_t applicant);
  // Leaves the fleet; a leader hands it to the highest-ranked member who
  // joined first, and the last member to leave ends the fleet.
  void Leave(int32_t playerId);
  // By the leader or a co-leader (who may remove plain members only).
  bool Kick(int32_t by, int32_t member);
  // The leader makes a member co-leader or a co-leader a member again.
  bool ToggleCoLeader(int32_t by, int32_t member);
  // The leader or a co-leader makes a member officer or an officer a
  // member again.
  bool ToggleOfficer(int32_t by, int32_t member);
  bool HandLeadership(int32_t by, int32_t member);
  // By the leader: name and tag (an empty one keeps its value); false when
  // refused or in use.
  bool Rename(int32_t by, const std::string& name, const std::string& tag);

  // Diplomacy codes of the scene's buttons: 1 propose an alliance, 2 end
  // one, 3 declare an enemy, 4 end that. The answer the client shows: "277",
  // "278" or a sentence. `changed` gets the fleets whose relations changed.
  std::string Diplomacy(int32_t by, const std::string& tag, int code, std::vector<int32_t>& changed);
  // The leader accepts or rejects a proposal; false when refused.
  bool AcceptAlliance(int32_t by, int32_t proposer);
  bool RejectAlliance(int32_t by, int32_t proposer);

  // The islands: owners by FleetIslandIndex and the grade index standing on
  // each place (-1: none).
  std::array<int32_t, kIslands> owners{};
  std::array<std::array<int, kPlaces>, kIslands> towers = EmptyTowers();
  int IslandsOf(int32_t fleetId) const;

 private:
  static std::array<std::array<int, kPlaces>, kIslands> EmptyTowers();
  void EndFleet(int32_t fleetId);

  std::map<int32_t, Fleet> fleets_;
  int32_t nextId_ = 1;
};

}  // namespace standin
