// The server half of the skills, the talent tree, the bone deck and crew
// and the blacksmith: each request answered with its reply, prices paid in
// full from the wallet or not at all.
#include "tools/standin/standin_progression.h"

#include <numeric>
#include <string>

#include "core/player.h"
#include "net/network_connection.h"
#include "scene/progression.h"
#include "ship/blacksmith.h"
#include "ship/bone_deck.h"
#include "ship/deck_crew.h"
#include "ship/skills.h"
#include "tools/standin/standin_server.h"
#include "tools/standin/standin_wallet.h"

namespace standin {
namespace {

constexpr int32_t kDone = 117;
constexpr int32_t kRefused = 118;
constexpr int32_t kPearlsShort = 507;
// A requirement count of -1 turns into this value when cast to size_t. It marks a price in pearls
// and must not be used as an index into the materials.
constexpr std::size_t kPearls = static_cast<std::size_t>(-1);

// Takes the whole amount or nothing, and turns a failed charge into the text for its currency.
// Callers raise a level or set a flag only on kDone, so the payment comes before the change.
int32_t Pay(WalletStore& wallets, int32_t playerId, Currency currency, int64_t amount) {
  if (wallets.Charge(playerId, currency, amount)) return kDone;
  return currency == Currency::Pearls ? kPearlsShort : kRefused;
}

// The requirement texts of each craft, first and one past the last.
constexpr std::pair<int, int> kCraftTexts[] = {{0, 2}, {2, 4}, {4, 7}, {7, 10}, {10, 13}, {13, 16}, {16, 19}};

}  // namespace

int32_t Progression::RaiseSkill(int32_t id, WalletStore& wallets, int32_t playerId) {
  // The id comes from a client's request, so it is checked before it is used as an index.
  if (id < 0 || id >= game::kSkills) return kRefused;
  int32_t& level = skills[static_cast<std::size_t>(id)];
  if (level >= game::kSkillMaxLevel) return kRefused;
  // The price follows the level held now: level 0 pays 25.000 gold and level 1 pays 50.000. A
  // skill at the top level has returned already and costs nothing.
  const int32_t paid = Pay(wallets, playerId, Currency::Gold, game::SkillPrice(level));
  if (paid == kDone) ++level;
  return paid;
}

int32_t Progression::BuyTalentPoint(WalletStore& wallets, int32_t playerId) {
  // The number of points bought is also the index of the next price, so this bound guards the
  // table lookup below as well as the limit.
  if (talentPoints < 0 || talentPoints >= game::kTalentPoints) return kRefused;
  const game::TalentPointPrice price = game::TalentPointPrices()[static_cast<std::size_t>(talentPoints)];
  const Wallet& wallet = wallets.Of(playerId);
  // All three prices are checked before any is taken, because they are charged one by one with no
  // way back. Pearls come first, so an account short of both pearls and gold is told about the
  // pearls.
  if (wallet.pearls < price.pearls) return kPearlsShort;
  if (wallet.gold < price.gold || crystals < price.crystals) return kRefused;
  // The results of both charges can be ignored, as the checks above have shown that the wallet
  // covers them.
  wallets.Charge(playerId, Currency::Gold, price.gold);
  wallets.Charge(playerId, Currency::Pearls, price.pearls);
  crystals -= price.crystals;
  ++talentPoints;
  return kDone;
}

int32_t Progression::RaiseTalent(int32_t id) {
  if (id < 0 || id >= game::kTalents) return kRefused;
  // A raise costs no currency, only a bought point. The points in use are the sum of all talent
  // levels: with one point bought and talent 0 at level 1, the sum is 1 and a further raise of any
  // talent is refused.
  const int32_t spent = std::accumulate(talents.begin(), talents.end(), 0);
  int32_t& level = talents[static_cast<std::size_t>(id)];
  if (level >= game::kTalentMaxLevel || spent >= talentPoints) return kRefused;
  ++level;
  return kDone;
}

int32_t Progression::ResetTalents() {
  if (crystals < game::kResetCrystals) return kRefused;
  crystals -= game::kResetCrystals;
  // Only the levels go back to 0. The bought points stay, so all of them can be spent again.
  talents.assign(talents.size(), 0);
  return kDone;
}

int32_t Progression::RaiseDeck(WalletStore& wallets, int32_t playerId) {
  if (deck >= game::kMaxDeckLevel) return kRefused;
  const game::DeckPrice price = game::NextDeckPrice(deck);
  // The price entry itself says which currency it is in. The step from deck 0 costs 30.000.000
  // gold, while the step from deck 8 is paid in pearls, so a refusal can be either text.
  const int32_t paid = Pay(wallets, playerId, price.pearls ? Currency::Pearls : Currency::Gold, price.amount);
  if (paid == kDone) ++deck;
  return paid;
}

int32_t Progression::HireCrew(int32_t id, WalletStore& wallets, int32_t playerId) {
  // The range test stands first, so the crew flag is read only for a valid id. A member already
  // hired is refused before any gold is taken.
  if (id < 0 || id >= game::kCrew || crew[static_cast<std::size_t>(id)] == 1) return kRefused;
  const int32_t paid = Pay(wallets, playerId, Currency::Gold, kCrewGold);
  if (paid == kDone) crew[static_cast<std::size_t>(id)] = 1;
  return paid;
}

// Works out the whole craft on a copy of the materials and stores it only at the end, so every
// refusal on the way leaves the stock as it was. Craft 2 uses texts 4 to 6: from the starting
// stock it takes 1 of item 0, 6 of item 2 and 1 of item 3.
int32_t Progression::Craft(int32_t id, WalletStore& wallets, int32_t playerId) {
  if (id < 0 || id >= static_cast<int32_t>(crafted.size())) return kRefused;
  const auto [first, last] = kCraftTexts[id];
  int64_t pearls = 0;
  std::vector<int32_t> left = materials;
  for (int text = first; text < last; ++text) {
    const game::Requirement& need = game::kRequirements[text];
    if (static_cast<std::size_t>(need.count) == kPearls) {
      pearls += need.needed;
      continue;
    }
    // For the other requirements the count is the index of the material. Taking the amount off at
    // once makes two requirements for the same material add up.
    int32_t& owned = left[static_cast<std::size_t>(need.count)];
    if (owned < need.needed) return kRefused;
    owned -= static_cast<int32_t>(need.needed);
  }
  // The pearls are charged last, once the materials are known to suffice, since a charge could not
  // be undone by dropping the copy. Missing materials are therefore reported before missing
  // pearls.
  if (pearls > 0 && !wallets.Charge(playerId, Currency::Pearls, pearls)) return kPearlsShort;
  materials = left;
  ++crafted[static_cast<std::size_t>(id)];
  return kDone;
}

// Registers the handlers for skills, deck, crew and blacksmith, and through AnswerTalents those
// for the talent tree. Each finds the signed-in player beside the called component, works on that
// account's Progression and sends one reply. A caller who is not signed in gets no reply.
void StandinServer::AnswerProgression() {
  auto signedIn = [](engine::Component& part) -> game::Player* {
    auto* player = part.GetComponent<game::Player>();
    return player && player->GirisYapildi ? player : nullptr;
  };
  // The first use of an account creates its Progression with the starting values. The reference
  // stays valid when other accounts are added, as the store is a std::map.
  auto of = [this](game::Player& player) -> Progression& { return progression_->Of(player.oyuncununid.get()); };
  auto id = [](game::Player& player) { return player.oyuncununid.get(); };
  // The helpers are captured by copy because the handlers run after this function has returned and
  // its locals are gone.
  server_->Answer<&game::SkillCalls::YetenekMenuGosterSQL>([=, this](net::NetworkConnection&, game::SkillCalls& part) {
    if (auto* p = signedIn(part)) server_->Reply<&game::SkillCalls::YetenekMenuGosterSQLVeriDonus>(*p, of(*p).skills);
  });
  server_->Answer<&game::SkillCalls::YetenekGelistirmeArayuzSQL>(
      [=, this](net::NetworkConnection&, game::SkillCalls& part, int32_t skill) {
        auto* p = signedIn(part);
        // The skill indexes the vector directly in the reply, so an id out of range is dropped
        // without an answer. The raise request below leaves that check to RaiseSkill and does
        // answer, with 118.
        if (!p || skill < 0 || skill >= game::kSkills) return;
        server_->Reply<&game::SkillCalls::YetenekGelistirmeArayuzVeriDonus>(*p, of(*p).skills[static_cast<std::size_t>(skill)]);
      });
  server_->Answer<&game::SkillCalls::YetenekGelistirSQL>(
      [=, this](net::NetworkConnection&, game::SkillCalls& part, int32_t skill) {
        if (auto* p = signedIn(part)) {
          server_->Reply<&game::SkillCalls::YetenekPuaniSatinAlSQLVeriDonus>(*p, of(*p).RaiseSkill(skill, *wallets_, id(*p)));
        }
      });
  AnswerTalents();
  server_->Answer<&game::ShipDeck::GuverteSistemiBilgiGosterSQL>([=, this](net::NetworkConnection&, game::ShipDeck& part) {
    if (auto* p = signedIn(part)) {
      server_->Reply<&game::ShipDeck::GuverteSistemiBilgiGosterDonenVeriSonucu>(*p, of(*p).deck, of(*p).crew);
    }
  });
  server_->Answer<&game::ShipDeck::GuverteSistemiGelistirSQL>([=, this](net::NetworkConnection&, game::ShipDeck& part) {
    auto* p = signedIn(part);
    if (!p) return;
    // Runs before the mark is set, so that the mark carries the new level. After a refusal the
    // unchanged level is set again.
    const int32_t result = of(*p).RaiseDeck(*wallets_, id(*p));
    // Every client sees the deck mark beside the name.
    p->oyuncununkemikguvertesi.Set(of(*p).deck);
    server_->Reply<&game::ShipDeck::GelistirmeMenusunuGelistirSQLVeriDonus>(*p, result);
  });
  server_->Answer<&game::ShipDeck::YeniKorsanGelistirSQL>(
      [=, this](net::NetworkConnection&, game::ShipDeck& part, int32_t member) {
        if (auto* p = signedIn(part)) {
          server_->Reply<&game::ShipDeck::YeniKorsanGelistirSQLVeriDonus>(*p, of(*p).HireCrew(member, *wallets_, id(*p)));
        }
      });
  server_->Answer<&game::ShipBlacksmith::DemirciMenusunuGosterSQL>(
      [=, this](net::NetworkConnection&, game::ShipBlacksmith& part) {
        if (auto* p = signedIn(part)) {
          // The menu needs both stores: materials from the progression, pearls from the wallet.
          server_->Reply<&game::ShipBlacksmith::DemirciMenusunuGosterSQLVeriDonus>(*p, of(*p).materials,
                                                                                   wallets_->Of(id(*p)).pearls);
        }
      });
  server_->Answer<&game::ShipBlacksmith::DemirciMenusunuGelistirSQL>(
      [=, this](net::NetworkConnection&, game::ShipBlacksmith& part, int32_t craft) {
        if (auto* p = signedIn(part)) {
          server_->Reply<&game::ShipBlacksmith::DemirciMenusunuGelistirSQLVeriDonus>(*p, of(*p).Craft(craft, *wallets_, id(*p)));
        }
      });
}

void StandinServer::AnswerTalents() {
  auto signedIn = [](engine::Component& part) -> game::Player* {
    auto* player = part.GetComponent<game::Player>();
    return player && player->GirisYapildi ? player : nullptr;
  };
  auto of = [this](game::Player& player) -> Progression& { return progression_->Of(player.oyuncununid.get()); };
  server_->Answer<&game::SkillCalls::YeniYetenekMenuGosterSQL>([=, this](net::NetworkConnection&, game::SkillCalls& part) {
    if (auto* p = signedIn(part)) {
      server_->Reply<&game::SkillCalls::YeniYetenekMenuGosterSQLVeriDonus>(*p, of(*p).talents, of(*p).talentPoints);
    }
  });
  server_->Answer<&game::SkillCalls::YeniYetenekSatinAlmaArayuzSQL>(
      [=, this](net::NetworkConnection&, game::SkillCalls& part) {
        auto* p = signedIn(part);
        if (!p) return;
        const Wallet& w = wallets_->Of(p->oyuncununid.get());
        // The crystals are held in 64 bits but sent in 32. The methods here only lower them from
        // 150, so the cast keeps the value.
        server_->Reply<&game::SkillCalls::YeniYetenekSatinAlmaArayuzVeriDonus>(
            *p, of(*p).talentPoints, w.gold, w.pearls, static_cast<int32_t>(of(*p).crystals));
      });
  // Buying a point, raising a talent and the reset share this reply; only the text id differs.
  auto result = [this](game::Player& p, int32_t sayi) {
    server_->Reply<&game::SkillCalls::YeniYetenekSatinAlVeriDonus>(p, sayi);
  };
  server_->Answer<&game::SkillCalls::YeniYetenekSatinAlSQL>([=, this](net::NetworkConnection&, game::SkillCalls& part) {
    if (auto* p = signedIn(part)) result(*p, of(*p).BuyTalentPoint(*wallets_, p->oyuncununid.get()));
  });
  // No capture of this is needed, since the copied helpers already hold it.
  server_->Answer<&game::SkillCalls::YeniYetenekGelistirSQL>(
      [=](net::NetworkConnection&, game::SkillCalls& part, int32_t talent) {
        if (auto* p = signedIn(part)) result(*p, of(*p).RaiseTalent(talent));
      });
  server_->Answer<&game::SkillCalls::YeniYetenekSifirlamaArayuzGetirSQL>(
      [=, this](net::NetworkConnection&, game::SkillCalls& part) {
        if (auto* p = signedIn(part)) {
          server_->Reply<&game::SkillCalls::YeniYetenekSifirlamaArayuzGetirVeriDonus>(*p,
                                                                                      static_cast<int32_t>(of(*p).crystals));
        }
      });
  server_->Answer<&game::SkillCalls::YeniYetenekSifirlaSQL>([=](net::NetworkConnection&, game::SkillCalls& part) {
    if (auto* p = signedIn(part)) result(*p, of(*p).ResetTalents());
  });
}

}  // namespace standin
