/*
 * Asks the server for a player's profile and spreads the reply over text slots, an experience bar,
 * a ship picture and the achievement rows. The two request methods show nothing themselves; the
 * screen changes when ProfilMenuDuzenle gets the reply's values. ReadProfile has to accept those
 * values first, because the arrays are then read at fixed places. The strings go through a table
 * of slots and forms, the numbers are placed one by one, and each achievement is graded before its
 * row is coloured.
 */
#include "social/profile_screen.h"

#include <string_view>
#include <utility>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/strings.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "ship/levels.h"
#include "social/blacklist.h"
#include "social/social_calls.h"

namespace game {
namespace {

constexpr engine::Color kGold{1, 0.8431373f, 0, 1};
constexpr engine::Color kSilver{0.75f, 0.75f, 0.75f, 1};
constexpr engine::Color kBronze{0.8039216f, 0.4980392f, 0.1960784f, 1};
// The 16 achievement counts take slots 17 to 32, the last of the screen's 33.
constexpr int kFirstCountSlot = 17;
constexpr int kFurtherCountSlot = 15;
constexpr int kNumberSlot = 3;
// Counted in UTF-16 units and cut without rounding, so "0.1234567" becomes "0.123".
constexpr std::size_t kCut = 5;

enum class Form { AsSent, Dotted, Cut, PercentCut, Percent };

// The reply's strings in wire order: the slot each shows in and its form.
struct StringSlot {
  std::string Profile::*field;
  int slot;
  Form form;
};
// Slots 3 and 15 are absent here because their values come from the reply's number arrays.
constexpr StringSlot kStringSlots[] = {
    {&Profile::DonenKulad, 0, Form::AsSent},         {&Profile::DonenFilo, 1, Form::AsSent},
    {&Profile::DonenTecrube, 2, Form::Dotted},       {&Profile::DonenSaldiriGucu, 4, Form::Dotted},
    {&Profile::DonenVurusihtimali, 5, Form::PercentCut}, {&Profile::DonenMenzil, 6, Form::Cut},
    {&Profile::DonenSaldiriHizi, 7, Form::Cut},      {&Profile::DonenCan, 8, Form::Dotted},
    {&Profile::DonenHiz, 9, Form::AsSent},           {&Profile::DonenDefans, 10, Form::Dotted},
    {&Profile::DonenElitPuan, 11, Form::Dotted},     {&Profile::DonenSavasPuan, 12, Form::Dotted},
    {&Profile::DonenKritikOran, 13, Form::Percent},  {&Profile::DonenKritikHasar, 14, Form::PercentCut},
    {&Profile::DonenKayitTarihi, 16, Form::AsSent},
};

std::string Shown(const std::string& text, Form form) {
  switch (form) {
    case Form::AsSent: return text;
    case Form::Dotted: return GelenSayiyiNoktaliYapDondur(text);
    case Form::Cut: return engine::Utf16Substring(text, 0, kCut);
    case Form::PercentCut: return std::string("%").append(engine::Utf16Substring(text, 0, kCut));
    case Form::Percent: return std::string("%").append(text);
  }
  // Reached just for a value outside the enum; it gives the function a result on that path too.
  return text;
}

std::string Dotted(int32_t n) { return GelenSayiyiNoktaliYapDondur(engine::ToText(n)); }

}  // namespace

// Tested from gold down, since a count that reaches gold reaches the lower thresholds as well; the
// three must therefore rise from bronze to gold. With 100, 1000 and 10000, a count of 1000 is
// silver with goal 1000 and next 10000, while 99 has the bronze colour under the cover, goal 100
// and no next.
AchievementLook GradeAchievement(int32_t count, int32_t bronze, int32_t silver, int32_t gold) {
  if (count >= gold) return {kGold, false, gold, std::nullopt};
  if (count >= silver) return {kSilver, false, silver, gold};
  if (count >= bronze) return {kBronze, false, bronze, silver};
  return {kBronze, true, bronze, std::nullopt};
}

std::optional<Profile> ReadProfile(Profile profile) {
  // The screen reads 17 counts, the last at index 16, and the first further number. Longer arrays
  // pass and their extra values are not read.
  if (profile.donenBasariDizi.size() < static_cast<std::size_t>(ProfileScreen::kCounts) || profile.donenDizi.empty()) {
    engine::Log::Warning("ProfilDonenVeriSonucu: " + std::to_string(profile.donenBasariDizi.size()) +
                         " achievement counts and " + std::to_string(profile.donenDizi.size()) +
                         " further numbers, fewer than the profile shows; dropped");
    return std::nullopt;
  }
  return profile;
}

ProfileScreen* ProfileScreen::Of(const GameManager& gm) { return gm.GetComponent<ProfileScreen>(); }

void ProfileScreen::ProfilimiGoster() {
  const GameManager* gm = GetComponent<GameManager>();
  const Player* ship = gm ? gm->MyShip.get() : nullptr;
  SocialCalls* calls = LocalSocialCalls();
  if (ship && calls) calls->ProfilGoster(ship->oyuncununid.get());
}

void ProfileScreen::BaskasininProfiliniGoster() {
  const GameManager* gm = GetComponent<GameManager>();
  // Profilid is text, so it must yield a player id before anything is sent; otherwise the request
  // is dropped silently.
  const std::optional<int32_t> picked = gm ? PlayerIdOf(gm->Profilid) : std::nullopt;
  SocialCalls* calls = LocalSocialCalls();
  if (picked && calls) calls->ProfilGoster(*picked);
}

// A slot that is out of range or has no label in the scene is skipped, so a scene with fewer
// labels still shows the rest.
void ProfileScreen::Slot(int slot, std::string text) {
  if (slot >= 0 && static_cast<std::size_t>(slot) < ProfilText.size() && ProfilText[static_cast<std::size_t>(slot)]) {
    ProfilText[static_cast<std::size_t>(slot)]->text = std::move(text);
  }
}

void ProfileScreen::ProfilMenuDuzenle(const Profile& profile) {
  for (const StringSlot& s : kStringSlots) Slot(s.slot, Shown(profile.*s.field, s.form));
  Slot(kNumberSlot, engine::ToText(profile.donenDizi.at(0)));
  // Index 16 is the one count after the achievements. Like the read above, at() throws on a short
  // array instead of reading past its end.
  Slot(kFurtherCountSlot, Dotted(profile.donenBasariDizi.at(kAchievements)));
  GameManager* gm = GetComponent<GameManager>();
  auto* bars = GetComponent<ExperienceBars>();
  // Parsed from the reply's own text, not from the dotted form in slot 2. If it is no number the
  // bar keeps its state, but the achievements and the picture are still updated.
  const std::optional<int64_t> experience = engine::ParseLong(profile.DonenTecrube);
  if (bars && experience) {
    bars->LevelHesaplaProfil(*experience);
    if (bars->ProfilTecrubePuaniSlider) bars->ProfilTecrubePuaniSlider->SetValue(static_cast<float>(*experience));
  } else if (!experience) {
    engine::Log::Warning("ProfilDonenVeriSonucu: experience \"" + profile.DonenTecrube +
                         "\" is no number; the profile bar keeps its state");
  }
  for (int k = 0; k < kAchievements; ++k) Achievement(k, profile.donenBasariDizi[static_cast<std::size_t>(k)]);
  const int32_t model = profile.donenGemiResim;
  // A model number without a picture leaves the previous profile's sprite in place.
  if (gm && ProfilGemiResmiImage && model >= 0 && static_cast<std::size_t>(model) < gm->GemiResimleri.size()) {
    ProfilGemiResmiImage->sprite = gm->GemiResimleri[static_cast<std::size_t>(model)];
  }
}

void ProfileScreen::Achievement(int k, int32_t count) {
  const auto at = static_cast<std::size_t>(k);
  Slot(kFirstCountSlot + k, Dotted(count));
  const AchievementLook look =
      GradeAchievement(count, profilBasarimMiktarDusuk[at], profilBasarimMiktarOrta[at], profilBasarimMiktar[at]);
  if (at < profilBasarilar.size()) engine::SetActive(profilBasarilar[at], look.covered);
  const GameManager* gm = GetComponent<GameManager>();
  if (DilSistemi* dil = gm ? gm->DilSistemiObje.get() : nullptr) {
    // The tooltip gets an empty next goal together with a false flag both at gold and below
    // bronze.
    dil->BasarimYenile(Dotted(look.goal), k, look.next ? Dotted(*look.next) : "", look.next.has_value());
  }
  // Each row owns two neighbouring images: row 0 has 0 and 1, row 3 has 6 and 7.
  for (std::size_t image : {2 * at, 2 * at + 1}) {
    if (image < profilBasarilarImage.size() && profilBasarilarImage[image]) profilBasarilarImage[image]->color = look.colour;
  }
}

void ProfileScreen::ProfilDonenPosta(const std::string& gelenEposta) {
  if (ProfilEposta) ProfilEposta->text = gelenEposta;
}

}  // namespace game
