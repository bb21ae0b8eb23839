// The fleets' server half in the stand-in: every request of the fleet
// window, diplomacy, the islands, the baron and the help call, answered
// from the fleet store. A ship's fleet id and tag follow its account's
// fleet; the help call's location goes only to the caller's fleet and its
// allies.
#include <ctime>
#include <string>
#include <vector>

#include "core/player.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "fleets/fleets.h"
#include "net/network_connection.h"
#include "scene/fleets.h"
#include "tools/standin/standin_chat.h"
#include "tools/standin/standin_each_signed_in.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::Player;
using game::ShipFleet;
using Texts = std::vector<std::string>;

// Notice sends one of these two codes for a request that was done or refused. kFounded is compared
// with the result of Found, so a new fleet is shown on the ship only for that code.
constexpr int32_t kSuccessful = 117;
constexpr int32_t kFailed = 118;
constexpr int32_t kFounded = 282;
// Counted in bytes, as std::string::size does, so a text with multi-byte characters reaches the
// limit with fewer than 500 letters.
constexpr std::size_t kMostDescription = 500;

std::string Text(int64_t n) { return std::to_string(n); }

// Ranks 1 and 2 are the ones SendFleetState lists as leader and co-leaders. The picture and the
// tax ask for rank 1 alone and don't use this.
bool Leads(int rank) { return rank == 1 || rank == 2; }

}  // namespace

// Walks all signed-in ships and returns nullptr when the account has none, so a caller must test
// the result before using it.
Player* StandinServer::ShipOf(int32_t playerId) const {
  Player* found = nullptr;
  EachSignedIn([&](net::NetworkConnection&, Player& p) {
    if (p.oyuncununid.get() == playerId) found = &p;
  });
  return found;
}

// The tag before the id: a plate rebuilt by the id's change reads the tag.
void StandinServer::ShowFleetOn(int32_t playerId) {
  // An account that is not signed in has no ship to update. Callers can therefore pass any
  // member's id without checking first.
  Player* ship = ShipOf(playerId);
  if (!ship) return;
  const Fleet* fleet = fleets_->Of(playerId);
  // Without a fleet the ship gets an empty tag and id 0, so the same call serves joining and
  // leaving. It reads the store, so it must run after the store has changed.
  ship->klantagi.Set(fleet ? fleet->tag : "");
  ship->oyuncununklanid.Set(fleet ? fleet->id : 0);
  SendAllies(*ship);
}

// Sends the list even when it is empty: a ship without a fleet gets an empty list in place of the
// one it had.
void StandinServer::SendAllies(Player& ship) {
  const Fleet* fleet = fleets_->Of(ship.oyuncununid.get());
  std::vector<int32_t> allies;
  if (fleet) allies.assign(fleet->allies.begin(), fleet->allies.end());
  server_->Reply<&ShipFleet::KlanDiplomasiOyuncuyaEkleme>(ship, allies);
}

void StandinServer::SendFleetState(Player& ship) {
  const int32_t me = ship.oyuncununid.get();
  Fleet* fleet = fleets_->Of(me);
  if (!fleet) {
    // The arguments stand in the same order as in the full reply below. The leading 0 says there
    // is no fleet, and numbers that travel as text are "0".
    server_->Reply<&ShipFleet::KlaniVarmiKontrolEtSqldonus>(ship, int32_t{0}, std::string(), Texts{}, std::string(),
                                                           Texts{}, int32_t{0}, std::string(), std::string("0"),
                                                           Texts{}, int32_t{0}, std::string("0"), int32_t{0},
                                                           int32_t{0}, std::string("0"));
    return;
  }
  Texts coLeaders, leader, officers;
  int online = 0;
  // One pass over the members both counts those online and sorts the ranked ones into their lists.
  // A member whose rank is not 1, 2 or 3 adds to the online count but to no list.
  for (const FleetMember& m : fleet->members) {
    Player* on = ShipOf(m.playerId);
    online += on ? 1 : 0;
    // The ship's model can be read only from a signed-in ship; for an absent member the default
    // model stands in.
    const std::string picture = Text(on ? on->hangiGemi.get() : kShipModel);
    Texts* into = m.rank == 1 ? &leader : m.rank == 2 ? &coLeaders : m.rank == 3 ? &officers : nullptr;
    // Each member adds two texts, name then picture, so the lists are flat pairs and a member's
    // name sits at an even index.
    if (into) into->insert(into->end(), {m.name, picture});
  }
  // Fixes the lengths at two co-leaders and four officers, two texts each. One co-leader gives
  // name, picture and two empty texts; entries beyond the fixed length are cut off.
  coLeaders.resize(4);
  officers.resize(8);
  // The rank is the asking player's own; the other values describe the fleet and are the same
  // whoever asks.
  server_->Reply<&ShipFleet::KlaniVarmiKontrolEtSqldonus>(
      ship, int32_t{1}, Text(fleet->id), coLeaders, fleet->name, leader, int32_t{fleets_->RankOf(me)},
      fleet->description, Text(fleet->gold), officers, fleet->picture, Text(online),
      int32_t{fleets_->IslandsOf(fleet->id)}, fleet->tax, Text(fleet->pearls));
}

void StandinServer::Notice(Player& ship, bool done) {
  server_->Reply<&ShipFleet::KlanBildirimGeriDonus>(ship, done ? kSuccessful : kFailed);
}

// Registers the handlers of each group. They capture this object by pointer, so it must live as
// long as the server can still call them.
void StandinServer::AnswerFleets() {
  AnswerFleetWindow();
  AnswerFleetMembers();
  AnswerFleetTreasury();
  AnswerDiplomacy();
  AnswerIslands();
  AnswerBaronAndHelpCall();
}

// Every handler here first finds the signed-in player behind the calling part, and without one it
// ends with no reply.
void StandinServer::AnswerFleetWindow() {
  server_->Answer<&ShipFleet::KlaniVarmiKontrolEtSql>([this](net::NetworkConnection&, ShipFleet& part) {
    if (Player* p = SignedInPlayer(part)) SendFleetState(*p);
  });
  server_->Answer<&ShipFleet::KlanAraSql>([this](net::NetworkConnection&, ShipFleet& part, int32_t id) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    const Fleet* fleet = fleets_->Find(id);
    // An unknown id is still answered, with empty names, the id that was asked for and 0 as the
    // last value. Reading front() relies on a stored fleet having at least one member; it gives
    // the first in the list, whatever the rank.
    server_->Reply<&ShipFleet::Klanarasonuc>(*p, fleet ? fleet->name : std::string(),
                                             fleet ? fleet->members.front().name : std::string(), id,
                                             int32_t{fleet ? 1 : 0});
  });
  server_->Answer<&ShipFleet::KlanBasvurSql>([this](net::NetworkConnection&, ShipFleet& part, int32_t id) {
    if (Player* p = SignedInPlayer(part)) {
      // The store's result code goes back unchanged, so the store alone decides what the applicant
      // is told.
      const int32_t result = fleets_->Apply(p->oyuncununid.get(), p->oyuncuadi.get(), id);
      server_->Reply<&ShipFleet::KlanBasvurDonenVerisonucu>(*p, result, std::string());
    }
  });
  server_->Answer<&ShipFleet::KlanOlusturSql>([this](net::NetworkConnection&, ShipFleet& part,
                                                     const std::string& name, const std::string& tag) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    const int32_t result = fleets_->Found(p->oyuncununid.get(), p->oyuncuadi.get(), name, tag);
    // Both must hold: the code says founded and the store now finds a fleet for the account. The
    // ship's tag and id are then set before the reply is sent.
    const bool founded = fleets_->Of(p->oyuncununid.get()) && result == kFounded;
    if (founded) ShowFleetOn(p->oyuncununid.get());
    server_->Reply<&ShipFleet::Klankurmadenemesisonucu>(*p, result, founded);
  });
  server_->Answer<&ShipFleet::KlandanCikSql>([this](net::NetworkConnection&, ShipFleet& part) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    // The member ids are copied before Leave runs, because Leave may change or end the fleet and
    // this pointer must not be used after it.
    const Fleet* fleet = fleets_->Of(p->oyuncununid.get());
    std::vector<int32_t> stay;
    if (fleet) {
      for (const FleetMember& m : fleet->members) stay.push_back(m.playerId);
    }
    fleets_->Leave(p->oyuncununid.get());
    ShowFleetOn(p->oyuncununid.get());
    // A fleet that ended leaves no ally behind.
    for (int32_t id : stay) {
      // Absent members are skipped, and so is the leaver, whose allies ShowFleetOn has already
      // sent.
      if (Player* other = ShipOf(id); other && id != p->oyuncununid.get()) SendAllies(*other);
    }
    server_->Reply<&ShipFleet::KlandanCikGeriDonus>(*p);
  });
}

void StandinServer::AnswerFleetMembers() {
  server_->Answer<&ShipFleet::KlanIstekGosterSql>([this](net::NetworkConnection&, ShipFleet& part) {
    Player* p = SignedInPlayer(part);
    // Without a player the fleet is null too, so the one test below covers both cases.
    Fleet* fleet = p ? fleets_->Of(p->oyuncununid.get()) : nullptr;
    if (!fleet || !Leads(fleets_->RankOf(p->oyuncununid.get()))) return;
    Texts ids, names, experience;
    // The three lists run in parallel: the same index in each belongs to one applicant. Experience
    // is looked up by account id, so an applicant need not be signed in.
    for (const auto& [id, name] : fleet->applicants) {
      ids.push_back(Text(id));
      names.push_back(name);
      experience.push_back(Text(wallets_->Of(id).experience));
    }
    server_->Reply<&ShipFleet::KlanIstekGosterDonenVeriSonucu>(*p, static_cast<int32_t>(ids.size()), ids, names,
                                                               experience);
  });
  // Builds the handler for both answers from one body. The flag is captured by value because the
  // handler runs long after this function has returned.
  auto answerRequest = [this](bool accept) {
    return [this, accept](net::NetworkConnection&, ShipFleet& part, int32_t id) {
      Player* p = SignedInPlayer(part);
      if (!p) return;
      const bool done = accept ? fleets_->Accept(p->oyuncununid.get(), id) : fleets_->Reject(p->oyuncununid.get(), id);
      // Only an acceptance changes the applicant's fleet, so a rejection leaves the ship's tag and
      // id as they are. The reply below goes out whether or not the store agreed.
      if (done && accept) ShowFleetOn(id);
      server_->Reply<&ShipFleet::KlanaIstekMenuDuzenleVeriSonucu>(*p);
    };
  };
  server_->Answer<&ShipFleet::KlanaIstekKabulEtSql>(answerRequest(true));
  server_->Answer<&ShipFleet::KlanaIstekReddetSql>(answerRequest(false));
  server_->Answer<&ShipFleet::KlanUyeGosterSql>([this](net::NetworkConnection&, ShipFleet& part, int32_t page) {
    Player* p = SignedInPlayer(part);
    Fleet* fleet = p ? fleets_->Of(p->oyuncununid.get()) : nullptr;
    // A negative page must be refused before the cast below, which would turn it into a huge
    // index.
    if (!fleet || page < 0) return;
    Texts ids, names, experience, ranks;
    // Pages count from 0, so page 2 starts at member 2 * kRows. The loop stops at the end of the
    // list or of the page, and a page past the end is answered with empty lists.
    const std::size_t first = static_cast<std::size_t>(page) * game::FleetScreen::kRows;
    for (std::size_t i = first; i < fleet->members.size() && i < first + game::FleetScreen::kRows; ++i) {
      const FleetMember& m = fleet->members[i];
      ids.push_back(Text(m.playerId));
      names.push_back(m.name);
      experience.push_back(Text(wallets_->Of(m.playerId).experience));
      ranks.push_back(Text(m.rank));
    }
    server_->Reply<&ShipFleet::KlanUyeGosterDonenVeriSonucu>(*p, ids, names, experience, ranks,
                                                             int32_t{fleets_->RankOf(p->oyuncununid.get())});
  });
  // Takes the store method to call as a member pointer, so both rank toggles share one body. The
  // method's result is not used: the reply is the same either way.
  auto answerRank = [this](bool (FleetStore::*change)(int32_t, int32_t)) {
    return [this, change](net::NetworkConnection&, ShipFleet& part, int32_t id) {
      Player* p = SignedInPlayer(part);
      if (!p) return;
      ((*fleets_).*change)(p->oyuncununid.get(), id);
      server_->Reply<&ShipFleet::KlandakiUyelereIslemYapildi>(*p);
    };
  };
  server_->Answer<&ShipFleet::KlanUyeRutbeSql>(answerRank(&FleetStore::ToggleCoLeader));
  server_->Answer<&ShipFleet::KlanUyeSubayRutbeYukseltSql>(answerRank(&FleetStore::ToggleOfficer));
  server_->Answer<&ShipFleet::KlandanUyeAtSql>([this](net::NetworkConnection&, ShipFleet& part, const std::string& text) {
    Player* p = SignedInPlayer(part);
    // The id arrives as text. If it doesn't parse, nobody is removed, but the caller still gets
    // the reply.
    const auto id = engine::ParseInt(text);
    if (!p) return;
    if (id && fleets_->Kick(p->oyuncununid.get(), *id)) {
      // Comes after the kick because ShowFleetOn reads the member's fleet from the store.
      ShowFleetOn(*id);
      if (ServerGameManager* manager = Manager()) {
        server_->Broadcast<&game::FleetScreen::FilodanOyuncuAtildiBildirim>(*manager, *id);
      }
    }
    server_->Reply<&ShipFleet::KlandakiUyelereIslemYapildi>(*p);
  });
  server_->Answer<&ShipFleet::KlanLiderlikAktar>([this](net::NetworkConnection&, ShipFleet& part, int32_t id) {
    if (Player* p = SignedInPlayer(part)) Notice(*p, fleets_->HandLeadership(p->oyuncununid.get(), id));
  });
}

void StandinServer::AnswerFleetTreasury() {
  // One body for gold and pearls; the currency is captured by value and picks both the wallet's
  // side and the fleet's.
  auto deposit = [this](Currency currency) {
    return [this, currency](net::NetworkConnection&, ShipFleet& part, int32_t amount) {
      Player* p = SignedInPlayer(part);
      if (!p) return;
      const int32_t me = p->oyuncununid.get();
      Fleet* fleet = fleets_->Of(me);
      // Charge stands last because it takes the money: a player without a fleet or an amount of 0
      // or less is refused before the wallet is touched.
      const bool done = fleet && amount > 0 && wallets_->Charge(me, currency, amount);
      if (done) {
        (currency == Currency::Gold ? fleet->gold : fleet->pearls) += amount;
        // Kind "2" marks a gold deposit and "1" a pearl deposit; "3" below is a payment to a
        // member. A deposit has no receiver, so its target is empty.
        fleet->Log({currency == Currency::Gold ? "2" : "1", Text(amount), p->oyuncuadi.get(), "", Clock()});
      }
      Notice(*p, done);
    };
  };
  server_->Answer<&ShipFleet::KlanKasayaParaYatirSql>(deposit(Currency::Gold));
  server_->Answer<&ShipFleet::KlanKasayaElmasYatirSql>(deposit(Currency::Pearls));
  server_->Answer<&ShipFleet::KlanDostunaParaGonderSql>([this](net::NetworkConnection&, ShipFleet& part, int32_t to,
                                                               int32_t amount) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    Fleet* fleet = fleets_->Of(p->oyuncununid.get());
    const FleetMember* member = fleet ? fleet->Member(to) : nullptr;
    // Testing the member first also proves that the fleet exists before its gold is read. With 100
    // gold in the treasury a payment of 100 passes and leaves 0, while 101 is refused.
    const bool done = member && Leads(fleets_->RankOf(p->oyuncununid.get())) && amount > 0 && fleet->gold >= amount;
    if (done) {
      fleet->gold -= amount;
      // The wallet is credited by account id, so an absent member is paid too; only a signed-in
      // one is sent the new balance.
      wallets_->Credit(to, Currency::Gold, amount);
      fleet->Log({"3", Text(amount), p->oyuncuadi.get(), member->name, Clock()});
      if (Player* receiver = ShipOf(to)) SendWallet(*receiver);
    }
    Notice(*p, done);
  });
  server_->Answer<&ShipFleet::KlanDefterGosterSql>([this](net::NetworkConnection&, ShipFleet& part) {
    Player* p = SignedInPlayer(part);
    Fleet* fleet = p ? fleets_->Of(p->oyuncununid.get()) : nullptr;
    if (!fleet) return;
    Texts kinds, amounts, actors, targets, times;
    // Splits each line over five parallel lists, where the same index belongs to the same entry.
    for (const FleetLogLine& line : fleet->log) {
      kinds.push_back(line.kind);
      amounts.push_back(line.amount);
      actors.push_back(line.actor);
      targets.push_back(line.target);
      times.push_back(line.time);
    }
    server_->Reply<&ShipFleet::KlanDefterGosterDonenVeriSonucu>(*p, kinds, amounts, actors, targets, times);
  });
  server_->Answer<&ShipFleet::KlanAciklamaKaydetSql>([this](net::NetworkConnection&, ShipFleet& part,
                                                            const std::string& text) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    Fleet* fleet = fleets_->Of(p->oyuncununid.get());
    const bool done = fleet && Leads(fleets_->RankOf(p->oyuncununid.get())) && text.size() <= kMostDescription;
    if (done) fleet->description = text;
    Notice(*p, done);
  });
  server_->Answer<&ShipFleet::KlanResimGuncelleSql>([this](net::NetworkConnection&, ShipFleet& part, int32_t id) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    Fleet* fleet = fleets_->Of(p->oyuncununid.get());
    // Rank 1 only, and the id must lie from 0 to kFleetPictures - 1.
    const bool done = fleet && fleets_->RankOf(p->oyuncununid.get()) == 1 && id >= 0 && id < game::kFleetPictures;
    if (done) fleet->picture = id;
    Notice(*p, done);
  });
  server_->Answer<&ShipFleet::FiloVergiGuncelleSql>([this](net::NetworkConnection&, ShipFleet& part, int32_t tax) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    Fleet* fleet = fleets_->Of(p->oyuncununid.get());
    // Unlike the picture's limit, kFleetTaxMost is itself allowed.
    const bool done = fleet && fleets_->RankOf(p->oyuncununid.get()) == 1 && tax >= 0 && tax <= game::kFleetTaxMost;
    if (done) fleet->tax = tax;
    Notice(*p, done);
  });
  server_->Answer<&ShipFleet::KlanAdTagGuncelleSQL>([this](net::NetworkConnection&, ShipFleet& part,
                                                           const std::string& name, const std::string& tag) {
    Player* p = SignedInPlayer(part);
    if (!p) return;
    const bool done = fleets_->Rename(p->oyuncununid.get(), name, tag);
    const Fleet* fleet = fleets_->Of(p->oyuncununid.get());
    if (done && fleet) {
      // Every member's ship gets the new tag before the broadcast tells the clients of the change,
      // so the tag is already current when the notice is sent.
      for (const FleetMember& m : fleet->members) ShowFleetOn(m.playerId);
      if (ServerGameManager* manager = Manager()) {
        server_->Broadcast<&game::FleetScreen::FiloTagiDegistiBildirim>(*manager, fleet->id);
      }
      SendIslandOwners(nullptr);
    }
    Notice(*p, done);
  });
}

// The log's time: the day and minute in UTC.
std::string StandinServer::Clock() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r fills the local struct rather than a buffer shared by the whole process.
  gmtime_r(&now, &utc);
  char text[32];
  // The format gives 16 characters and a terminating zero, well within the 32 bytes.
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &utc);
  return text;
}

}  // namespace standin
