/*
 * Turns a text of minutes into a localised duration. Both public functions return early on empty
 * text, parse the rest with 0 as the fallback and share DaysHoursMinutes; one of them puts the
 * waiting-time label in front.
 */
#include "core/duration_text.h"

#include "core/localisation.h"
#include "engine/number_text.h"

namespace game {
namespace {

constexpr int kWaitingTime = 191;
constexpr int kDay = 188;
constexpr int kHour = 189;
constexpr int kMinute = 190;

std::string DaysHoursMinutes(const DilSistemi& dil, int minutes) {
  std::string text;
  if (minutes >= 1440) text += engine::ToText(minutes / 1440) + " " + dil.ReadString(kDay) + " ";
  // The remainder after whole days gives the hours: 1505 % 1440 = 65, and 65 / 60 = 1. The minutes
  // are 1505 % 60 = 5.
  text += engine::ToText(minutes % 1440 / 60) + " " + dil.ReadString(kHour) + " ";
  text += engine::ToText(minutes % 60) + " " + dil.ReadString(kMinute);
  return text;
}

}  // namespace

std::string GelenZamaniGunSaatDakikaYap(const DilSistemi& dil, std::string_view gelenDeger) {
  if (gelenDeger.empty()) return "";
  const int minutes = engine::ParseInt(gelenDeger).value_or(0);
  return dil.ReadString(kWaitingTime) + " " + DaysHoursMinutes(dil, minutes);
}

std::string GelenZamaniGunSaatDakikaYapBeklemeSuresiz(const DilSistemi& dil, std::string_view gelenDeger) {
  if (gelenDeger.empty()) return "";
  return DaysHoursMinutes(dil, engine::ParseInt(gelenDeger).value_or(0));
}

}  // namespace game
