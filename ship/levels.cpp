/*
 * Turns points and ship level ids into levels, progress bands and bonuses through fixed tables.
 * Reached counts how many thresholds the points have met, and the level functions shift that count
 * to their own starting number. LevelBandi turns a level back into the two ends of a bar, which
 * ExperienceBars writes to its sliders. ShipLevelBonuses looks up the row of the ship's level and
 * adds the active event shares on top.
 */
#include "ship/levels.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/player.h"
#include "engine/ui_slider.h"

namespace game {
namespace {

// Nine thresholds separate ten levels. They must stay ascending, since the binary search in
// Reached relies on it.
constexpr std::array<int64_t, 9> kExperienceThresholds = {10000,   60000,    240000,   650000,  1500000,
                                                          4500000, 10000000, 20000000, 40000000};

constexpr std::array<int64_t, 23> kEliteThresholds = {
    120000,   250000,   500000,   1125000,  1800000,  3500000,   5175000,   6900000,   9000000,   14250000,  20250000, 28500000,
    37500000, 46500000, 56000000, 66000000, 76500000, 92000000, 110000000, 130000000, 200000000, 280000000, 400000000};


// upper_bound finds the first threshold strictly greater than the points, so its index equals the
// number of thresholds at or below them. With 60000 experience points the first greater entry is
// 240000 at index 2, giving 2. The result runs from 0 to N.
template <class T, std::size_t N>
int Reached(const std::array<T, N>& thresholds, T points) {
  return static_cast<int>(std::upper_bound(thresholds.begin(), thresholds.end(), points) - thresholds.begin());
}

struct BonusRow {
  int32_t id;
  ShipLevelBonus bonus;
};

// Rows are matched by id, so their order does not matter, but an id must not appear twice because
// the first match wins. Id 8888 repeats the values of 21, and a change to one does not reach the
// other.
constexpr BonusRow kBonuses[] = {
    {1, {0, 5, 10000, 2.5f, 0}},          {2, {0, 10, 20000, 5.0f, 0}},         {3, {0, 15, 30000, 7.5f, 0}},
    {4, {25, 40, 55000, 15.0f, 0}},       {5, {50, 42, 57500, 15.2f, 0}},       {6, {75, 44, 60000, 15.4f, 0}},
    {7, {100, 46, 62500, 15.6f, 0}},      {8, {125, 48, 65000, 15.8f, 0}},      {9, {150, 50, 67500, 16.0f, 0}},
    {10, {175, 52, 70000, 16.2f, 0}},     {11, {200, 54, 72500, 16.4f, 0}},     {12, {225, 56, 75000, 16.6f, 0}},
    {13, {250, 58, 77500, 16.8f, 0}},     {14, {275, 60, 80000, 17.0f, 0}},     {15, {300, 62, 82500, 17.2f, 0}},
    {16, {325, 65, 85000, 17.4f, 0}},     {17, {350, 68, 87500, 17.6f, 0}},     {18, {375, 71, 90000, 17.8f, 0.02f}},
    {19, {400, 74, 92500, 18.0f, 0.02f}}, {20, {425, 77, 95000, 18.2f, 0.02f}}, {21, {450, 80, 97500, 18.4f, 0.04f}},
    {8888, {450, 80, 97500, 18.4f, 0.04f}}, {22, {475, 83, 100000, 18.6f, 0.04f}}, {23, {500, 86, 102500, 18.8f, 0.04f}},
    {24, {525, 89, 105000, 19.0f, 0.06f}}, {25, {550, 92, 107500, 19.2f, 0.06f}}, {26, {575, 95, 110000, 19.4f, 0.07f}},
    {27, {600, 98, 112500, 19.6f, 0.09f}}, {9999, {2500, 250000, 500000, 250.0f, 0.06f}},
};

}  // namespace

int KullaniciLevelHesapla(int64_t tecrubepuani) { return 1 + Reached(kExperienceThresholds, tecrubepuani); }

// Level n from 2 to 9 runs from threshold n - 2 to n - 1: level 5 takes indexes 3 and 4, so 650000
// to 1500000. The two early returns keep both indexes inside the table.
ExperienceBand LevelBandi(int level) {
  if (level >= 10) return {0, kExperienceThresholds.back()};
  if (level <= 1) return {0, kExperienceThresholds.front()};
  const auto at = static_cast<std::size_t>(level);
  return {kExperienceThresholds[at - 2], kExperienceThresholds[at - 1]};
}

int64_t LevelHesaplaDondur(int64_t tecrubepuani) { return LevelBandi(KullaniciLevelHesapla(tecrubepuani)).max; }

// Works from the points and not from LevelBandi, so the two differ at level 10: here 40000000
// points give 40000000, while the band's minimum is 0.
int64_t LevelHesaplaAltLimitDondur(int64_t tecrubepuani) {
  const int reached = Reached(kExperienceThresholds, tecrubepuani);
  return reached == 0 ? 0 : kExperienceThresholds[static_cast<std::size_t>(reached - 1)];
}

int ElitPuanProfilLeveliniHesapla(int64_t elitpuan) { return 1 + Reached(kEliteThresholds, elitpuan); }

std::span<const int64_t> EliteThresholds() { return kEliteThresholds; }

// Shifted by one so that rank 0 starts at the first threshold: 99 points reach none and give -1,
// 100 points give 0 and 600000 give 62.
int SavasPuanLeveliniHesapla(int32_t savaspuan) { return Reached(kWarRankThresholds, savaspuan) - 1; }

ShipLevelBonus ShipLevelBonusOf(int32_t hangiElitGemiKullaniyor) {
  for (const BonusRow& row : kBonuses) {
    if (row.id == hangiElitGemiKullaniyor) return row.bonus;
  }
  return {};
}

void ShipLevelBonuses::ElitPuanLeveliniHesapla(int) {
  const Player* ship = GetComponent<Player>();
  // Without a Player beside it the id is 0, which has no row, so the base bonuses become zero.
  const ShipLevelBonus bonus = ShipLevelBonusOf(ship ? ship->hangiElitGemiKullaniyor : 0);
  // The five fields are assigned before shares are added, so repeated calls give the same result
  // and do not pile up.
  elitPuanDefansBonus = bonus.defans;
  elitPuanTopYeriBonusu = bonus.topYeri;
  elitPuanCanBonus = bonus.can;
  elitPuanHizBonusu = bonus.hiz;
  elitPuanTopYuzdeHasar = bonus.topYuzdeHasar;
  // Added in single precision, in this order, as every client does.
  if (kurukafayuzde3hasar == 1) elitPuanTopYuzdeHasar += 0.02f;
  if (leoBonus == 1) elitPuanTopYuzdeHasar += 0.07f;
  if (virgoBonus == 1) elitPuanTopYuzdeHasar += 0.05f;
  if (dragonetkinligibonushasar == 1) elitPuanTopYuzdeHasar += 0.02f;
  if (oyuncugemi29varmi == 1) elitPuanTopYuzdeHasar += 0.02f;
}

void ExperienceBars::LevelHesapla(int gelenLevel) {
  const ExperienceBand band = LevelBandi(gelenLevel);
  engine::Slider* bars[] = {TecrubeSlider.get(), MobilTecrubeSlider.get(), ProfilTecrubePuaniSlider.get()};
  for (engine::Slider* bar : bars) {
    // The maximum is written before the minimum. Going from level 2 to 3 the bar passes through
    // 10000 to 240000, where the other order would briefly leave it empty at 60000 to 60000.
    if (bar) bar->SetMaxValue(static_cast<float>(band.max));
  }
  maxtecrubepuan = band.max;
  for (engine::Slider* bar : bars) {
    if (bar) bar->SetMinValue(static_cast<float>(band.min));
  }
}

void ExperienceBars::LevelHesaplaProfil(int64_t tecrubepuani) {
  const ExperienceBand band = LevelBandi(KullaniciLevelHesapla(tecrubepuani));
  // Only the profile bar is touched; maxtecrubepuan and the other two bars keep the player's own
  // level.
  if (!ProfilTecrubePuaniSlider) return;
  ProfilTecrubePuaniSlider->SetMaxValue(static_cast<float>(band.max));
  ProfilTecrubePuaniSlider->SetMinValue(static_cast<float>(band.min));
}

}  // namespace game
