#pragma once
// The settings screen's options: the controls, what each option shows or
// sets in the scene, the start that applies every stored option, and the
// change handlers the controls are bound to. A feature component on the
// GameManager object.
#include <array>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/templates.h"

namespace engine {
class AudioSource;
class Dropdown;
class GameObject;
class Image;
class Slider;
class SpriteRenderer;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class GameManager;

class OptionsScreen : public engine::Component {
 public:
  static constexpr int kSeaRenderers = 23;
  static constexpr int kMobileScaleObjects = 24;

  static OptionsScreen* Of(const GameManager& gm);

  // At start: every missing setting written, the login form filled, every
  // option applied, in the order the game applies them.
  void PlayerPrefsleriAyarla();
  void MobilArayuzScaleBuyut();
  void DenizGorunumuAyarla();
  // Snow on the winter maps while colour quality is on; called on every map
  // change.
  void HavaDurumunuKontrolEt(int gelenHarita);

  // Sliders.
  void SesSeviyesiSliderVeriDegistikceYazdir();
  void DenizSesSeviyesiSliderVeriDegistikceYazdir();
  void JoystcikSliderVeriDegistikceYazdir();
  void OyuncuAdiSliderVeriDegistikceYazdir();
  void GemiBoyutuSliderVeriDegistikceYazdir();
  void MiniMapBoyutuSliderVeriDegistikceYazdir();
  void MenuBoyutSliderVeriDegistikceYazdir();
  // Toggles.
  void ServerBoardAcKapat(engine::Toggle& toggle);
  void KordinatAcKapa(engine::Toggle& toggle);
  void GulleModAcKapa(engine::Toggle& toggle);
  void EfektModAcKapa(engine::Toggle& toggle);
  void GemiOzelEfektModAcKapa(engine::Toggle& toggle);
  void KristalNimetModAcKapa(engine::Toggle& toggle);
  void TekGulleModAcKapa(engine::Toggle& toggle);
  void SisModAcKapa(engine::Toggle& toggle);
  void IDGozukmelimiModAcKapa(engine::Toggle& toggle);
  void GemiSohbetAcKapa(engine::Toggle& toggle);
  void OtomatikSaldiriModAcKapa(engine::Toggle& toggle);
  void OtomatikRoketModAcKapa(engine::Toggle& toggle);
  void FpsGosterModAcKapa(engine::Toggle& toggle);
  void DalgaEfektModAcKapa(engine::Toggle& toggle);
  void MaviDenizModAcKapa(engine::Toggle& toggle);
  void MiniMapModAcKapa(engine::Toggle& toggle);
  void RenkKalitesiModAcKapa(engine::Toggle& toggle);
  // The lock button of the PC hotbar.
  void BilgisayarMenuKilitAcKapat();
  // The sea-quality drop-down.
  void SetDenizQuality();

  // Sliders and the texts that show their values.
  engine::Ref<engine::Slider> sesSeviyesiSlider, denizSesSeviyesiSlider, joystickSlider, oyuncuAdiSlider,
      gemiBoyutuSlider, miniMapBoyutuSlider, menuBoyutSlider;
  engine::Ref<engine::Text> sesSeviyesiSliderText, denizSesSeviyesiSliderText, joystickSliderText,
      oyuncuAdiSliderText, gemiBoyutuSliderText, miniMapBoyutuSliderText, menuBoyutSliderText, menuBoyutText;
  engine::Ref<engine::AudioSource> denizSesi;

  engine::Ref<engine::Toggle> koordinatToggle, serverBoardToggle, gulleToggle, efektToggle, kristalnimetToggle,
      tekGulleModToggle, gemiOzelEfektModToggle, otomatikSaldiriToggle, OtomatikRoketToggle, fpsgosterModToggle,
      dalgaEfektToggle, maviDenizToggle, miniMapToggle, renkkalitesiModToggle, idGozukmelimiToggle,
      gemiSohbetAcikmiToggle, sisToggle;
  engine::Ref<engine::Dropdown> qualitydropdown, seaQualityDropdown, fpsdropdown;

  // What the options show or hide.
  engine::Ref<engine::GameObject> olumChat, kilitliObje, kilitsizObje, altArayuzBoyutObje, postProcressObje;
  engine::Ref<engine::Image> otomatikGulleImage, otomatikGulleMobilImage, otomatikRoketImage,
      otomatikRoketMobilImage;
  std::vector<engine::Ref<engine::GameObject>> miniMapObjeler;
  std::vector<engine::Ref<engine::GameObject>> mobilArayuzScaleObjeler;

  // The sea: the world maps' renderers and the bonus rooms', and the sprites
  // they take.
  std::vector<engine::Ref<engine::SpriteRenderer>> denizGorseller;
  std::vector<engine::Ref<engine::SpriteRenderer>> bonusDenizGorseller;
  engine::Sprite ortaMaviDeniz, koyuMaviDeniz, acikYesilDeniz, acikMaviDeniz, kirmiziDeniz, koyuYesilDeniz;
  engine::Sprite lowOrtaMaviDeniz, lowKoyuMaviDeniz, lowAcikYesilDeniz, lowAcikMaviDeniz, lowKirmiziDeniz,
      lowKoyuYesilDeniz;

  engine::Template havaDurumuSnowObjesi;
  engine::Template dalgaEfektiObje;

  bool renkkalitesimod = false;

 private:
  GameManager& gm() const;
  void ApplyVolumes();
  void ApplyShipSizes();
  void ApplyMiniMapSizes();
  void ShowMiniMap(bool shown);
  void ShowAutoAttack(bool shown);
  void ShowAutoRocket(bool shown);
  void ShowFrameRate(bool shown);
  void ApplyColourQuality(bool on);
};

}  // namespace game
