#pragma once
// The Divod-ori-Zuvur event's own pages: the home page with the player's
// damage against the goal and the reward claims, and the pirate-chest page
// with the chest count, the opening button and the list of what the latest
// openings gave. The server keeps the damage, the claims, the chests and
// what they give; the client draws its replies and pulls the wallet (and
// after a chest the hotbar amounts) again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class Scene;
class Slider;
class Text;
}  // namespace engine

namespace game {

class GameManager;

// A feature component of every ship object: the pages' requests and replies.
class ShipEventPages : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void SkullAndBonesAnaSayfaGosterSQL();
  void SkullAndBonesOdulAlSQL(int32_t gelenDeger);
  void SkullAndBonesKorsanSandigiSayfaGoster();
  void SkullAndBonesKorsanSandigiAcSQL();

  // Owner replies.
  void SkullAndBonesAnaSayfaGosterVeriDonus(bool donenVeri, int64_t gelenskullbonesoyuncuhasari);
  void SkullAndBonesOdulAlVeriDonus(int32_t donenVeri);
  void SkullAndBonesKorsanSandigiSayfaGosterVeriDonus(int32_t gelenskullbonesoyuncuhasari);
  void SkullAndBonesKorsanSandigiAcVeriDonus(int32_t deger1, int32_t deger2);

  // The server opens pirate chests; nothing on a client calls this.
  void KorsanSandiginiSunucudaAc(bool gemi84varmi, int katsayi, int acilanToplamSandik) {
    (void)gemi84varmi, (void)katsayi, (void)acilanToplamSandik;
  }
};

// The logbook line of reward code 1 or 2, or nothing for any other code.
std::optional<std::string> SkullBonesRewardLine(const engine::Scene& scene, int32_t code);
// The logbook line of one opened pirate chest: `amount` of the item named by
// TextId `item` (an id outside the text table is logged and left unnamed).
std::string PirateChestLine(const engine::Scene& scene, int32_t amount, int32_t item);

// The two pages, on GameManager's object. The home page's button is entry 0
// of the Divod-ori-Zuvur screen array, which the token shops hold.
class EventPages : public engine::Component {
 public:
  static constexpr int64_t kDamageGoal = 100000;
  static constexpr const char* kGoalText = " / 100.000";

  static EventPages* Of(const GameManager& gm);

  void SkullAndBonesAnaSayfaGoster();
  void SkullAndBonesAnaSayfaMenuDuzenle(bool donenVeri, int64_t gelenskullbonesoyuncuhasari);
  void SkullBonesOdulAl(int deger);
  void SkullAndBonesKorsanSandigiSayfaGoster();
  void SkullAndBonesKorsanSandigiSayfaMenuDuzenle(int gelenkorsansandigi);
  void SkullAndBonesKorsanSandigiAc();
  // Puts the line on top of the openings list; the last line drops off.
  void SkullAndBonesKorsanSandigiAcDonus(const std::string& gelenText);

  // The server starts and ends the event and builds the team map's towers;
  // nothing on a client calls these.
  void SkullBonesEtkinlikBaslat() {}
  void SkullBonesEtkinlikBitir() {}
  void SkullBoneFiloKulesiBuilt(int gelenFiloKule, int gelenKuleKac) { (void)gelenFiloKule, (void)gelenKuleKac; }

  engine::Ref<engine::Text> skullbonesOyuncuHasarText;
  engine::Ref<engine::Slider> skullbonesOyuncuHasarSlider;
  engine::Ref<engine::Text> skullbonesKorsanSandigiText;
  // Label 0 holds the newest opening.
  std::vector<engine::Ref<engine::Text>> skullbonesKorsanSandigiVerilerText;

 private:
  ShipEventPages* Ship() const;
};

}  // namespace game
