// The fleet log, the treasury deposits, the gift to a member, the
// leadership, description, picture, name, tag and tax.
#include <cmath>
#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "core/text_replace.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "engine/ui_input_field.h"
#include "engine/ui_slider.h"
#include "fleets/fleet_screen_parts.h"
#include "fleets/fleets.h"

namespace game {
namespace {

using fleet_parts::SetText;
using fleet_parts::At;
using fleet_parts::Whole;

constexpr int kPearlsDonated = 625;
constexpr int kGoldDonated = 328;
constexpr int kGoldGiven = 330;
constexpr int kTowerBuilt = 331;
constexpr int kNamesTooShort = 279;
constexpr int kFleetTax = 517;

// A missing field reads as an empty text, which Positive then turns into nothing.
std::string Typed(const engine::InputField* field) { return field ? field->text() : std::string(); }

// A whole number above 0, or nothing.
std::optional<int32_t> Positive(const std::string& text) {
  // Text that is not a number, zero and negative values all give the same empty result, so callers
  // need only one test before sending.
  const auto value = Whole(text);
  return value && *value > 0 ? value : std::nullopt;
}

}  // namespace

void FleetScreen::KlanDefterGoster() {
  if (ShipFleet* ship = Ship()) ship->KlanDefterGosterSql();
}

void FleetScreen::KlanDefterGosterMenuDuzenle(const std::vector<std::string>& kinds,
                                              const std::vector<std::string>& amounts,
                                              const std::vector<std::string>& actors,
                                              const std::vector<std::string>& targets,
                                              const std::vector<std::string>& times) {
  // Entry i goes to row i. Only the kinds array limits the loop; the other arrays may be shorter
  // and then give empty texts.
  for (size_t i = 0; i < kLogRows && i < kinds.size(); ++i) {
    const std::string& kind = kinds[i];
    const std::string actor = "<b>" + At(actors, i) + "</b>";
    const std::string amount = GelenSayiyiNoktaliYapDondur(At(amounts, i));
    const std::string when = " <color=yellow>" + At(times, i) + "</color>";
    std::string line;
    // The game's texts carry "(Player)" and "(1000)" as placeholders. For kind "1" with "Ann" and
    // "1000" they become the bold name and "1.000", followed by the time in yellow.
    if (kind == "1" || kind == "2") {
      line = ReplaceAll(ReplaceAll(ReadText(scene(), kind == "1" ? kPearlsDonated : kGoldDonated), "(Player)", actor),
                        "(1000)", amount) + when;
    } else if (kind == "3") {
      // This text has no use for the bold actor: both names are written in front of it, as in "Ann
      // --> Bob", and only the amount is replaced inside it.
      line = At(actors, i) + " --> " + At(targets, i) + " " + ReplaceAll(ReadText(scene(), kGoldGiven), "(1000)", amount) +
             when;
    } else if (kind == "5") {
      line = ReplaceAll(ReadText(scene(), kTowerBuilt), "(Player)", actor) + when;
    } else {
      // An unknown kind leaves its row with the text it had, and the entries after it do not move
      // up.
      continue;
    }
    SetText(klanSeyirDefteriText[i], line);
  }
}

void FleetScreen::KlanKasayaParaYatir(engine::InputField* amount) {
  // An amount that is not above 0 ends here without a message; the field keeps what was typed.
  const auto para = Positive(Typed(amount));
  if (ShipFleet* ship = Ship(); ship && para) ship->KlanKasayaParaYatirSql(*para);
}

void FleetScreen::KlanKasayaElmasYatir(engine::InputField* amount) {
  const auto elmas = Positive(Typed(amount));
  if (ShipFleet* ship = Ship(); ship && elmas) ship->KlanKasayaElmasYatirSql(*elmas);
}

// A gift of nothing or of a debt is no gift: the amount must be above 0 too.
void FleetScreen::KlanDostunaParaGonder() {
  const auto to = Positive(Typed(klanDostIDInputField.get()));
  const auto para = Positive(Typed(klanDostunaParaGonderInputField.get()));
  const Player* me = MyShip();
  // The sender's fleet id is read from the client's own player. Without a ship or with a fleet id
  // of 0 or less, no gift is sent.
  if (!to || !para || !me || me->oyuncununklanid.get() <= 0) return;
  if (ShipFleet* ship = Ship()) ship->KlanDostunaParaGonderSql(*to, *para);
}

void FleetScreen::KlanLiderlikAktar(engine::InputField* playerId) {
  const auto id = Positive(Typed(playerId));
  if (ShipFleet* ship = Ship(); ship && id) ship->KlanLiderlikAktar(*id);
}

void FleetScreen::KlanAciklamaKaydet() {
  // The description is sent as typed, an empty one included. Only a missing ship or field stops
  // it.
  if (ShipFleet* ship = Ship(); ship && KlanAciklama) ship->KlanAciklamaKaydetSql(KlanAciklama->text());
}

void FleetScreen::KlanResimGuncelle(int resimID) {
  if (ShipFleet* ship = Ship()) ship->KlanResimGuncelleSql(resimID);
}

void FleetScreen::KlanTagAdGuncelle() {
  const std::string name = Typed(FiloAdiGuncelleInputField.get());
  const std::string tag = Typed(FiloTagiGuncelleInputField.get());
  // A tag fits with exactly three characters, a name with three or more, counted as UTF-16 units
  // so that a letter of several bytes still counts once.
  const bool tagFits = engine::Utf16Length(tag) == 3;
  ShipFleet* ship = Ship();
  // Each part is judged alone, and an empty text goes in place of the one that does not fit. "Ten
  // Chars!" with "AB" sends the name and an empty tag, and the short tag brings no notice. Only
  // when neither fits is the player told.
  if (engine::Utf16Length(name) > 2) {
    if (ship) ship->KlanAdTagGuncelleSQL(name, tagFits ? tag : std::string());
  } else if (tagFits) {
    if (ship) ship->KlanAdTagGuncelleSQL(std::string(), tag);
  } else {
    // The notice also asks the server for the fleet state again, so this branch sends a request
    // too.
    KlanBildirimMenuDuzenle(kNamesTooShort);
  }
  // Both fields are emptied whatever happened above, even when there was no ship to send with. The
  // texts were copied at the start, so the request is not affected.
  if (FiloAdiGuncelleInputField) FiloAdiGuncelleInputField->SetText("");
  if (FiloTagiGuncelleInputField) FiloTagiGuncelleInputField->SetText("");
}

void FleetScreen::FiloVergiSliderVeriDegistikceYazdir() {
  if (!filoVergiSlider) return;
  // The slider can stand between whole numbers, so the label shows the floor: 7.9 is printed as 7.
  SetText(filoVergiSliderText, ReadText(scene(), kFleetTax) + ": " +
                                   std::to_string(static_cast<int>(std::floor(filoVergiSlider->value()))));
}

void FleetScreen::FiloVergiGuncelle() {
  // The cast drops the fraction, which for values from 0 up gives the same number the label shows.
  if (ShipFleet* ship = Ship(); ship && filoVergiSlider) ship->FiloVergiGuncelleSql(static_cast<int32_t>(filoVergiSlider->value()));
}

}  // namespace game
