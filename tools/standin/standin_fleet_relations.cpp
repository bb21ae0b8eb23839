// The stand-in's diplomacy, war page, islands, towers, baron summon and
// help call.
#include <string>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/player.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "fleets/fleets.h"
#include "net/network_connection.h"
#include "sailing/combat_notices.h"
#include "sailing/grid_coordinates.h"
#include "sailing/map_layout.h"
#include "scene/fleets.h"
#include "social/chat_screen.h"
#include "tools/standin/standin_chat.h"
#include "tools/standin/standin_each_signed_in.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::FleetIslandsServer;
using game::FleetScreen;
using game::Player;
using game::ShipFleet;
using Texts = std::vector<std::string>;

// Answers to a baron summon, sent as numbers. kOnceADay is the answer while the fleet's
// baronSummoned flag is set.
constexpr int32_t kSuccessful = 117;
constexpr int32_t kFailed = 118;
constexpr int32_t kOnceADay = 630;
constexpr int kHelpCallMaterial = 9;
// Goes back to the caller once Use has accepted the help call's material and cooldown.
constexpr int32_t kHelpCallSkill = 4;
constexpr double kHelpCallCooldown = 10;
constexpr int kBaronCountdown = 60;
// The island index is the map number minus this: maps 5 to 20 are islands 0 to 15.
constexpr int kFirstIslandMap = FleetStore::kFirstIslandMap;

// What each tower grade costs the treasury, as the text table tells.
struct TowerPrice {
  // True takes the amount from the fleet's pearls, false from its gold.
  bool pearls;
  int64_t amount;
};
// Indexed by grade, 0 to 2, the same number FleetStore keeps in towers. Grade 1 costs 100,000,000
// gold, grade 2 costs 1,000,000 pearls.
constexpr TowerPrice kTowerPrices[] = {{false, 30000000}, {false, 100000000}, {true, 1000000}};

std::string Text(int64_t n) { return std::to_string(n); }

// "[TAG] Name" per fleet, one a line; "-" for none.
std::string Listed(FleetStore& store, const std::set<int32_t>& ids) {
  std::string text;
  for (int32_t id : ids) {
    const Fleet* fleet = store.Find(id);
    // An id without a fleet is left out, so a set holding only such ids also ends as "-". The set
    // is ordered, so the lines come by rising fleet id.
    if (!fleet) continue;
    // Appended piece by piece, which the Release build's restrict check accepts.
    if (!text.empty()) text += '\n';
    text += '[';
    text += fleet->tag;
    text += "] ";
    text += fleet->name;
  }
  return text.empty() ? "-" : text;
}

// The island a ship's map holds, or -1.
int IslandOf(const Player& ship) {
  const int map = ship.harita.get();
  // Map 5 gives 0, map 20 gives 15, maps 4 and 21 give -1. Callers must rule out -1 before they
  // index owners or towers with it.
  return map >= kFirstIslandMap && map < kFirstIslandMap + FleetStore::kIslands ? map - kFirstIslandMap : -1;
}

}  // namespace

// Registers the handlers for relations and the war page. Each one looks up the signed-in player
// behind the calling part and drops the call without a reply when there is none. The rules
// themselves sit in FleetStore; the handlers pass on its answer and tell the other clients when
// relations have changed.
void StandinServer::AnswerDiplomacy() {
  server_->Answer<&game::SignInRequests::KlanDiplomasiOyuncuyaEkleSql>(
      [this](net::NetworkConnection&, game::SignInRequests& part) {
        if (Player* p = SignedInPlayer(part)) SendAllies(*p);
      });
  server_->Answer<&ShipFleet::KlanDiplomasiGosterSql>([this](net::NetworkConnection&, ShipFleet& part) {
    Player* p = SignedInPlayer(part);
    Fleet* fleet = p ? fleets_->Of(p->oyuncununid.get()) : nullptr;
    // A player without a fleet gets no reply here, while a fleet without relations gets "-" twice.
    if (fleet) {
      server_->Reply<&ShipFleet::KlanDiplomasiGosterDonenVeriSonucu>(*p, Listed(*fleets_, fleet->allies),
                                                                     Listed(*fleets_, fleet->enemies));
    }
  });
  server_->Answer<&ShipFleet::KlanDiplomasiEkleCikarSql>([this](net::NetworkConnection&, ShipFleet& part,
                                                                const std::string& tag, int32_t code) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    std::vector<int32_t> changed;
    const std::string answer = fleets_->Diplomacy(p->oyuncununid.get(), tag, code, changed);
    // The store fills the list only when relations really changed, so a refusal or a mere proposal
    // broadcasts nothing.
    RelationsChanged(changed);
    server_->Reply<&ShipFleet::KlanDiplomasiEkleDonenVeriSonucu>(*p, answer);
  });
  server_->Answer<&ShipFleet::KlanDiplomasiBasvurularSql>([this](net::NetworkConnection&, ShipFleet& part) {
    if (Player* p = SignedInPlayer(part)) SendAllianceProposals(*p);
  });
  // Builds the handler for both buttons. The inner lambda copies accept and this, since it is
  // called long after decide has gone out of scope.
  auto decide = [this](bool accept) {
    return [this, accept](net::NetworkConnection&, ShipFleet& part, int32_t proposer) {
      Player* p = SignedInPlayer(part);
      if (!p) return;
      const int32_t me = p->oyuncununid.get();
      const Fleet* own = fleets_->Of(me);
      const bool done = accept ? fleets_->AcceptAlliance(me, proposer) : fleets_->RejectAlliance(me, proposer);
      // A rejection touches neither fleet's allies nor enemies, so only an accepted proposal is
      // announced, once for each side.
      if (done && accept && own) RelationsChanged({own->id, proposer});
      // Sent after a refusal as well, so the player's list matches the store whatever came of the
      // request.
      SendAllianceProposals(*p);
    };
  };
  server_->Answer<&ShipFleet::KlanDiplomasiSadeceEkleSql>(decide(true));
  server_->Answer<&ShipFleet::KlanDiplomasiSadeceReddetSql>(decide(false));
  server_->Answer<&ShipFleet::KlanSavasGosterSql>([this](net::NetworkConnection&, ShipFleet& part,
                                                         const std::string& enemyId) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    const Fleet* own = fleets_->Of(p->oyuncununid.get());
    const auto id = engine::ParseInt(enemyId);
    // Text that is no number, or an id no fleet has, leaves enemy null; the page is still
    // answered, with that side blank.
    const Fleet* enemy = id ? fleets_->Find(*id) : nullptr;
    auto figures = [this](const Fleet* f) {
      // The stand-in counts no fleet kills.
      return f ? Texts{f->tag, Text(static_cast<int64_t>(f->members.size())), Text(fleets_->IslandsOf(f->id)), "0",
                       Text(f->gold)}
               : Texts(5);
    };
    // Both sides need exactly five entries, because the reply reads indexes 0 to 4 of each. A
    // missing fleet therefore gives five empty strings and not an empty list.
    const Texts o = figures(own), e = figures(enemy);
    // The last argument is true only when both fleets exist and differ, so a player who opens the
    // page on their own fleet gets false.
    server_->Reply<&ShipFleet::KlanSavasGosterSqlDonenVeriSonucu>(*p, o[0], o[1], o[2], o[3], o[4], e[0], e[1], e[2],
                                                                  e[3], e[4], own && enemy && own != enemy);
  });
}

// Sends the proposals waiting for the player's fleet as two lists in step: the id at one position
// belongs to the name at the same position. The count comes from the ids gathered, not from the
// set, so a proposer that can't be found is missing from all three.
void StandinServer::SendAllianceProposals(Player& ship) {
  Fleet* fleet = fleets_->Of(ship.oyuncununid.get());
  if (!fleet) return;
  Texts ids, names;
  for (int32_t id : fleet->proposals) {
    if (const Fleet* other = fleets_->Find(id)) {
      ids.push_back(Text(id));
      names.push_back("[" + other->tag + "] " + other->name);
    }
  }
  server_->Reply<&ShipFleet::KlanDiplomasiBasvurularDonenVeriSonucu>(ship, static_cast<int32_t>(ids.size()), ids, names);
}

// Broadcasts one message per fleet, carrying only its id. Without a manager there is no object to
// send it from, and the call does nothing.
void StandinServer::RelationsChanged(const std::vector<int32_t>& fleetIds) {
  ServerGameManager* manager = Manager();
  if (!manager) return;
  for (int32_t id : fleetIds) server_->Broadcast<&FleetScreen::OyuncularaDostDumanFiloEklendi>(*manager, id);
}

// Sends the owner of each island to one player, or to everybody when given null. Both lists run by
// island index, so an island without an owner must keep its position: it has id 0, which no fleet
// gets because ids start at 1, and an empty name.
void StandinServer::SendIslandOwners(Player* to) {
  Texts names;
  std::vector<int32_t> ids(fleets_->owners.begin(), fleets_->owners.end());
  for (int32_t id : ids) {
    const Fleet* fleet = fleets_->Find(id);
    names.push_back(fleet ? fleet->name : "");
  }
  // Brings the islands part's copy of the owners up to date first, even when a single player
  // asked. ClaimIslands and others write only to the store, so this is where the copy follows.
  if (islands_) islands_->MapFiloIdleri = fleets_->owners;
  if (to) {
    server_->Reply<&ShipFleet::MiniMapFiloGuncelleDonus>(*to, names, ids);
  } else if (ServerGameManager* manager = Manager()) {
    server_->Broadcast<&FleetScreen::MiniMapKlanlariniYazdir>(*manager, names, ids);
  }
}

// An island no fleet holds goes to the first fleet whose ship reaches it.
void StandinServer::ClaimIslands() {
  // Gathers the claims of the whole pass, so several new owners cost one broadcast.
  bool changed = false;
  EachSignedIn([&](net::NetworkConnection&, Player& p) {
    const int island = IslandOf(p);
    const int32_t fleet = p.oyuncununklanid.get();
    // Skips ships off the island maps, players without a fleet and islands already held. A claim
    // made earlier in the same pass counts as held, so of two fleets arriving together the one
    // visited first wins.
    if (island < 0 || fleet <= 0 || fleets_->owners[static_cast<size_t>(island)] != 0) return;
    // Being on the map isn't enough: the ship's position must also pass the island check.
    if (!FleetIslandsServer::FiloAdasindaOyuncuVarmi(p.transform().position(), p.harita.get())) return;
    fleets_->owners[static_cast<size_t>(island)] = fleet;
    changed = true;
  });
  if (changed) SendIslandOwners(nullptr);
}

void StandinServer::AnswerIslands() {
  server_->Answer<&game::SignInRequests::MiniMapFiloGuncelle>([this](net::NetworkConnection&, game::SignInRequests& part) {
    if (Player* p = SignedInPlayer(part)) SendIslandOwners(p);
  });
  server_->Answer<&ShipFleet::FiloKulelerGosterSql>([this](net::NetworkConnection&, ShipFleet& part) {
    if (Player* p = SignedInPlayer(part)) SendTowerPage(*p);
  });
  server_->Answer<&ShipFleet::FiloKulesiDikSql>([this](net::NetworkConnection&, ShipFleet& part, const std::string& which) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    const bool built = BuildTower(*p, which);
    const int island = IslandOf(*p);
    std::vector<int32_t> grades;
    // Read after BuildTower, so the list already holds the new grade. Off the island maps it stays
    // empty, but then nothing was built and it isn't sent.
    if (island >= 0) grades.assign(fleets_->towers[static_cast<size_t>(island)].begin(),
                                   fleets_->towers[static_cast<size_t>(island)].end());
    if (built) server_->Reply<&ShipFleet::FiloKulesiDikGeriDonus>(*p, grades);
    // Success and failure both get a notice; only success sends the grades above.
    Notice(*p, built);
  });
}

void StandinServer::SendTowerPage(Player& ship) {
  const Fleet* fleet = fleets_->Of(ship.oyuncununid.get());
  const int island = IslandOf(ship);
  // The island test must come before the lookup, since -1 would index outside owners.
  const bool owned = fleet && island >= 0 && fleets_->owners[static_cast<size_t>(island)] == fleet->id;
  // Starts as the page for a player whose fleet does not hold this island: -1 for no tower, and
  // each place barred. The block below replaces both lists for the owner.
  std::vector<int32_t> grades(FleetStore::kPlaces, -1);
  std::vector<bool> banned(FleetStore::kPlaces, !owned);
  if (owned) {
    const auto& standing = fleets_->towers[static_cast<size_t>(island)];
    grades.assign(standing.begin(), standing.end());
    // Without the islands part the loop does not run, and the owner's places all stay open.
    for (size_t place = 0; place < banned.size() && islands_; ++place) {
      banned[place] = islands_->miniMapFiloKuleDikmeYasagi[static_cast<size_t>(island)][place];
    }
  }
  server_->Reply<&ShipFleet::FiloKulelerGosterGeriDonus>(ship, grades, Text(fleet ? fleet->gold : 0), banned,
                                                         Text(fleet ? fleet->pearls : 0));
}

// A leader, co-leader or officer builds on the island its fleet holds, on
// the map the ship is on, one grade above what stands, paid from the
// treasury.
bool StandinServer::BuildTower(Player& ship, const std::string& which) {
  Fleet* fleet = fleets_->Of(ship.oyuncununid.get());
  const int island = IslandOf(ship);
  // Buttons are numbered three to a place, one per grade, so 12 places give 0 to 35. Button 7 is
  // place 7 / 3 = 2 with grade 7 % 3 = 1.
  const auto button = engine::ParseInt(which);
  const int rank = fleets_->RankOf(ship.oyuncununid.get());
  // The number comes from the client, so it is checked before it picks a place or a price. A rank
  // of 0 means no fleet and 4 a plain member; both are refused. The island is tested before owners
  // is read, as -1 is no index.
  if (!fleet || island < 0 || !button || *button < 0 || *button >= 3 * FleetStore::kPlaces || rank < 1 || rank > 3 ||
      fleets_->owners[static_cast<size_t>(island)] != fleet->id) {
    return false;
  }
  const auto place = static_cast<size_t>(*button / 3);
  const int grade = *button % 3;
  // A reference, so the assignment further down changes the store itself.
  int& standing = fleets_->towers[static_cast<size_t>(island)][place];
  const bool banned = islands_ && islands_->miniMapFiloKuleDikmeYasagi[static_cast<size_t>(island)][place];
  const TowerPrice price = kTowerPrices[grade];
  // Also a reference: the price is taken from the fleet's own gold or pearls, not from a copy.
  int64_t& treasury = price.pearls ? fleet->pearls : fleet->gold;
  // An empty place holds -1, so grades 0, 1 and 2 all pass there, while a standing 1 lets only 2
  // through. Nothing has been changed up to here, so a refusal costs nothing.
  if (banned || grade <= standing || treasury < price.amount) return false;
  treasury -= price.amount;
  standing = grade;
  fleet->Log({"5", "0", ship.oyuncuadi.get(), "", Clock()});
  // The islands part counts places from 1, the store from 0.
  if (islands_) islands_->FiloKulesiBuilt(grade, island, static_cast<int>(place) + 1);
  return true;
}

void StandinServer::AnswerBaronAndHelpCall() {
  server_->Answer<&ShipFleet::FiloBaronuSayfasiniAcSQL>([this](net::NetworkConnection&, ShipFleet& part) {
    Player* p = SignedInPlayer(part);
    const Fleet* fleet = p ? fleets_->Of(p->oyuncununid.get()) : nullptr;
    if (!fleet) return;
    Texts maps;
    for (int island = 0; island < FleetStore::kIslands; ++island) {
      // Offers only islands the fleet holds, each as its map's coordinate; island 3 is map 8.
      if (fleets_->owners[static_cast<size_t>(island)] == fleet->id) {
        maps.push_back(game::GetMapCoordinate(std::to_string(island + kFirstIslandMap)));
      }
    }
    server_->Reply<&ShipFleet::FiloBaronuSayfasiniAcSqldonus>(*p, maps, int32_t{fleet->baronSummoned ? 1 : 0});
  });
  server_->Answer<&ShipFleet::FiloBaronuCagirSQL>([this](net::NetworkConnection&, ShipFleet& part, int32_t map) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    Fleet* fleet = fleets_->Of(p->oyuncununid.get());
    const int island = map - kFirstIslandMap;
    // The map number comes from the client, so the range test must stand before the owners lookup:
    // map 4 would give island -1. Only a leader or co-leader whose fleet holds the island may
    // call.
    const bool mayCall = fleet && (fleets_->RankOf(p->oyuncununid.get()) == 1 || fleets_->RankOf(p->oyuncununid.get()) == 2) &&
                         island >= 0 && island < FleetStore::kIslands &&
                         fleets_->owners[static_cast<size_t>(island)] == fleet->id;
    // Stays the answer when the player may not call or when there is no islands part to run the
    // countdown.
    int32_t result = kFailed;
    // Asked only after mayCall, so a player without the right gets the plain failure and learns
    // nothing about an earlier summon.
    if (mayCall && fleet->baronSummoned) {
      result = kOnceADay;
    } else if (mayCall && islands_) {
      // Set before the countdown starts, so a second request during it is refused and cannot start
      // another.
      fleet->baronSummoned = true;
      islands_->StartCoroutine(islands_->FiloBaronGeriSayim(kBaronCountdown, "Baron " + game::GetMapCoordinate(std::to_string(map)),
                                                            map, FleetIslandsServer::FiloBaronSpawnKonumDondur(map)));
      result = kSuccessful;
    }
    server_->Reply<&ShipFleet::FiloBaronuCagirSQLSqldonus>(*p, result);
  });
  server_->Answer<&game::CombatNotices::YardimCagrisiGonderSunucu>([this](net::NetworkConnection&,
                                                                         game::CombatNotices& part) {
    Player* p = SignedInPlayer(part);
    // When Use refuses, neither the reply nor the call to the fleet goes out.
    if (!p || !Use(*p, kHelpCallMaterial, kHelpCallCooldown)) return;
    server_->Reply<&game::CombatNotices::YardimCagrisiVeriDonus>(*p, kHelpCallSkill);
    SendHelpCall(*p);
  });
}

// Only the caller's fleet and its allies learn where it is.
void StandinServer::SendHelpCall(Player& caller) {
  const Fleet* fleet = fleets_->Of(caller.oyuncununid.get());
  ServerGameManager* manager = Manager();
  if (!fleet || !manager) return;
  // Taken once before the loop, so each receiver gets the same place.
  const engine::Vector3 at = caller.transform().position();
  const std::string where = game::GetMapCoordinate(std::to_string(caller.harita.get())) + " " +
                            game::KonumCıktıAl(at.x, at.y);
  EachSignedIn([&](net::NetworkConnection& c, Player& p) {
    const int32_t theirs = p.oyuncununklanid.get();
    // The caller's own fleet passes, the caller included. One side's list is enough, because the
    // store adds and removes alliances on both sides together.
    if (theirs != fleet->id && !fleet->allies.contains(theirs)) return;
    server_->server().SendBroadcastTo<&FleetScreen::OyuncularaDonenYardimCagrisi>(c, *manager, fleet->id,
                                                                                 caller.oyuncuadi.get(), where);
  });
}

// Adds the islands part to the scene's GameManager and connects its two callbacks. Run it before
// tower building or a baron summon is expected to reach the islands part: the code that uses
// islands_ tests it for null and leaves that step out.
void StandinServer::SetUpFleetIslands() {
  engine::GameObject* object = server_->scene().Find("GameManager");
  if (!object) return;
  game::SceneBuilder b(server_->scene());
  islands_ = &game::AddFleetIslandsServer(b, *object);
  islands_->DuyuruYazdir = [this](const std::string& text, int type, int number) {
    // Looked up at each announcement, so one made while there is no manager is dropped.
    if (ServerGameManager* manager = Manager()) {
      server_->Broadcast<&game::ChatScreen::DuyuruYazdir>(*manager, text, int32_t{type}, int32_t{number});
    }
  };
  // The baron is the NPCs' own object, which the stand-in does not spawn
  // yet: it says where it would be.
  islands_->FiloDusmanBaronUret = [](const std::string& name, int map, engine::Vector3 at) {
    // The casts cut the position to whole numbers: 12.9 is logged as 12.
    engine::Log::Plain(name + " is due on map " + std::to_string(map) + " at " + std::to_string(static_cast<int>(at.x)) +
                       ", " + std::to_string(static_cast<int>(at.y)) + "; the stand-in spawns no baron yet");
  };
}

}  // namespace standin
