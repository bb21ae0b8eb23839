#pragma once
// The dotted-number formatter that every amount on screen goes through.
// GameManager, DilSistemi, Player and the NPC classes all use this one.
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Puts "." between groups of three characters counted from the right:
// "1234567" gives "1.234.567"; fewer than four characters come back as they
// are, and a missing text comes back as " ". Characters are counted without
// being looked at, except that a leading "-" stays in front of the grouped
// rest ("-123456" gives "-123.456").
std::string GelenSayiyiNoktaliYapDondur(std::optional<std::string_view> numberStr);

}  // namespace game
