#pragma once
// The skill screen (fifteen skills of levels 0 to 10) and the talent tree
// (ten talents of five levels, paid with talent points). The requests and
// replies sit on every ship object under the wire class "Player"; the
// screens are feature components of GameManager's object. The server keeps
// every level, point and balance; the screens show them and the prices.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class SkillCalls : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Skills.
  void YetenekMenuGosterSQL();
  void YetenekGelistirmeArayuzSQL(int32_t gelenYetenekID);
  void YetenekGelistirSQL(int32_t yetenekID);
  void YetenekMenuGosterSQLVeriDonus(const std::vector<int32_t>& gelenYetenekSeviyeleri);
  void YetenekGelistirmeArayuzVeriDonus(int32_t gelenSeviye);
  void YetenekPuaniSatinAlSQLVeriDonus(int32_t sayi);

  // Talents.
  void YeniYetenekMenuGosterSQL();
  void YeniYetenekSatinAlmaArayuzSQL();
  void YeniYetenekSatinAlSQL();
  void YeniYetenekGelistirSQL(int32_t yetenekID);
  void YeniYetenekSifirlamaArayuzGetirSQL();
  void YeniYetenekSifirlaSQL();
  void YeniYetenekMenuGosterSQLVeriDonus(const std::vector<int32_t>& gelenYetenekSeviyeleri, int32_t gelenyetenekpuani);
  void YeniYetenekSatinAlmaArayuzVeriDonus(int32_t gelenSeviye, int64_t gelenaltin, int64_t gelenElmas,
                                           int32_t gelenkristal);
  void YeniYetenekSifirlamaArayuzGetirVeriDonus(int32_t sayi);
  void YeniYetenekSatinAlVeriDonus(int32_t sayi);
};

// The calls of the local ship; nothing before it exists.
SkillCalls* LocalSkillCalls();

inline constexpr int kSkills = 15;
inline constexpr int kSkillMaxLevel = 10;
// The next skill level's price: 25,000 per level reached, in 32-bit ints.
constexpr int32_t SkillPrice(int32_t level) { return 25000 * (level + 1); }

class SkillsScreen : public engine::Component {
 public:
  static SkillsScreen* Of();

  void YetenekleriGoster();
  void YetenekMenuDuzenle(const std::vector<int32_t>& gelenYetenekSeviyeleri);
  void YetenekGelistirmeArayuzGetir(int32_t id);
  void YetenekGelistirmeArayuzDuzenle(int32_t gelenSeviye);
  void YetenekleriGelistir();

  std::vector<engine::Ref<engine::Button>> skillTamamlamaButton;
  std::vector<engine::Ref<engine::Text>> skillTamamlamaYuzdeText;
  std::vector<engine::Ref<engine::Image>> skillTamamlamaYuzdeImage;
  int32_t yetenekid = -1;
  engine::Ref<engine::Text> gelistirilecekYetenekText;
  engine::Ref<engine::Text> gelistirilecekYetenekUcretText;
};

inline constexpr int kTalents = 10;
inline constexpr int kTalentMaxLevel = 5;
inline constexpr int kTalentPoints = 37;
inline constexpr int kResetCrystals = 100;

// What a talent tree shows of the levels and points bought.
struct TalentTotals {
  int32_t unspent = 0;
  std::string bought;
};
TalentTotals TalentPointTotals(const std::vector<int32_t>& levels, int32_t points);

class TalentsScreen : public engine::Component {
 public:
  static TalentsScreen* Of();

  void YeniYetenekleriGoster();
  void YeniYetenekMenuDuzenle(const std::vector<int32_t>& gelenYetenekSeviyeleri, int32_t gelenyetenekpuani);
  void YeniYetenekSatinAlmaArayuzGetir();
  void YeniYetenekSatinAlmaArayuzDuzenle(int32_t gelenSeviye, int64_t gelenaltin, int64_t gelenElmas,
                                         int32_t gelenkristal);
  void YeniYetenekSatinAl();
  void YeniYetenekGelistirmeArayuzGetir(int32_t id);
  void YeniYetenekleriGelistir();
  void YeniYetenekSifirlamaArayuzGetir();
  void YeniYetenekSifirlaMenuDuzenle(int32_t gelenkristal);
  void YeniYetenekSifirla();

  std::vector<engine::Ref<engine::Button>> YeniSkillTamamlamaButton;
  std::vector<engine::Ref<engine::Text>> YeniSkillTamamlamaYuzdeText;
  std::vector<engine::Ref<engine::Image>> YeniSkillTamamlamaYuzdeImage;
  // [0] question, [1] unspent points, [2] points bought, [3] to [5] the
  // point's gold, pearls and crystals, [6] the reset's crystals.
  std::vector<engine::Ref<engine::Text>> yeniYetenekTextler;
  int32_t yeniyetenekid = -1;
  // The next point's prices by the points bought so far; set by the scene.
  std::vector<int32_t> yetenekPuanForAltin, yetenekPuanForElmas, yetenekPuanForKristal;
};

}  // namespace game
