#pragma once
// The hotbar and its consumables. The server owns every amount and decides
// every use: the client shows the amounts it is sent, sends one request per
// use and changes its state only on the owner reply that confirms it. The
// ten keyboard slots keep their actions (MaterialId + 1, 0 empty) in the
// settings store; the hotbar keys, the slot buttons and the menu entries
// all run an action through one dispatcher.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "net/remote_calls.h"
#include "sailing/materials.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameManager;

// One materials menu entry: the button, which carries the entry's drag
// component, and what the menu writes on it.
struct MaterialMenuEntry {
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::Text> TopAdi, TopHasar, TopMikatar;
  engine::Ref<engine::Image> GulleIcon;
  int itemID = 0;
};

// What GameManager holds for the hotbar and the materials menus.
class HotbarScreens : public engine::Component {
 public:
  static constexpr int kSlots = 10;
  // Seconds the range circle stays up.
  static constexpr float kRangeCircleTime = 900;
  static HotbarScreens* Of(const GameManager& gm);

  // The ten keyboard slots; each object carries the slot's drag component
  // and its drop target.
  std::array<engine::Ref<engine::GameObject>, kSlots> hotbarObjeler;
  std::array<engine::Ref<engine::Image>, kSlots> hotbarSlotsIcons;
  std::array<engine::Ref<engine::Image>, kSlots> hotbarSlotsCooldowns;
  std::array<engine::Ref<engine::GameObject>, kSlots> hotbarSlotsSayilars;
  std::array<engine::Ref<engine::Text>, kSlots> hotbarSlotsMiktars;
  std::array<engine::Ref<engine::GameObject>, kSlots> hotbarParlamaAlani;
  // The slot overlays of six skills, set by each rebuild and read by
  // nothing yet.
  engine::Ref<engine::Image> hizliTamirSkillCoolDownImage, hiztasiSkillCoolDownImage, roketSkillCoolDownImage,
      yardimCagrisiSkillCoolDownImage, unstoppableSkillCoolDownImage, elmosfireSkillCoolDownImage;

  // The materials menu.
  engine::Ref<engine::GameObject> malzemelerKonumCanvas;
  engine::Ref<engine::GameObject> malzemelerCanvas;
  engine::Ref<engine::Text> malzemelerCanvasAd;
  std::vector<MaterialMenuEntry> malzemelerItemlerButon;

  // The mobile buttons: one amount text per MaterialId, its button being the
  // text's parent; the fire button's amount and icon; the two toggles.
  std::array<engine::Ref<engine::Text>, kMaterials> mobilMenuMalzemelerMiktar;
  engine::Ref<engine::Text> mobilSeciliGulleSayisiText;
  engine::Ref<engine::Image> DegistirilecekGulleMobil;
  engine::Ref<engine::Image> mobilBarutbuttonresmi, mobilKalkanbuttonresmi;

  bool oyuncuBarutAktiflikDurumu = false;
  bool oyuncuKalkanAktiflikDurumu = false;
  // The rocket button has fired its first rocket at the target.
  bool roketAtmayaGirdi = false;

  // The keyboard layout's amount texts and its activable-items panel.
  engine::Ref<engine::Text> bilgisayarRoketMiktarText;
  std::vector<engine::Ref<engine::Text>> bilgisayarMenuMalzemelerinSayilariText;
  std::string barutMiktari, kalkanMiktari;
  std::array<bool, 2> aktifMalzemeler{};
  engine::Ref<engine::GameObject> activableSlotsMenu;
  std::vector<engine::Ref<engine::Image>> activableSlotIcons;
  std::vector<engine::Ref<engine::Text>> activableSlotAmounts;

  // The last amounts the server sent, by MaterialId, for the terminal.
  std::vector<std::string> shownAmounts;

  engine::Routine MenzilGostermeyiGizle();
};

// A feature component of every ship object: the consumables' requests and
// replies.
class ShipHotbar : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void BarutAktiflikDegistir();
  void KalkanAktiflikDegistir();
  void Canbas();
  void GemiyiHizlandir();
  void MenzilEsyasiKullanSQL();
  void MalzemelerMenusuVerileriniAlSQL(int32_t malzemeID);

  // Owner replies.
  void BarutAktiflikGeriDonus(bool barut);
  void KalkanAktiflikGeriDonus(bool kalkan);
  void CanBasmaVeriDonus();
  void GemiyiHizlandirVeriDonus();
  void OyuncuMenzilGosterSunucuVeriDonus(float gelenMenzil);
  void MalzemelerMenusuVerileriniAlDonenVeriSonucu(int32_t gelenMalzemeID, std::vector<std::string> gelenMiktarlar);
  void HotbarVerileriniCekDonenVeriSonucu(std::vector<std::string> gelenMiktarlar);

  // The server's own; nothing on a client calls it.
  void SunucudaOyuncununMalzemeleriniGuncelle() {}
  // Feeds the activable-items panel; nothing calls it yet.
  void AktifMalzemelerMenusunuYenile();

  // The last toggle replies.
  bool barutaktif = false;
  bool kalkanaktif = false;
};

// The dispatcher: actions 1 to 17 do what the MaterialId table says; any
// other value does nothing.
void HotbarsaBasilincaOlacakOlanID(GameManager& gm, int action);
// The buttons of a keyboard slot and of a materials menu entry.
void HotbaraBas(GameManager& gm, int slot);
void AcilanMenudenBas(GameManager& gm, const MaterialMenuEntry& entry);

// Binds a consumable to a slot, out of every other slot.
void HotbarBasilincaOlacakOlanOLayaDegerAta(GameManager& gm, int hangiHotbar, int neolacak);
// Empties a slot.
void HotbarMenudenCikar(GameManager& gm, int hangiHotbar);
// Shows or hides the ten slot highlights.
void HotbarParlamaAlaniAcKapa(GameManager& gm, bool newValue);
// Rebuilds the keyboard hotbar from the slots' actions and asks for the
// amounts.
void HotbarBilgisayarMenuDuzenle(GameManager& gm);
void HotbarMiktarlariniCek(GameManager& gm);

// The materials menus: a set's button asks for its amounts, the reply fills
// the menu or, for the set already open, closes it.
void MalzemelerMenusuAc(GameManager& gm, int set);
void MalzemeMenusunuDuzenle(GameManager& gm, int set, const std::vector<std::string>& amounts);
// The hotbar amounts on the mobile buttons.
void MobilMenuMalzemeleriYenile(GameManager& gm, const std::vector<std::string>& amounts);
// The keyboard layout's amounts and its activable-items panel; nothing
// calls them yet.
void HotbarBilgisayarMenuMiktarDuzenle(GameManager& gm, const std::vector<std::string>& amounts);
void ActivableSlotsMenusunuDuzenle(GameManager& gm, const std::vector<bool>& aktifMalzemeler);

// Selects the cannonball kind the cannon fires.
void GulleSpriteDegistir(GameManager& gm, int kind);
// The gunpowder and shield toggles: the button asks, the reply shows.
void BarutAktiflikDurumunuDegistir(GameManager& gm);
void KalkanAktiflikDurumunuDegistir(GameManager& gm);
void BarutSimgesiniAcKapa(GameManager& gm, bool on);
void KalkanSimgesiniAcKapa(GameManager& gm, bool on);
void CanBas(GameManager& gm);
void GemiHizlan(GameManager& gm);
// The rocket button: one rocket, or automatic rockets on or off.
void RoketAt(GameManager& gm);
// The range item and the fleet help call, from the hotbar and the bag.
void MenzilEsyasiKullan(GameManager& gm);
void YardimCagrisiGonder(GameManager& gm);
void MenzilEsyasiCoolDown(GameManager& gm);
void UnstoppableKullan(GameManager& gm);
void ElmosFireAt(GameManager& gm);

// Starts a skill's cooldown slot (0 to 7): its overlay fills and drains over
// the slot's length, and the amounts are asked for again.
void SkilleriCollDownaSok(GameManager& gm, int slot);
// Sets a cooldown slot's length; nothing calls it yet.
void SkilleriCollDownDegerAta(GameManager& gm, float length, int slot);

}  // namespace game
