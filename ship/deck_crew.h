#pragma once
// The bone deck (levels 0 to 16) and the five crew members hired once each.
// The requests and replies sit on every ship object under the wire class
// "Player"; the screen is a feature component of GameManager's object. The
// server keeps the level and the crew and charges the price; the screen
// shows the level, the next level's price and gain, and who is hired.
#include <cstdint>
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

class ShipDeck : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  void GuverteSistemiBilgiGosterSQL();
  void GuverteSistemiGelistirSQL();
  void YeniKorsanGelistirSQL(int32_t gelenID);
  void GuverteSistemiBilgiGosterDonenVeriSonucu(int32_t gelenoyuncununkemikguvertesi,
                                                const std::vector<int32_t>& gelenyeniKorsanlar);
  void GelistirmeMenusunuGelistirSQLVeriDonus(int32_t sayi);
  void YeniKorsanGelistirSQLVeriDonus(int32_t sayi);

  // The slots this ship's synchronised deck level adds for an item kind:
  // 0 cannons, 1 masts, 2 sails; 0 for any other kind.
  int GetGuverteAlan(int HangiEsya) const;

 private:
  void AfterNotice(int32_t sayi, const char* reply);
};

inline constexpr int kCrew = 5;

class DeckScreen : public engine::Component {
 public:
  static DeckScreen* Of();

  void GuverteSisteminiGoster();
  void GuverteSisteminiBilgiMenuDuzenle(int32_t gelengelenoyuncununkemikguvertesi,
                                        const std::vector<int32_t>& gelenyeniKorsanlar);
  void GuverteSisteminiGelistir();
  void YeniKorsanGelistir(int32_t id);

  // [0] level, [1] next price, [2] next gain, [3] to [7] the crew.
  std::vector<engine::Ref<engine::Text>> guverteSistemiTextler;
  // [0] upgrade button, [1] the price's currency icon, [2i + 2] and
  // [2i + 3] crew member i's hire objects.
  std::vector<engine::Ref<engine::GameObject>> guverteSistemiObjeler;
  engine::Sprite altinSprite, elmasSprite;
};

}  // namespace game
