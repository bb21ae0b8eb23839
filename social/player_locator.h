#pragma once
// The player locator, on GameManager's object: the player types an id, the
// server answers whether that player is online, a location text and the
// map. When the located player is on the own map, a go-to button sails
// the own ship to the grid coordinate read out of the location text. The
// screen has two layouts, each with its own id field (GameManager's
// casusInputField and casusInputField2), search button, location label
// and go-to button; a result fills both.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

class GameManager;

class PlayerLocator : public engine::Component {
 public:
  static PlayerLocator* Of(const GameManager& gm);

  void CasusNeredeBul();
  void CasusNeredeBul2();
  void CasusMenuDuzenle(bool onlinemi, const std::string& nerede, int32_t gelenHaritaKonum);
  void CasusKonumaYolla();

  std::array<engine::Ref<engine::Text>, 2> casusNeredeText;
  std::array<engine::Ref<engine::GameObject>, 2> casusKonumaGitButon;
  std::string casusHarf = "AA";
  std::string casusSayi = "00";
  // The players each layout never asks for, set by the scene; the server
  // keeps its own list.
  int32_t casusKorunanId = 0;
  std::array<int32_t, 2> casusKorunanId2{};
  // The last online result's text was long enough to hold a coordinate.
  bool casusKonumOkundu = false;

 private:
  void Search(const engine::Ref<engine::InputField>& field, bool refused(const PlayerLocator&, int32_t));
};

// The world point of a grid coordinate read from a location text (column
// digits and row letters) on map `haritaKac`: the point inside the map's
// square plus the map's origin. Nothing when the column or the row is not
// one of the map's: there is no place to sail to.
struct LocatorPoint {
  int x = 0;
  int y = 0;
  bool operator==(const LocatorPoint&) const = default;
};
std::optional<LocatorPoint> LocatorTarget(std::string_view casusSayi, std::string_view casusHarf, int haritaKac);

}  // namespace game
