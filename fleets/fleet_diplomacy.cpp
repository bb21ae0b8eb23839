// Diplomacy: the ally and enemy lists, proposals by tag, the applications
// page and the ally list every client keeps; and the war page.
#include <string>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/maths.h"
#include "engine/transform.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "fleets/fleet_screen_parts.h"
#include "fleets/fleets.h"

namespace game {
namespace {

using fleet_parts::SetText;
using fleet_parts::IdOf;
using fleet_parts::SetId;
using fleet_parts::Whole;

// Some of the fleet screen's methods here pass a request on to the player's ShipFleet and do
// nothing when Ship() yields none; the others write values handed to them into labels, rows,
// sliders or the ally list. The two kinds meet in KlanDiplomasiEkleMenuDuzenle, which shows a
// proposal's result and then asks for the applications, and in OyuncularaDostDumanFiloEklendi,
// which has the ally list reloaded. WarShare turns two figures given as text into the percentage a
// war slider shows.
constexpr int kRequestSent = 277;
constexpr int kAlreadySent = 278;

}  // namespace

// Gives the own side's part of the total in whole percent, or nothing when either text is no
// number. For "5" and "3" it computes 5 / 8 * 100 = 62.5, which rounds half to even and gives 62.
std::optional<int> WarShare(std::string_view own, std::string_view enemy, bool whole) {
  const auto o = engine::ParseFloat(own);
  const auto e = engine::ParseFloat(enemy);
  if (!o || !e) return std::nullopt;
  bool positive = false;
  // Whole figures must parse as integers too, so "1.5" is refused here although it already passed
  // as a float.
  if (whole) {
    const auto oi = engine::ParseLong(own);
    const auto ei = engine::ParseLong(enemy);
    if (!oi || !ei) return std::nullopt;
    positive = *oi + *ei > 0;
  } else {
    positive = static_cast<double>(*o) + static_cast<double>(*e) > 0;
  }
  // A total of zero would divide by zero below, and a negative one has no sensible share, so both
  // count as an even split: "0" and "0" give 50, as do "-4" and "1".
  if (!positive) return 50;
  // Single precision, as every client computes it.
  const float share = *o / (*e + *o) * 100.0f;
  return engine::Mathf::RoundToInt(share);
}

void FleetScreen::KlanDiplomasiGoster() {
  if (ShipFleet* ship = Ship()) ship->KlanDiplomasiGosterSql();
}

void FleetScreen::KlanDiplomasiEkleCikar(int id) {
  if (ShipFleet* ship = Ship()) {
    ship->KlanDiplomasiEkleCikarSql(klanTagDiplamasiInputField ? klanTagDiplamasiInputField->text() : std::string(), id);
  }
}

void FleetScreen::KlanDiplomasiBasvurular() {
  if (ShipFleet* ship = Ship()) ship->KlanDiplomasiBasvurularSql();
}

// The id on the button was put there by KlanDiplomasiBasvurularMenuDuzenle, which stores -1 for
// one it could not parse; the check for id > 0 keeps such a row from sending anything.
void FleetScreen::KlanaDiplomasiKabulEt(engine::Button* button) {
  const int id = IdOf(button);
  if (ShipFleet* ship = Ship(); ship && id > 0) ship->KlanDiplomasiSadeceEkleSql(id);
}

void FleetScreen::KlanaDiplomasiIstekReddet(engine::Button* button) {
  const int id = IdOf(button);
  if (ShipFleet* ship = Ship(); ship && id > 0) ship->KlanDiplomasiSadeceReddetSql(id);
}

void FleetScreen::KlanSavasGoster() {
  if (ShipFleet* ship = Ship()) ship->KlanSavasGosterSql(filoSavasInputField ? filoSavasInputField->text() : std::string());
}

void FleetScreen::KlanDiplomasiGosterMenuDuzenle(const std::string& dost, const std::string& dusman) {
  SetText(klanDostText, dost);
  SetText(klanDusmanText, dusman);
}

// donenzaman is either one of two codes sent as text, replaced by the text read for that number,
// or a string such as "12:30" that is shown as it came.
void FleetScreen::KlanDiplomasiEkleMenuDuzenle(const std::string& donenzaman) {
  SetText(klanDiplomasiDonenZaman, donenzaman == "277"   ? ReadText(scene(), kRequestSent)
                                   : donenzaman == "278" ? ReadText(scene(), kAlreadySent)
                                                         : donenzaman);
  KlanDiplomasiBasvurular();
}

void FleetScreen::KlanDiplomasiBasvurularMenuDuzenle(int32_t n, const std::vector<std::string>& ids,
                                                     const std::vector<std::string>& names) {
  // Rows are hidden and emptied first, or a list shorter than the last one would leave old
  // applications standing. What is switched is the label's parent object, not the label.
  for (const auto& name : klanIstekAdText) {
    if (engine::Transform* row = name ? name->transform().parent() : nullptr) row->gameObject().SetActive(false);
    SetText(name, "");
  }
  // A negative n becomes 0 before the cast, since -1 as size_t would be huge and come out of the
  // minimum as kRows. The loop also ends with the shorter list.
  const size_t shown = std::min<size_t>(n < 0 ? 0 : static_cast<size_t>(n), kRows);
  for (size_t i = 0; i < shown && i < ids.size() && i < names.size(); ++i) {
    if (engine::Transform* row = klanIstekAdText[i] ? klanIstekAdText[i]->transform().parent() : nullptr) {
      row->gameObject().SetActive(true);
    }
    SetText(klanIstekAdText[i], names[i]);
    const int id = Whole(ids[i]).value_or(-1);
    SetId(klanDiplomasiIstekKabulButon[i], id);
    SetId(klanDiplomasiIstekReddetButon[i], id);
  }
}

void FleetScreen::KlanDiplomasiOyuncuyaEklemeMenuDuzenle(const std::vector<int32_t>& gelenDizi) {
  if (GameManager* g = gm()) g->SetAllies({gelenDizi.begin(), gelenDizi.end()});
}

// Ids of 0 or below are turned away first, so a player whose own fleet id is 0 never matches a
// broadcast of 0.
void FleetScreen::OyuncularaDostDumanFiloEklendi(int32_t Filoid) {
  Player* ship = MyShip();
  if (!ship || Filoid <= 0 || ship->oyuncununklanid.get() != Filoid) return;
  if (auto* requests = ship->GetComponent<SignInRequests>()) requests->KlanDiplomasiOyuncuyaEkleSql();
}

void FleetScreen::KlanSavasGosterMenuDuzenle(const WarFigures& own, const WarFigures& enemy, bool degerGeldimi) {
  for (const auto& text : klanSavasTextler) fleet_parts::ShowLabel(text, degerGeldimi);
  for (const auto& slider : klanSavasSliderlar) {
    if (slider) slider->gameObject().SetActive(degerGeldimi);
  }
  if (!degerGeldimi) return;
  // The order must match klanSavasTextler: the enemy's entry precedes the own one in each pair, so
  // index 0 is the enemy's tag and index 9 the own gold.
  const std::string texts[kWarTexts] = {enemy.tag,
                                        own.tag,
                                        GelenSayiyiNoktaliYapDondur(enemy.kills),
                                        GelenSayiyiNoktaliYapDondur(own.kills),
                                        enemy.members,
                                        own.members,
                                        enemy.islands,
                                        own.islands,
                                        GelenSayiyiNoktaliYapDondur(enemy.gold),
                                        GelenSayiyiNoktaliYapDondur(own.gold)};
  for (size_t i = 0; i < kWarTexts; ++i) SetText(klanSavasTextler[i], texts[i]);
  // The members refer into the two parameters, which outlive the array. Gold alone is not marked
  // whole, so "0.5" still yields a share.
  const struct {
    const std::string& own;
    const std::string& enemy;
    bool whole;
  } figures[kWarSliders] = {{own.kills, enemy.kills, true},
                            {own.members, enemy.members, true},
                            {own.islands, enemy.islands, true},
                            {own.gold, enemy.gold, false}};
  for (size_t i = 0; i < kWarSliders; ++i) {
    const auto share = WarShare(figures[i].own, figures[i].enemy, figures[i].whole);
    // One bad figure ends the loop: sliders before it have their new value, while this one and
    // those after it keep the old.
    if (!share) {
      engine::Log::Warning("Fleet war page: a figure is no number: \"" + figures[i].own + "\", \"" +
                           figures[i].enemy + "\".");
      return;
    }
    if (klanSavasSliderlar[i]) klanSavasSliderlar[i]->SetValue(static_cast<float>(*share));
  }
}

}  // namespace game
