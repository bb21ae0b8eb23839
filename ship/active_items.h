#pragma once
// The active-items panel: the timed effects with the time each has left, the
// elite-point booster row and the crystal blessing's progress. The request
// and reply sit on every ship object under the wire class "Player"; the
// panel is a feature component of GameManager's object.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class Text;
}

namespace game {

class ActiveItemsCalls : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  void AktifItemleriCekSunucu();
  void AktifItemleriCekSunucuVeriDonus(const std::vector<std::string>& gonderilecekVeri,
                                       const std::vector<int32_t>& gelenKritalNimetiVerileri);
};

class ActiveItemsPanel : public engine::Component {
 public:
  // The booster works up to this many elite points.
  static constexpr int64_t kBoosterEliteLimit = 37500000;
  static constexpr int32_t kBlessingGoalBase = 41;

  // The panel's button.
  void AktifItemleriCek();
  void AktifItemleriCekMenuDuzenle(const std::vector<std::string>& gonderilecekVeri,
                                   const std::vector<int32_t>& gelenKritalNimetiVerileri);

  engine::Ref<engine::GameObject> aktifItemlerMenusu;
  std::vector<engine::Ref<engine::Text>> aktifItemlerKalanZaman;
  std::vector<engine::Ref<engine::Text>> aktifOzelItemlerKalanZaman;
  engine::Ref<engine::Text> aktifOzelItemlerKristalNimeti;
};

}  // namespace game
