#pragma once
// GameManager's map view: the map label, map picture, minimap camera and
// markers that follow the local ship's map, the centre-on-ship toggle and its
// button, and the zoom slider.
#include <cstdint>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Camera;
class GameObject;
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace game {

class KameraKontrol;
class Player;

class MapView : public engine::Component {
 public:
  static constexpr int kMinimapMarkers = 20;
  static constexpr float kMinimapSize = 1260;
  static constexpr float kBonusMinimapSize = 480;

  engine::Ref<engine::Camera> MiniMapKamera;
  engine::Ref<engine::Text> kordinatText;
  // 0-19 world maps 1-20, 20 the bonus rooms, 21 maps 51 and 52, 22 map 53.
  std::vector<engine::Texture> HaritaResimleri;
  engine::Ref<engine::RawImage> HaritaResimObjesiRawImage;
  // One marker per world map.
  std::vector<engine::Ref<engine::GameObject>> MiniMapGemiResmi;
  engine::Ref<engine::GameObject> ortalaButonMobil;
  engine::Ref<engine::Slider> KameraUzaklikSlider;
  engine::Ref<engine::GameObject> HaritaAlanCerceve;

  // Toggles between following the local ship and a free camera.
  void KamereOrtala();
  void OrtalamaTusuGorunurlugunuAyarla(bool gelenDeger);
  // Applies the zoom slider to the main camera and the view frame.
  void KameraUzaklikAyarla();
  // The map view of the local ship's new map.
  void KameraKonumAyarla(uint8_t oldvalue, uint8_t newvalue);

  // The main camera's controller, if the scene has one.
  KameraKontrol* CameraControl() const;
  // The camera follows the ship again: its target, the ship as its parent,
  // and the centre button hidden.
  void FollowShip(Player& ship);

 private:
  void Frame(float left, float right, float bottom, float top, float centreX, float centreY);
  void ShowPicture(int index);
  void HideMarkers();
};

}  // namespace game
