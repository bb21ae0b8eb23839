#pragma once
// Waiting times and durations, given in minutes, as days, hours and minutes
// in the current language.
#include <string>
#include <string_view>

namespace game {

class DilSistemi;

// "Waiting Time: 1 Day 1 Hour 5 Minute" for "1505"; the day part only from
// one day on. The empty text gives the empty text; a text that is not a
// whole number counts as 0 minutes.
std::string GelenZamaniGunSaatDakikaYap(const DilSistemi& dil, std::string_view gelenDeger);
// The same without the "Waiting Time:" prefix.
std::string GelenZamaniGunSaatDakikaYapBeklemeSuresiz(const DilSistemi& dil, std::string_view gelenDeger);

}  // namespace game
