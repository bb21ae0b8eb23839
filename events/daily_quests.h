#pragma once
// The daily quests and their tracker in the side menu. A quest of one of
// five kinds is taken for a map level; the server keeps which runs, its
// progress, each kind's minutes and the rewards, and the window shows what
// the latest info reply carries.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameManager;

// Refreshes the side menu's daily-quest tracker while it is shown.
void KenarMenuGunlukGorevlerAcikmiKontrol(GameManager& gm);

// A feature component of every ship object: the daily quests' requests and
// replies, and the quest state the latest info reply brought.
class ShipDailyQuests : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void GunlukGorevlerBilgiGosterSQL(int32_t gelenGorevID);
  void GunlukGorevBaslatSQL(int32_t gelenGorevID);
  void GunlukGorevVazgecSQL(int32_t gelenGorevID);

  // Owner replies.
  void GunlukGorevlerBilgiGosterDonenVeriSonucu(int32_t alinanGorevID, int32_t gelenGorevID, const std::string& gelenZaman,
                                                int32_t alinanGunlukGorevHaritaLevel, int32_t gelenoyuncuLeveli,
                                                int32_t gelengunlukgorevilerleme,
                                                const std::vector<int32_t>& gelenGorevlerSure);
  void GunlukGorevlerineEklemeYapDonenVeriSonucu(int32_t gelenXp, int32_t gelenAltin, int32_t gelenElmas);

  // The running kind, -1 for none; 0 until the first reply.
  int oyuncuhangigunlukgoreviyapiyor = 0;
  int oyuncugunlukgorevharitalevel = 0;
};

// The quest window, on GameManager's object.
class DailyQuests : public engine::Component {
 public:
  static constexpr int kKinds = 5;
  static constexpr int kMapLevels = 10;
  // A kind whose minutes are below this is closed for the rest.
  static constexpr int kOpenAfterMinutes = 1200;
  static constexpr std::array<int, kKinds> kTitles = {217, 218, 219, 215, 220};

  static DailyQuests* Of(const GameManager& gm);

  void GunlukGorevBilgiGoster(int gorevID);
  void GunlukGorevBilgiMenuDuzenle(int alinanGorevID, int gelenGorevID, const std::string& gelenZaman,
                                   int alinanGunlukGorevHaritaLevel, int gelenIlerlemeSeviyesi,
                                   const std::vector<int32_t>& gelenGorevlerSure);
  void GunlukGorevEylem();
  void GunlukGorevBaslat();
  void GunlukGorevVazgec();
  // The map level the local ship is on; 1 without a ship.
  int CurrentMapLevel() const;

  // Scene tables by kind: ten targets, one per map level, and thirty
  // rewards, experience, gold and pearls per map level
  // (gunlukGorev0MaxDeger .. gunlukGorev4MaxDeger, gunlukGorev0Oduller ..).
  std::array<std::vector<int>, kKinds> gunlukGorevMaxDeger;
  std::array<std::vector<int>, kKinds> gunlukGorevOduller;
  std::vector<engine::Sprite> gorevlerSprite;
  int secilenGorevID = -1;

  std::vector<engine::Ref<engine::GameObject>> solGorevButonlariNesne;
  std::vector<engine::Ref<engine::GameObject>> gorevBilgiNesne;
  std::vector<engine::Ref<engine::GameObject>> gorevBilgiOdullerNesne;
  engine::Ref<engine::GameObject> gorevBilgileriNesne;
  engine::Ref<engine::GameObject> gorevBaslatNesne;
  engine::Ref<engine::GameObject> gorevVazgecNesne;
  engine::Ref<engine::Text> gunlukGorevHaritaBilgisiText;

 private:
  ShipDailyQuests* Ship() const;
  void ShowKind(int kind, int level, int progress);
};

}  // namespace game
