#pragma once
// The inventory screen, a feature component of GameManager's object: the
// depot and ship columns of the cannon, sail and mast sections, the stats
// panel, the "ship/limit" counts and the transfer dialog.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "ship/equipment_kinds.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace game {

class EquipmentItem;

// The EquipmentItemId of an inventory slot.
class topaktar : public engine::Component {
 public:
  int esyaID = 0;
  // Bound to the slot's button with the direction: 0 onto the ship, 1 into
  // the depot.
  void TopAktar(int gelenID);
};

class InventoryScreen : public engine::Component {
 public:
  static constexpr int kOntoShip = 0;
  static constexpr int kIntoDepot = 1;
  static constexpr std::size_t kStatTexts = 7;
  static constexpr std::size_t kCountTexts = 3;

  static InventoryScreen* Of();

  // The inventory button: asks for the counts that fill the screen.
  void EnvanterAc();

  void EnvanterTopDepoDuzenle(const std::vector<int32_t>& gelenToplarDepo, const std::vector<int32_t>& gelenToplarGemi,
                              int gelenOyuncuMaksTopSayisi, int gelenOyuncuTopSayisi);
  void EnvanterYelkenDepoDuzenle(const std::vector<int32_t>& gelenYelkenlerDepo,
                                 const std::vector<int32_t>& gelenYelkenlerGemi, int gelenMaks, int gelenGemi);
  void EnvanterDirekDepoDuzenle(const std::vector<int32_t>& gelenDireklerDepo,
                                const std::vector<int32_t>& gelenDireklerGemi, int gelenMaks, int gelenGemi);
  void EnvanterBilgiDepoDuzenle(const std::vector<std::string>& gelenBilgiler);

  // The transfer dialog (transfer_dialog.cpp).
  void EsyaAktarmaMenusunuDuzenle(int gelenID, int yapilacakID);
  void EsyaAktramaSliderDuzenle(int gelenDeger);
  void EsyaAktarmaSliderVeriDegistikceYazdir();
  // 0 adds one, 1 takes one away.
  void EsyaAktarmaSliderArttirAzalt(int gelenDeger);
  void ToplariAktar();

  // The panel the inventory button shows.
  engine::Ref<engine::GameObject> envanterMenusu;
  std::vector<engine::Ref<EquipmentItem>> toplarDepo, toplarGemi;
  std::vector<engine::Ref<EquipmentItem>> yelkenlerDepo, yelkenlerGemi;
  std::vector<engine::Ref<EquipmentItem>> direklerDepo, direklerGemi;
  std::vector<engine::Sprite> Topresimleri, yelkenResimleri, direkResimleri;
  std::vector<engine::Ref<engine::Text>> envanterBilgilerText;
  std::vector<engine::Ref<engine::Text>> envanterSayilarText;

  int oyuncuMaksTopSayisi = 0, oyuncuGemiTopSayisi = 0;
  int oyuncuMaksYelkenSayisi = 0, oyuncuGemiYelkenSayisi = 0;
  int oyuncuMaksDirekSayisi = 0, oyuncuGemiDirekSayisi = 0;

  engine::Ref<engine::GameObject> esyaAktarmaMenusu;
  engine::Ref<engine::Image> esyaAktramaResim;
  engine::Ref<engine::Text> esyaAktramaResimText;
  engine::Ref<engine::Slider> esyaAktramaSlider;
  // The amount: the slider writes it and the player may type over it.
  engine::Ref<engine::InputField> esyaAktramaSliderText;
  int esyaAktarmaID = 0;
  int esyaAktarmaTransferTuru = 0;

 private:
  struct Section {
    EquipmentSection kind;
    std::vector<engine::Ref<EquipmentItem>>& depot;
    std::vector<engine::Ref<EquipmentItem>>& ship;
    std::size_t countText;
  };
  void FillSection(const Section& section, const std::vector<int32_t>& depot, const std::vector<int32_t>& ship,
                   int limit);
  // Packs the present kinds into the slots from slot 0; the sum of counts.
  int FillColumn(EquipmentSection kind, std::vector<engine::Ref<EquipmentItem>>& slots,
                 const std::vector<int32_t>& counts);
  void ShowKind(EquipmentItem& slot, const EquipmentKind& kind, int32_t count);
  const engine::Sprite* PictureOf(const EquipmentKind& kind) const;
};

}  // namespace game
