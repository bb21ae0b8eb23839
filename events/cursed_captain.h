#pragma once
// The cursed captain: the player hands chests over in batches and the server
// pays rewards of several kinds, which the screen reveals slot by slot.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "net/remote_calls.h"

namespace engine {
class AudioSource;
class Dropdown;
class Image;
class Text;
}  // namespace engine

namespace game {

// The batch sizes the drop-down offers, in its order.
inline constexpr int kCursedCaptainBatches[] = {1, 5, 25, 100, 1000, 10000};
// The batch sent for a drop-down value; 1 for any value outside the list.
int CursedCaptainBatch(int dropdownValue);

// A feature component of every ship object: the screen's requests and replies.
class ShipCursedCaptain : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  void LanetliKaptanaSandikSayiCekSQL();
  void LanetliKaptanaSandikVerSQL(int32_t gelenAcilacakMiktar);

  // The chest count as decimal text.
  void LanetliKaptanaSandikSayiCekSunucuVeriDonus(std::string gonderilecekVeri);
  // The count after the exchange and the amount of each reward kind.
  void LanetliKaptanaSandikVerSunucuVeriDonus(int32_t gelenSandikMiktari, std::vector<int32_t> gonderilecekVeriler);
};

// The screen, on GameManager's object.
class CursedCaptain : public engine::Component {
 public:
  static constexpr float kRevealStep = 0.1f;
  static constexpr float kTurnTime = 0.5f;
  static constexpr float kTurnFrom = 90;

  void LanetliKaptanMiktarCek();
  void LanetliKaptanArayuzDuzenle(const std::string& gelenSandikSayisi);
  void LanetliKaptanaSandikVer();
  void LanetliKaptanaSandikMenusuDuzenle(const std::string& gelenSandikSayisi, std::vector<int32_t> gelenVeriler);
  engine::Routine AcVeDondurSandiklar(std::vector<int32_t> gelenVeriler);
  void PlaySandikAcmaSesi();

  engine::Ref<engine::Text> bizdekiSandikSayisiText;
  engine::Ref<engine::Dropdown> kacSandikAcilacakDropDown;
  std::vector<engine::Ref<engine::Image>> sandiklarObje;
  std::vector<engine::Ref<engine::Text>> sandiktanCikanMiktarlarText;
  std::vector<engine::Sprite> krakenSandikSprite;
  engine::AudioClip sandikAcmaSesi;
  engine::Ref<engine::AudioSource> sandikSescalar;

 private:
  // Turns a slot from edge-on to facing front, one step a frame.
  engine::Routine SlotTurn(engine::Ref<engine::Image> slot);
};

}  // namespace game
