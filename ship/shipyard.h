#pragma once
// The shipyard, the ship-level tab and the appearance tab. The requests and
// replies sit on every ship object under the wire class "Player"; the
// screens are feature components of GameManager's object. Every screen
// shows what the server replies: ownership, prices and the ship in use are
// the server's.
#include <cstdint>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

class EquipmentItem;

class ShipyardCalls : public engine::Component {
 public:
  ShipyardCalls();
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests.
  void TersaneAcSQL();
  void TersaneSatinAlSQL(int32_t id);
  void EnvanterTersaneAcSQL();
  void GemiSeviyesiniDegistirSQL(int32_t gelenID);
  void EnvanterGorunumAcSQL();
  void GemiGorunumDegistirSQL(int32_t gelenID);

  // Owner replies.
  void TersaneAcVeriDonus(int32_t gelenelitgemiseviyesi);
  void TersaneSatinAlVeriDonus();
  void EnvanterTersaneAcVeriSonucu(int64_t gelenoyuncuelitpuan, int32_t gelenelitgemiseviyesi,
                                   int32_t donenHangiElitGemiKullaniyor);
  void GemiSeviyesiniDegistirVeriDonus(int32_t donenhangiElitGemiyiKullaniyor);
  void EnvanterGorunumAcVeriSonucu(int64_t gelenoyuncuelitpuan, int32_t gelenelitgemiseviyesi,
                                   const std::vector<int32_t>& gelenozelgemiler);
  void GemiGorunumDegistirVeriDonus();

  // Runs the health handler again so the bars take the new maximum.
  void CaniGecGuncelle();
};

// One row of the ship-level tab.
struct ShipLevelRowObjects {
  engine::Ref<engine::GameObject> row;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::GameObject> select;
  std::vector<engine::Ref<engine::Image>> frames;
  engine::Ref<EquipmentItem> item;
};

class ShipyardScreen : public engine::Component {
 public:
  static ShipyardScreen* Of();

  // The shipyard.
  void TersaneAc();
  void TersaneAcMenuDuzenle(int32_t gelenelitgemiseviyesi);
  void TersaneSatinAlmaMenusunuAc(int32_t gelenTextID);
  void TersaneAl();

  // The ship-level tab (shipyard_tab.cpp).
  void EnvanterTersaneAc();
  void EnvanterTersaneMenuDuzenle(int gelenElitLevel, int32_t gelenelitgemiseviyesi,
                                  int32_t donenHangiElitGemiKullaniyor);
  void GemiSeviyesiniDegistir(int32_t gelenID);

  std::vector<engine::Ref<engine::GameObject>> tersaneSatinAlmaYeriObje;
  engine::Ref<engine::GameObject> tersaneSatinAlmaObje;
  engine::Ref<engine::Text> tersaneSatinAlmaMenusuText;
  int32_t tersaneEsyaID = 0;

  std::vector<ShipLevelRowObjects> envanterTersaneObjeler;
  engine::Ref<engine::Text> envanterTersaneElitPuanSuanText;
  engine::Ref<engine::Text> envanterTersaneElitPuanSonrakiText;
  engine::Ref<engine::Slider> envanterTersaneElitBarObje;
  engine::Ref<engine::Image> envanterTersaneElitGemiSuan;
  engine::Ref<engine::Image> envanterTersaneElitGemiSonraki;
  // The rows' grandparent, whose height follows the row count.
  engine::Ref<engine::RectTransform> envanterTersaneContent;
  // Ascending elite-point thresholds, set by the scene.
  std::vector<int64_t> Gemielitpuanlar;

 private:
  void FillRow(std::size_t at, int32_t shipLevelId);
  void Progress(int gelenElitLevel);
};

// One picture button of the appearance tab.
struct AppearanceButton {
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::Image> picture;
  engine::Ref<engine::Image> frame;
};

class AppearanceScreen : public engine::Component {
 public:
  static AppearanceScreen* Of();

  void EnvanterGorunumAc();
  void EnvanterGorunumMenuDuzenle(int gelenElitLevel, int32_t gelenelitgemiseviyesi,
                                  const std::vector<int32_t>& gelenozelgemiler);
  void GemiGorunumDegistir(int32_t gelenID);

  std::vector<AppearanceButton> envanterGorunumObjeler;
  engine::Ref<engine::RectTransform> envanterGorunumContent;

 private:
  bool Place(std::size_t at, int model);
};

// The calls of the local ship; nothing before it exists.
ShipyardCalls* LocalShipyardCalls();

// GameManager's picture of a ship model; nothing outside the pictures.
const engine::Sprite* ShipPicture(int model);

// Grey for a row or button that can be chosen, green for the one in use.
void MarkChoosable(engine::GameObject& button, const std::vector<engine::Image*>& frames, bool inUse);

}  // namespace game
