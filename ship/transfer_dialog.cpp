/*
 * Runs the dialog that moves equipment between ship and depot. Opening it stores the item and the
 * direction, then asks the server through the local ship's inventory. EsyaAktramaSliderDuzenle
 * sets the slider's range, slider changes are written into the amount text, and ToplariAktar sends
 * that text with the stored item and direction.
 */
#include <cmath>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_slider.h"
#include "ship/inventory_screen.h"
#include "ship/ship_inventory.h"

namespace game {
namespace {

ShipInventory* LocalInventory() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  return ship ? ship->GetComponent<ShipInventory>() : nullptr;
}

}  // namespace

void topaktar::TopAktar(int gelenID) {
  if (InventoryScreen* screen = InventoryScreen::Of()) screen->EsyaAktarmaMenusunuDuzenle(esyaID, gelenID);
}

void InventoryScreen::EsyaAktarmaMenusunuDuzenle(int gelenID, int yapilacakID) {
  // Kept for ToplariAktar, and set before the checks, so a refused transfer replaces the earlier
  // pair too.
  esyaAktarmaID = gelenID;
  esyaAktarmaTransferTuru = yapilacakID;
  if (esyaAktramaSliderText) esyaAktramaSliderText->SetText("0");
  const std::optional<EquipmentKind> kind = KindOf(gelenID);
  if (kind) {
    const engine::Sprite* picture = PictureOf(*kind);
    if (esyaAktramaResim && picture) esyaAktramaResim->sprite = *picture;
    if (esyaAktramaResimText) esyaAktramaResimText->text = KindName(scene(), *kind);
  }
  // A direction other than these two stays refused, as does an unknown item going onto the ship.
  // With 20 of 20 cannon places taken the dialog does not open; with 19 it does.
  bool allowed = yapilacakID == kIntoDepot;
  // Onto the ship only while a slot of that kind is free there.
  if (yapilacakID == kOntoShip && kind) {
    switch (kind->section) {
      case EquipmentSection::Cannons: allowed = oyuncuGemiTopSayisi < oyuncuMaksTopSayisi; break;
      case EquipmentSection::Sails: allowed = oyuncuGemiYelkenSayisi < oyuncuMaksYelkenSayisi; break;
      case EquipmentSection::Masts: allowed = oyuncuGemiDirekSayisi < oyuncuMaksDirekSayisi; break;
    }
  }
  if (!allowed) return;
  if (esyaAktarmaMenusu) esyaAktarmaMenusu->SetActive(true);
  if (ShipInventory* inventory = LocalInventory()) inventory->EsyaAktarmaMenusunuDuzenleSQL(gelenID, yapilacakID);
}

void InventoryScreen::EsyaAktramaSliderDuzenle(int gelenDeger) {
  // Nothing to move closes the dialog, and the slider is still reset to the range 0 to 0.
  if (gelenDeger <= 0 && esyaAktarmaMenusu) esyaAktarmaMenusu->SetActive(false);
  if (!esyaAktramaSlider) return;
  esyaAktramaSlider->SetMinValue(0);
  esyaAktramaSlider->SetValue(0);
  esyaAktramaSlider->SetMaxValue(static_cast<float>(gelenDeger > 0 ? gelenDeger : 0));
}

void InventoryScreen::EsyaAktarmaSliderVeriDegistikceYazdir() {
  if (!esyaAktramaSlider || !esyaAktramaSliderText) return;
  // Rounded down, so a slider at 3.7 writes 3.
  esyaAktramaSliderText->SetText(engine::ToText(static_cast<int32_t>(std::floor(esyaAktramaSlider->value()))));
}

void InventoryScreen::EsyaAktarmaSliderArttirAzalt(int gelenDeger) {
  if (!esyaAktramaSlider) return;
  // 0 means one more and 1 means one less; other values change nothing.
  if (gelenDeger == 0) esyaAktramaSlider->SetValue(esyaAktramaSlider->value() + 1);
  if (gelenDeger == 1) esyaAktramaSlider->SetValue(esyaAktramaSlider->value() - 1);
}

// What the server makes of a 0 or of more than can be moved is its own rule.
void InventoryScreen::ToplariAktar() {
  const std::string typed = esyaAktramaSliderText ? esyaAktramaSliderText->text() : "";
  // The amount comes from the text, not the slider, and text that is not a number counts as 0.
  const int32_t amount = engine::ParseInt(typed).value_or(0);
  if (ShipInventory* inventory = LocalInventory()) {
    inventory->EsyaAktarmaSunucuSQL(esyaAktarmaID, esyaAktarmaTransferTuru, amount);
  }
}

}  // namespace game
