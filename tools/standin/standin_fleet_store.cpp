/*
 * Keeps the fleets in a map by id and applies the rules for membership, ranks, names, relations
 * and islands. Most requests start from a player id: Of finds the fleet by searching the member
 * lists, RankOf tells what the player may do, and a refusal comes back as a number, false or a
 * sentence. Of returns the first match, so a player must be in one fleet at most, which Found,
 * Apply and Accept check. Relations and owners hold bare fleet ids, so EndFleet has to clear them
 * when a fleet goes.
 */
#include "tools/standin/standin_fleet_store.h"

#include <algorithm>

#include "engine/strings.h"

namespace standin {
namespace {

// A lower number is a higher rank. Leave depends on this order when it picks the next leader with
// min_element.
constexpr int kLeader = 1, kCoLeader = 2, kOfficer = 3, kMember = 4;
constexpr int kNamesTooShort = 279, kTagUsed = 280, kNameUsed = 281, kFounded = 282;
constexpr int kSent = 277, kAlreadySent = 278, kFull = 251, kFailed = 118;

// Counted in UTF-16 units, not bytes, so an accented letter doesn't make a name longer. "Or" is
// refused, "Orc" fits.
bool NameFits(const std::string& name) { return engine::Utf16Length(name) > 2; }
bool TagFits(const std::string& tag) { return engine::Utf16Length(tag) == 3; }

}  // namespace

// The pointer leads into the members vector, so it must not be used after a member has been added
// or removed.
FleetMember* Fleet::Member(int32_t playerId) {
  const auto found = std::ranges::find(members, playerId, &FleetMember::playerId);
  return found == members.end() ? nullptr : &*found;
}

int Fleet::Count(int rank) const {
  return static_cast<int>(std::ranges::count(members, rank, &FleetMember::rank));
}

void Fleet::Log(FleetLogLine line) {
  // Newest first, so the line dropped at the limit is the oldest: the 121st entry pushes out the
  // first.
  log.push_front(std::move(line));
  if (log.size() > kLogLines) log.pop_back();
}

// Map entries stay where they are while others come and go, so the pointer holds until this fleet
// itself is erased.
Fleet* FleetStore::Find(int32_t fleetId) {
  const auto found = fleets_.find(fleetId);
  return found == fleets_.end() ? nullptr : &found->second;
}

Fleet* FleetStore::FindTag(const std::string& tag) {
  for (auto& [id, fleet] : fleets_) {
    if (fleet.tag == tag) return &fleet;
  }
  return nullptr;
}

Fleet* FleetStore::Of(int32_t playerId) {
  for (auto& [id, fleet] : fleets_) {
    if (fleet.Member(playerId)) return &fleet;
  }
  return nullptr;
}

// Gives 0 for a player without a fleet, which equals none of the ranks and so fails the tests for
// a leader, co-leader or officer.
int FleetStore::RankOf(int32_t playerId) {
  Fleet* fleet = Of(playerId);
  const FleetMember* member = fleet ? fleet->Member(playerId) : nullptr;
  return member ? member->rank : 0;
}

int FleetStore::Found(int32_t playerId, const std::string& playerName, const std::string& name, const std::string& tag) {
  // The order decides which answer a request with several faults gets: a player in a fleet hears
  // 118 even if the name is too short, and a used tag comes before a used name.
  if (Of(playerId)) return kFailed;
  if (!NameFits(name) || !TagFits(tag)) return kNamesTooShort;
  if (FindTag(tag)) return kTagUsed;
  for (const auto& [id, fleet] : fleets_) {
    if (fleet.name == name) return kNameUsed;
  }
  Fleet& fleet = fleets_[nextId_];
  // Ids only go up and are not given out again, so an old id cannot come to mean a newer fleet.
  // The first is 1, which leaves 0 free for an island without an owner.
  fleet.id = nextId_++;
  fleet.name = name;
  fleet.tag = tag;
  fleet.members.push_back({playerId, playerName, kLeader});
  // The founder now has a fleet, so open applications elsewhere are withdrawn.
  for (auto& [id, other] : fleets_) other.applicants.erase(playerId);
  return kFounded;
}

int FleetStore::Apply(int32_t playerId, const std::string& playerName, int32_t fleetId) {
  Fleet* fleet = Find(fleetId);
  if (!fleet || Of(playerId)) return kFailed;
  if (fleet->members.size() >= Fleet::kMostMembers) return kFull;
  // emplace leaves an existing entry alone, so a second application changes nothing and answers
  // 278.
  return fleet->applicants.emplace(playerId, playerName).second ? kSent : kAlreadySent;
}

bool FleetStore::Accept(int32_t by, int32_t applicant) {
  Fleet* fleet = Of(by);
  const int rank = RankOf(by);
  if (!fleet || (rank != kLeader && rank != kCoLeader)) return false;
  const auto found = fleet->applicants.find(applicant);
  if (found == fleet->applicants.end()) return false;
  // Copied because erasing the entry on the next line destroys the string.
  const std::string name = found->second;
  fleet->applicants.erase(found);
  // The applicant may have joined elsewhere, or the fleet filled up, since applying. The
  // application has been removed by then, so it does not linger in the list.
  if (Of(applicant) || fleet->members.size() >= Fleet::kMostMembers) return false;
  fleet->members.push_back({applicant, name, kMember});
  for (auto& [id, other] : fleets_) other.applicants.erase(applicant);
  return true;
}

bool FleetStore::Reject(int32_t by, int32_t applicant) {
  Fleet* fleet = Of(by);
  const int rank = RankOf(by);
  return fleet && (rank == kLeader || rank == kCoLeader) && fleet->applicants.erase(applicant) > 0;
}

void FleetStore::Leave(int32_t playerId) {
  Fleet* fleet = Of(playerId);
  if (!fleet) return;
  // Read before the erase, which removes the member and its rank.
  const bool wasLeader = fleet->Member(playerId)->rank == kLeader;
  std::erase_if(fleet->members, [&](const FleetMember& m) { return m.playerId == playerId; });
  if (fleet->members.empty()) {
    // Erases the fleet that the local pointer leads to, so nothing may touch it afterwards.
    EndFleet(fleet->id);
    return;
  }
  if (!wasLeader) return;
  // min_element returns the first of equals: for ranks 4, 3, 3 it picks the second member, the
  // officer who stands earlier in the list.
  auto next = std::ranges::min_element(fleet->members, {}, &FleetMember::rank);
  next->rank = kLeader;
  // Moves the new leader to the front and keeps the others in order: B, C, D with D chosen becomes
  // D, B, C.
  std::rotate(fleet->members.begin(), next, next + 1);
}

bool FleetStore::Kick(int32_t by, int32_t member) {
  Fleet* fleet = Of(by);
  const FleetMember* target = fleet ? fleet->Member(member) : nullptr;
  const int rank = RankOf(by);
  // target is null when the player has no fleet or the member isn't in it. Nobody can remove
  // themselves here; going is Leave's work, which also finds a new leader.
  if (!target || by == member) return false;
  if (rank != kLeader && !(rank == kCoLeader && target->rank == kMember)) return false;
  std::erase_if(fleet->members, [&](const FleetMember& m) { return m.playerId == member; });
  return true;
}

bool FleetStore::ToggleCoLeader(int32_t by, int32_t member) {
  Fleet* fleet = Of(by);
  FleetMember* target = fleet ? fleet->Member(member) : nullptr;
  if (!target || RankOf(by) != kLeader || target->rank == kLeader) return false;
  // Comes before the seat count, so a co-leader can be made a member again even when both seats
  // are taken.
  if (target->rank == kCoLeader) {
    target->rank = kMember;
    return true;
  }
  if (fleet->Count(kCoLeader) >= Fleet::kMostCoLeaders) return false;
  target->rank = kCoLeader;
  return true;
}

bool FleetStore::ToggleOfficer(int32_t by, int32_t member) {
  Fleet* fleet = Of(by);
  FleetMember* target = fleet ? fleet->Member(member) : nullptr;
  const int rank = RankOf(by);
  if (!target || target->rank == kLeader || (rank != kLeader && rank != kCoLeader)) return false;
  // Stops a co-leader from turning another co-leader, or themselves, into an officer. The leader
  // may do so.
  if (rank == kCoLeader && target->rank == kCoLeader) return false;
  if (target->rank == kOfficer) {
    target->rank = kMember;
    return true;
  }
  if (fleet->Count(kOfficer) >= Fleet::kMostOfficers) return false;
  target->rank = kOfficer;
  return true;
}

bool FleetStore::HandLeadership(int32_t by, int32_t member) {
  Fleet* fleet = Of(by);
  FleetMember* target = fleet ? fleet->Member(member) : nullptr;
  if (!target || by == member || RankOf(by) != kLeader) return false;
  // The old leader becomes a plain member. Both ranks are set before the rotate, which shifts the
  // members so that target would then lead to someone else.
  fleet->Member(by)->rank = kMember;
  target->rank = kLeader;
  auto at = std::ranges::find(fleet->members, member, &FleetMember::playerId);
  std::rotate(fleet->members.begin(), at, at + 1);
  return true;
}

bool FleetStore::Rename(int32_t by, const std::string& name, const std::string& tag) {
  Fleet* fleet = Of(by);
  if (!fleet || RankOf(by) != kLeader || (name.empty() && tag.empty())) return false;
  if ((!name.empty() && !NameFits(name)) || (!tag.empty() && !TagFits(tag))) return false;
  for (const auto& [id, other] : fleets_) {
    // An empty name or tag means "keep", so it is not compared. The own fleet is skipped, so it
    // can send its present name along with a new tag. All tests come before the first assignment,
    // so a refusal changes neither.
    if (id != fleet->id && ((!name.empty() && other.name == name) || (!tag.empty() && other.tag == tag))) return false;
  }
  if (!name.empty()) fleet->name = name;
  if (!tag.empty()) fleet->tag = tag;
  return true;
}

std::string FleetStore::Diplomacy(int32_t by, const std::string& tag, int code, std::vector<int32_t>& changed) {
  Fleet* own = Of(by);
  if (!own || RankOf(by) != kLeader) return "Only the fleet's leader decides its relations.";
  Fleet* other = FindTag(tag);
  if (!other || other == own) return "There is no other fleet with the tag " + tag + ".";
  switch (code) {
    case 1:
      if (own->allies.contains(other->id)) return "You are allies already.";
      // The proposal is kept with the receiving fleet, whose leader decides on it. It returns at
      // once, leaving changed untouched.
      return other->proposals.insert(own->id).second ? std::to_string(kSent) : std::to_string(kAlreadySent);
    case 2:
      if (!own->allies.erase(other->id)) return "You are not allies.";
      // An alliance stands in both fleets' sets, so both entries must go together.
      other->allies.erase(own->id);
      break;
    case 3:
      // Enmity is one-sided: only the declaring fleet's set gets the entry, and code 4 takes back
      // only that one. An alliance between the two ends on both sides.
      if (!own->enemies.insert(other->id).second) return "You are enemies already.";
      own->allies.erase(other->id);
      other->allies.erase(own->id);
      break;
    case 4:
      if (!own->enemies.erase(other->id)) return "You are not enemies.";
      break;
    default: return "Unknown relation.";
  }
  changed = {own->id, other->id};
  return "Done.";
}

bool FleetStore::AcceptAlliance(int32_t by, int32_t proposer) {
  Fleet* own = Of(by);
  Fleet* other = Find(proposer);
  // Erasing the proposal comes last in the test, so it is used up only when everything else allows
  // the alliance.
  if (!own || !other || RankOf(by) != kLeader || !own->proposals.erase(proposer)) return false;
  own->allies.insert(proposer);
  other->allies.insert(own->id);
  // Either side may have declared the other an enemy before, so both sets are cleared; no pair is
  // then ally and enemy at once.
  own->enemies.erase(proposer);
  other->enemies.erase(own->id);
  return true;
}

bool FleetStore::RejectAlliance(int32_t by, int32_t proposer) {
  Fleet* own = Of(by);
  return own && RankOf(by) == kLeader && own->proposals.erase(proposer) > 0;
}

int FleetStore::IslandsOf(int32_t fleetId) const {
  return static_cast<int>(std::ranges::count(owners, fleetId));
}

std::array<std::array<int, FleetStore::kPlaces>, FleetStore::kIslands> FleetStore::EmptyTowers() {
  std::array<std::array<int, kPlaces>, kIslands> towers{};
  // Zero is a real grade, so the zeros from the initialisation have to become -1, the mark for an
  // empty place.
  for (auto& island : towers) island.fill(-1);
  return towers;
}

// Takes the id by value on purpose of lifetime: Leave passes the id stored in the very fleet that
// the first line erases, and the loops still need it.
void FleetStore::EndFleet(int32_t fleetId) {
  fleets_.erase(fleetId);
  for (auto& [id, fleet] : fleets_) {
    fleet.allies.erase(fleetId);
    fleet.enemies.erase(fleetId);
    fleet.proposals.erase(fleetId);
  }
  for (size_t i = 0; i < owners.size(); ++i) {
    if (owners[i] != fleetId) continue;
    owners[i] = 0;
    // The towers go with their owner, so the next fleet to claim the island starts with empty
    // places.
    towers[i].fill(-1);
  }
}

}  // namespace standin
