#pragma once
// The material bag: four special items whose amounts the server keeps. The
// bag shows them, sells three in fixed quantities and uses two.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// A feature component of every ship object: the bag's requests and replies.
class ShipBag : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void CantaMalzemeleriGuncelleSQL();
  void CantadanMalzemeSatinAlSQL(int32_t gelenMalzeme, int32_t gelenmiktar);

  // Owner replies.
  void CantaMalzemeleriGuncelleVeriSonucu(const std::vector<std::string>& gelenMiktarlar);
  void CantadanMalzemeSatinAlVeriSonucu(bool sonuc);
};

// The bag screen, on GameManager's object.
class MaterialBag : public engine::Component {
 public:
  static constexpr int kItems = 4;

  void CantaMalzemeIDDegistir(int gelenID);
  void CantaSatinAlmaMenusunuAc(int gelenMiktar);
  void CantadanMalzemeSatinAl();
  void CantadanMalzemeAlDonus(bool sonuc);
  void CantaMalzemeleriGuncelle();
  void CantadanMalzemeYenile(const std::vector<std::string>& gelenMiktar);
  void CantaMalzemeKullan();

  std::vector<engine::Sprite> cantaMalzemeleri;
  int cantaMalzemeID = 0;
  engine::Ref<engine::Image> cantaMalzemeImage;
  engine::Ref<engine::Text> cantaMateryalText;
  engine::Ref<engine::Text> cantaMalzemeText;
  engine::Ref<engine::Image> cantaSatinAlMateryel;
  std::vector<engine::Ref<engine::GameObject>> cantaSatinAlmaButonlari;
  engine::Ref<engine::GameObject> cantaUseButon;
  engine::Ref<engine::GameObject> cantaSatinAlmaObje;
  engine::Ref<engine::Text> cantaSatinAlmaMenusuText;
  int cantaMalzemeMiktar = 0;
  engine::Ref<engine::GameObject> cantaSatinAlmaBilidirmObje;
  engine::Ref<engine::Text> cantaSatinAlmaBilidirmText;
  std::vector<engine::Ref<engine::Text>> cantaMalzemelerSayilarText;
  // The currency icons of the price.
  engine::Sprite altinSprite, elmasSprite;

 private:
  ShipBag* Ship() const;
};

}  // namespace game
