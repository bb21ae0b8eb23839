// The no-fleet side of the window: search, application and founding.
#include <algorithm>
#include <string>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/strings.h"
#include "engine/ui_input_field.h"
#include "fleets/fleet_screen_parts.h"
#include "fleets/fleets.h"

namespace game {
namespace {

using fleet_parts::SetText;
using fleet_parts::Whole;

constexpr int kNotFound = 275;
constexpr int kNamesTooShort = 279;
constexpr int kHour = 189;
constexpr int kMinute = 190;
constexpr int kMinutesADay = 1440;
// These replies to a founding are text ids. They also lie between 0 and 1439, so they must be told
// apart from a number of minutes before the range is tested.
constexpr int kFoundingTexts[] = {276, 280, 281, 282};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

std::string Typed(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

// Names and tags are counted in the characters the game counts, not bytes.
size_t Length(const std::string& text) { return engine::Utf16Length(text); }

}  // namespace

// Takes the minutes already passed and shows what is left of a day. For m = 277 the rest is 1440 -
// 277 = 1163, shown as 19 hours and 23 minutes. Both callers keep m between 0 and 1439, so the
// rest is never zero or negative.
std::string FleetScreen::WaitTime(int m) const {
  const int r = kMinutesADay - m;
  return std::to_string(r / 60) + " " + ReadText(scene(), kHour) + " " + std::to_string(r % 60) + " " +
         ReadText(scene(), kMinute);
}

void FleetScreen::KlanAra() {
  const auto id = Whole(Typed(KlanTagBulText));
  if (!id) return;
  if (ShipFleet* ship = Ship()) ship->KlanAraSql(*id);
}

void FleetScreen::KlanarasonucMenuDuzenle(const std::string& ad, const std::string& lider, int32_t id,
                                          int32_t donenveri) {
  if (donenveri == 0) {
    engine::SetActive(KlanBilgi, false);
    SetText(KlanBulBildiriText, ReadText(scene(), kNotFound));
    return;
  }
  engine::SetActive(KlanBilgi, true);
  SetText(KlanAdBulunduText, ad);
  SetText(KlanLiderBulunduText, lider);
  // KlanBasvur reads the fleet id back from this label, so it must hold the bare number and
  // nothing else.
  SetText(KlanIdBulunduText, std::to_string(id));
  SetText(KlanBulBildiriText, "");
  // Takes back the red that KlanBasvurMenuDuzenle leaves on this label.
  if (KlanBulBildiriText) KlanBulBildiriText->color = kWhite;
}

void FleetScreen::KlanBasvur() {
  const auto id = KlanIdBulunduText ? Whole(KlanIdBulunduText->text) : std::nullopt;
  if (!id || *id <= 0) return;
  if (ShipFleet* ship = Ship()) ship->KlanBasvurSql(*id);
}

void FleetScreen::KlanBasvurMenuDuzenle(int32_t donenveri, const std::string& yazi1) {
  // The reply's number is used directly as a text id. That text stands unless yazi1 brings a wait,
  // which then replaces it in the same red.
  SetText(KlanBulBildiriText, ReadText(scene(), donenveri));
  if (KlanBulBildiriText) KlanBulBildiriText->color = kRed;
  if (yazi1.empty()) return;
  // Text that is not a number counts as 0 minutes passed and shows the full 24 hours. From 1440
  // minutes on, or below 0, the reply's own text is kept.
  const int m = Whole(yazi1).value_or(0);
  if (m >= kMinutesADay || m < 0) return;
  SetText(KlanBulBildiriText, WaitTime(m));
}

void FleetScreen::KlanOlustur() {
  const std::string name = Typed(KlanAdInputText);
  const std::string tag = Typed(KlanTagText);
  // A name needs at least three characters and a tag exactly three. If either fails, nothing is
  // sent and one text serves both cases.
  if (Length(name) <= 2 || Length(tag) != 3) {
    SetText(KlanBildirimText, ReadText(scene(), kNamesTooShort));
    if (KlanBildirimText) KlanBildirimText->color = kWhite;
    return;
  }
  if (ShipFleet* ship = Ship()) ship->KlanOlusturSql(name, tag);
}

void FleetScreen::KlankurmadenemesisonucuMenuDuzenle(int32_t donenveri, bool klankuruldu) {
  if (std::ranges::find(kFoundingTexts, donenveri) != std::end(kFoundingTexts)) {
    SetText(KlanBildirimText, ReadText(scene(), donenveri));
    if (KlanBildirimText) KlanBildirimText->color = kRed;
  } else if (donenveri >= 0 && donenveri < kMinutesADay) {
    SetText(KlanBildirimText, WaitTime(donenveri));
  }
  // The window changes to its fleet side at once, without waiting for the state reply, and the
  // gold and pearls are asked for again.
  if (klankuruldu) {
    engine::SetActive(KlanYokObje, false);
    engine::SetActive(KlanVarObje, true);
    Player* ship = MyShip();
    if (auto* wallet = ship ? ship->GetComponent<SignInRequests>() : nullptr) wallet->AltinVeElmasimiziGuncelleSQL();
  }
  // The fleet state is requested after a refusal as well as after a success.
  KlaniVarmiKontrolEt();
}

}  // namespace game
