#pragma once
// The profile screen, on GameManager's object: one player's name, fleet,
// combat stats, points, registration date, ship picture and 16
// achievements graded bronze, silver or gold against the scene's
// thresholds. It shows what the server sends and keeps the last profile
// until the next.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameManager;

// The profile reply's values, in wire order.
struct Profile {
  std::string DonenKulad, DonenFilo, DonenTecrube, DonenSaldiriGucu, DonenVurusihtimali, DonenMenzil,
      DonenSaldiriHizi, DonenCan, DonenHiz, DonenDefans, DonenElitPuan, DonenSavasPuan, DonenKritikOran,
      DonenKritikHasar, DonenKayitTarihi;
  std::vector<int32_t> donenBasariDizi;  // 16 achievement counts and one further count
  int32_t donenGemiResim = 0;
  std::vector<int32_t> donenDizi;
};

// How an achievement row shows a count: its colour, whether the cover
// still hides it (below bronze), the goal its tooltip names and the next
// goal, below gold.
struct AchievementLook {
  engine::Color colour;
  bool covered = true;
  int32_t goal = 0;
  std::optional<int32_t> next;
};
AchievementLook GradeAchievement(int32_t count, int32_t bronze, int32_t silver, int32_t gold);

class ProfileScreen : public engine::Component {
 public:
  static constexpr int kAchievements = 16;
  static constexpr int kSlots = 33;
  static constexpr int kCounts = kAchievements + 1;

  static ProfileScreen* Of(const GameManager& gm);

  void ProfilimiGoster();
  void BaskasininProfiliniGoster();
  void ProfilMenuDuzenle(const Profile& profile);
  void ProfilDonenPosta(const std::string& gelenEposta);

  // Scene objects and values.
  std::vector<engine::Ref<engine::Text>> ProfilText;
  engine::Ref<engine::Text> ProfilEposta;
  engine::Ref<engine::Image> ProfilGemiResmiImage;
  std::vector<engine::Ref<engine::GameObject>> profilBasarilar;
  std::vector<engine::Ref<engine::Image>> profilBasarilarImage;
  std::array<int32_t, kAchievements> profilBasarimMiktarDusuk{};
  std::array<int32_t, kAchievements> profilBasarimMiktarOrta{};
  std::array<int32_t, kAchievements> profilBasarimMiktar{};

 private:
  void Slot(int slot, std::string text);
  void Achievement(int k, int32_t count);
};

// The profile reply's values, or nothing when its arrays are too short for
// the screen (logged).
std::optional<Profile> ReadProfile(Profile profile);

}  // namespace game
