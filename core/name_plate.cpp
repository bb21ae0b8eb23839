/*
 * Builds the rich-text strings from plain values alone, touching no game object.
 */
#include "core/name_plate.h"

namespace game {
std::string FleetTaggedName(std::string_view klantagi, std::string_view oyuncuadi) {
  if (klantagi.empty()) return std::string(oyuncuadi);
  return "<color=yellow>[" + std::string(klantagi) + "]</color> " + std::string(oyuncuadi);
}

std::string NamePlateText(const NamePlateFacts& ship) {
  // Returns before anything else is built, so name, ranks and id stay hidden on this map even with
  // the id switched on.
  if (ship.harita == kTeamBattleMap) return ship.hangitakim ? "<color=blue>BLUE</color>" : "<color=red>RED</color>";
  const std::string idPart =
      ship.idGozukmelimiMod ? "\n<size=80%>ID:" + std::to_string(ship.oyuncununid) + "</size>" : "";
  const std::string name = FleetTaggedName(ship.klantagi, ship.oyuncuadi);
  const bool fleetRank = ship.rutbe != "-1";
  const bool warRank = ship.savasrutbe != "-1";
  if (!fleetRank && !warRank) return name + idPart;
  // One rank is enough to show both sprites, the absent one as a placeholder: ranks "-1" and "12"
  // give sprite 16 and savas12.
  const std::string rank = fleetRank ? std::string(ship.rutbe) : "16";
  const std::string war = warRank ? std::string(ship.savasrutbe) : "-1";
  return "<sprite=" + rank + "> " + name + " <sprite name=savas" + war + ">" + idPart;
}

std::string IdLineText(int oyuncununkemikguvertesi, int gemiOzelBirSeyYapti) {
  std::string line = oyuncununkemikguvertesi > 0 ? "<sprite name=kemik" + std::to_string(oyuncununkemikguvertesi) + ">" : "";
  // Codes 3, 6 and 9 carry the flag; 1 carries none. Without a bone deck the badge needs no line
  // breaks before it.
  if (HasPrimeFlag(gemiOzelBirSeyYapti, 3)) {
    if (oyuncununkemikguvertesi <= 0) {
      line = "<sprite name=savas63>";
    } else {
      line += "\n\n<sprite name=savas63>";
    }
  }
  return line;
}

}  // namespace game
