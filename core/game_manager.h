#pragma once
// The game-wide controller: one networked scene object from launch to quit,
// reached everywhere through GameManager::gm. It holds what several
// subsystems share (the local ship, the target, the scene's screens and
// sprite tables, the mode flags, key bindings and skill cooldowns), its
// start-up and its per-frame loop. Each feature's own screens, fields and
// replies live in a feature component on the same object.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/key_codes.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/templates.h"
#include "net/remote_calls.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class InputField;
class Label;
class RectTransform;
class Slider;
class Text;
class Tilemap;
}  // namespace engine

namespace game {

class DilSistemi;
class Player;

class GameManager : public net::NetworkBehaviour {
 public:
  static constexpr int kSkillSlots = 8;
  static constexpr int kHotbarKeys = 10;
  static constexpr int kRepairSlot = 5;

  // The one controller; set at creation, null once it is destroyed.
  static inline engine::Ref<GameManager> gm;

  GameManager();

  std::string_view WireClass() const override { return "GameManager"; }
  static void RegisterCalls(net::RemoteCalls calls);

  void Awake() override;
  void Start() override;
  void Update() override;

  // Target selection.
  void TrySelect();
  static bool IsValidTag(std::string_view tag);
  void SelectShip(engine::GameObject* ship);
  bool IsPointerOverUIObject() const;

  // The mobile HUD.
  void GemimizDegisti(int gelenYeniGemi);
  void MobilMenuAcilanBarKonumSifirla(engine::RectTransform* konum);

  // Shared helpers of every feature.
  void SonOLayYazdir(std::string_view yazilacakolay);
  std::string GelenZamaniGunSaatDakikaYap(std::string_view gelenDeger) const;
  std::string GelenZamaniGunSaatDakikaYapBeklemeSuresiz(std::string_view gelenDeger) const;

  // The local ship and the target.
  engine::Ref<Player> MyShip;
  engine::Ref<engine::GameObject> hedefgemi;
  engine::Ref<engine::GameObject> eskihedefgemi;
  std::vector<engine::Ref<engine::GameObject>> hitShips;

  static constexpr int kVersion = 14;
  int Version = kVersion;
  int HaritaKac = 1;
  float oyuncununmenzili = 100;

  // Skill cooldown slots: 0 heal, 1 speed stone, 2 rocket, 3 cannon, 4 help
  // call, 5 repair, 6 unstoppable, 7 Elmo's fire.
  std::array<float, kSkillSlots> skillCollDownTime{};
  std::array<bool, kSkillSlots> isSkillCollDown{};
  std::array<engine::Ref<engine::Image>, kSkillSlots> skillCoolDownImage;
  std::array<int, kHotbarKeys> hotbarneyapacakkeykod{};

  // Mode flags (settings).
  bool otomatikSaldiriMod = false;
  bool OtomatikRoketMod = false;
  bool efektMod = true;
  bool gulleMod = false;
  bool tekGulleMod = false;
  bool gemiSohbetAcikmiMod = true;
  bool fpsgosterMod = false;
  bool idGozukmelimiMod = false;
  bool gemiozelefektMod = true;
  bool kristalnimetmod = true;
  bool dalgaEfektiModu = true;
  bool GemiHareketEtsin = true;

  // Key bindings.
  std::array<engine::KeyCode, kHotbarKeys> hotbarkeykod = {
      engine::KeyCode::Alpha0, engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3,
      engine::KeyCode::Alpha4, engine::KeyCode::Alpha5, engine::KeyCode::Alpha6, engine::KeyCode::Alpha7,
      engine::KeyCode::Alpha8, engine::KeyCode::Alpha9};
  engine::KeyCode saldirkeykodu = engine::KeyCode::Q;
  engine::KeyCode saldirdurdurkeykod = engine::KeyCode::E;
  engine::KeyCode gemiyekilitlenkeykod = engine::KeyCode::Space;
  engine::KeyCode haritaatlakeykod = engine::KeyCode::V;
  engine::KeyCode tamirkeykod = engine::KeyCode::R;
  engine::KeyCode hareketWkeykodu = engine::KeyCode::W;
  engine::KeyCode hareketSkeykodu = engine::KeyCode::S;
  engine::KeyCode hareketAkeykodu = engine::KeyCode::A;
  engine::KeyCode hareketDkeykodu = engine::KeyCode::D;
  engine::KeyCode stacktusukeykod = engine::KeyCode::LeftControl;
  int istenentusid = -1;

  // Logout countdown and the quit panel.
  engine::Ref<engine::GameObject> oyunuKapatArayuzObje;
  bool oyundancikmaistegigonderildi = false;
  float oyundancikmatime = 0;
  float oyundancikmakalansure = 0;
  engine::Ref<engine::Text> OyundanCikmaSayacText;

  // Assistant captain.
  // Its screen, target groups and decision loop are sailing/'s
  // AssistantCaptain.
  bool yardimciKaptanAktifmi = false;

  bool EkranKaydirmali = false;

  // The chest templates, which the server's spawners make.
  engine::Template Chest;
  engine::Template etkinlikChest;
  engine::Template xmasEtkinlikChest;
  engine::Template fortuneChest;
  engine::Template korsanSandik;

  engine::Ref<DilSistemi> DilSistemiObje;
  engine::Ref<engine::Camera> maincamera;
  engine::Ref<engine::GameObject> Chat;
  std::shared_ptr<engine::Tilemap> tilemap;

  // Frame-rate and latency display. `time` hides Component::time(), so the
  // controller's own code reads the clock through scene().time().
  engine::Ref<engine::Text> Fpstext;
  engine::Ref<engine::Text> msText;
  int framecount = 0;
  float time = 0;

  // Target side panel.
  engine::Ref<engine::GameObject> Saldirdigimizkisiyanbilgigameobject;
  engine::Ref<engine::Slider> Saldirdigimizkisislider;
  engine::Ref<engine::Text> Saldirdigimizkisican;
  engine::Ref<engine::Label> Saldirdigimizkisiad;
  engine::Ref<engine::Image> SaldirdigimizkisiAvatar;
  float saldirdigimizArayuzYenilemeZamani = 0;

  // Avatars and ship pictures, by the index each table names.
  std::vector<engine::Sprite> GemiResimleri;
  std::vector<engine::Sprite> standartNpcResimler;
  std::vector<engine::Sprite> bossNpcResimler;
  std::vector<engine::Sprite> canavarResimler;
  std::vector<engine::Sprite> xmasEventNpcResimler;
  std::vector<engine::Sprite> ozelNpcResimler;

  // Player ship pictures by model * 4 + heading, normal and damaged; the
  // model effects and the speed-stone effect.
  std::vector<engine::Sprite> oyuncuGemiSprites;
  std::vector<engine::Sprite> oyuncuGemiSpritesKirik;
  std::vector<engine::Template> ozelGemiEfektleri;
  engine::Template HizEfektiPrefab;
  // Account names whose ships other players neither see nor can click.
  std::vector<std::string> hiddenShipNames = {"kkkkkk"};

  // Allied fleet ids; the ally reply replaces them whole through SetAllies,
  // so that the name plates follow.
  std::vector<int> dostKlanIdler;
  void SetAllies(std::vector<int> ids);
  // Redraws the fleet colours of every other player's ship against the local
  // ship's fleet and the allies.
  void RecolourFleetPlates();
  // Blacklisted player ids; the chat drops their lines.
  std::vector<int32_t> karaListediOyuncular;

  // Screens of the scene.
  std::vector<engine::Ref<engine::GameObject>> MobilUilar;
  engine::Ref<engine::GameObject> SettingsMenuObje;
  engine::Ref<engine::Image> mobilOyuncuGemiResmi;
  engine::Ref<engine::GameObject> logincanvas;
  engine::Ref<engine::GameObject> oyunicicanvas;
  engine::Ref<engine::GameObject> menuSatinAlmaBilidirmObje;
  engine::Ref<engine::Text> menuSatinAlmaBilidirmText;
  std::vector<engine::Ref<engine::GameObject>> ArayuzKapanacakObjeler;
  std::vector<engine::Ref<engine::GameObject>> anaMenuKapanacakObjeler;
  engine::Ref<engine::GameObject> botKontrolArayuzObje;
  engine::Ref<engine::Text> botKontrolText;
  std::vector<engine::Ref<engine::GameObject>> yetkiliButonlar;
  engine::Ref<engine::GameObject> KordinatArayuzObje;
  engine::Ref<engine::InputField> kordinatHarfInputText;
  engine::Ref<engine::InputField> kordinatSayiInputText;
  engine::Ref<engine::InputField> casusInputField;
  engine::Ref<engine::InputField> casusInputField2;
  engine::Ref<engine::GameObject> olumEkranObje;
  engine::Ref<engine::GameObject> SisObjesi;
  engine::Ref<engine::GameObject> OyunaBaglanButon;
  engine::Ref<engine::GameObject> adminPanelArayuzObje;

  bool roketAtisIzin = false;
  bool bilgisayarMenuKilit = false;
  // Material pictures by MaterialId, and the one icon that follows the
  // pointer while a material is dragged onto the hotbar.
  std::vector<engine::Sprite> malzemelerSprite;
  engine::Ref<engine::GameObject> tasinabilirMalzemeIcon;
  int defaultDeger = 0;

  std::string oyuncukullaniciadi;
  std::string oyuncusifre;
  std::string Profilid = "0";
  std::string bakilanMesaj = "0";

  // What the per-frame loop asks of the combat features: show the repair as
  // ready or blocked, and stop attacking. They are sailing/'s own
  // (TamirSkillCoolDownAyarla, SaldiriDurdur); tests put recorders in their
  // place to hold the loop's rules apart from the combat behind them.
  struct FrameLoopCalls {
    std::function<void(GameManager&, bool)> repairReady;
    std::function<void(GameManager&)> stopAttack;
  };
  FrameLoopCalls frameLoopCalls;

 private:
  // The per-frame loop, step by step (game_manager_frame.cpp).
  void FrameRateDisplay();
  void RepairAvailability();
  void CooldownOverlays();
  void LogoutCountdown();
  void DropDeadPlayerTarget();
  void StopAttackRule();
  void ClickSelection();
  void KeyBindings();
  void TargetSidePanel();
  void RefreshTargetPanel();
  void ShowHealth(const engine::Slider& health);
};

}  // namespace game
