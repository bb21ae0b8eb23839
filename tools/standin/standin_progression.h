#pragma once
// The stand-in's skills, talents, bone deck, crew and blacksmith materials
// of each account, kept while the stand-in runs. Gold and pearls are the
// wallet's; the crystals of the talent tree are kept here.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace standin {

class WalletStore;

struct Progression {
  // Our choices: what each account starts with, and a crew member's price.
  static constexpr int64_t kStartCrystals = 150;
  static constexpr int64_t kCrewGold = 20000;
  static constexpr std::array<int32_t, 8> kStartMaterials = {3, 60, 6, 1, 1, 1, 1, 1};

  std::vector<int32_t> skills = std::vector<int32_t>(15, 0);
  std::vector<int32_t> talents = std::vector<int32_t>(10, 0);
  // Talent points bought.
  int32_t talentPoints = 0;
  int64_t crystals = kStartCrystals;
  int32_t deck = 0;
  std::vector<int32_t> crew = std::vector<int32_t>(5, 0);
  std::vector<int32_t> materials{kStartMaterials.begin(), kStartMaterials.end()};
  // What each craft has made; no screen of the client shows it.
  std::array<int32_t, 7> crafted{};

  // Each returns the TextId the reply carries: 117 done, 507 pearls short,
  // 118 anything else refused. Nothing changes unless it is 117.
  int32_t RaiseSkill(int32_t id, WalletStore& wallets, int32_t playerId);
  int32_t BuyTalentPoint(WalletStore& wallets, int32_t playerId);
  int32_t RaiseTalent(int32_t id);
  int32_t ResetTalents();
  int32_t RaiseDeck(WalletStore& wallets, int32_t playerId);
  int32_t HireCrew(int32_t id, WalletStore& wallets, int32_t playerId);
  int32_t Craft(int32_t id, WalletStore& wallets, int32_t playerId);
};

class ProgressionStore {
 public:
  Progression& Of(int32_t playerId) { return byPlayer_[playerId]; }

 private:
  std::map<int32_t, Progression> byPlayer_;
};

}  // namespace standin
