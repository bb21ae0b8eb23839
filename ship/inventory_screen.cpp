/*
 * Shows the equipment counts and stats of the player's ship on the inventory screen. Each of the
 * three sections takes one array of counts for the depot and one for the ship, indexed by the
 * position in kEquipmentKinds. FillSection hides the old slots, FillColumn packs the kinds that
 * are present into the first slots, and ShowKind writes one slot's fields and then calls its
 * Start, which builds the tooltip. The stats panel is filled separately, from texts that arrive
 * ready made.
 */
#include "ship/inventory_screen.h"

#include <string_view>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "ship/equipment_item.h"
#include "ship/ship_inventory.h"

namespace game {
namespace {

// What a cannon's tooltip says, by reply position; the labels are the five
// cannon labels, and a sixth for the upgraded gold cannons.
struct CannonTooltip {
  std::string_view damage, rateOfFire, range, isabetihtimali, besinci, altinci;
};
// One row for each cannon position, 0 to 7, repeating the numbers ComputeStats works with, so a
// change to one belongs in the other too. The rateOfFire column holds what ComputeStats averages
// into Menzil, and the range column what it averages into saldirihizi.
constexpr CannonTooltip kCannonTooltips[] = {
    {"30", "100", "6.0", "%65", "%5", ""},  {"50", "110", "5.0", "%70", "%10", ""},
    {"60", "120", "4.7", "%75", "%15", ""}, {"60", "120", "4.7", "%75", "%16", "5"},
    {"60", "120", "4.7", "%75", "%17", "10"}, {"60", "120", "4.7", "%75", "%18", "15"},
    {"60", "120", "4.7", "%75", "%19", "20"}, {"60", "120", "4.7", "%75", "%20", "30"},
};
// Indexed by position like the cannon rows, and equal to what ComputeStats adds for each sail; the
// mast values below match it in the same way.
constexpr std::string_view kSailSpeeds[] = {"0.1", "0.2"};
constexpr std::string_view kMastHealth[] = {"100", "250"};

void WriteCannonTooltip(EquipmentItem& slot, const engine::Scene& scene, const CannonTooltip& t) {
  slot.damage = t.damage;
  slot.rateOfFire = t.rateOfFire;
  slot.range = t.range;
  slot.isabetihtimali = t.isabetihtimali;
  slot.besinci = t.besinci;
  slot.altinci = t.altinci;
  slot.CanEklediDamage = ReadText(scene, 96);
  slot.CanEklediSaldiriHizi = ReadText(scene, 161);
  slot.CanEklediMenzil = ReadText(scene, 162);
  slot.CanEklediIsabet = ReadText(scene, 163);
  slot.CanEkledi5 = ReadText(scene, 164);
  // Without a sixth value the label is emptied as well, because StatText goes by the label and
  // would otherwise print a line with nothing after it.
  slot.CanEkledi6 = t.altinci.empty() ? "" : ReadText(scene, 658);
}

// Sails and masts have one stat line; the others stay empty.
void WriteSingleLineTooltip(EquipmentItem& slot, std::string_view value, std::string label) {
  // The first stat line is stored in the damage fields whatever it means, so a sail's speed or a
  // mast's health goes there. StatText reads these pairs only in the Weapon layout, which is the
  // default of itemType and is not changed here.
  slot.damage = value;
  slot.CanEklediDamage = std::move(label);
  // Clears what an earlier fill may have left in the slot, so that no old stat line stays in the
  // tooltip.
  slot.rateOfFire = slot.range = slot.isabetihtimali = slot.besinci = slot.altinci = "";
  slot.CanEklediSaldiriHizi = slot.CanEklediMenzil = slot.CanEklediIsabet = slot.CanEkledi5 = slot.CanEkledi6 = "";
}

void Hide(std::vector<engine::Ref<EquipmentItem>>& slots) {
  for (auto& slot : slots) {
    if (slot) slot->gameObject().SetActive(false);
  }
}

}  // namespace

// Returns nullptr while there is no GameManager, so callers have to check the result.
InventoryScreen* InventoryScreen::Of() {
  GameManager* gm = GameManager::gm.get();
  return gm ? gm->GetComponent<InventoryScreen>() : nullptr;
}

void InventoryScreen::EnvanterAc() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  // Does nothing without a ship or while its harita is 53. Otherwise the request goes to the
  // ShipInventory on the ship's own object.
  if (!ship || ship->harita.get() == 53) return;
  if (auto* inventory = ship->GetComponent<ShipInventory>()) inventory->EnvanterAcOyuncu();
}

void InventoryScreen::EnvanterTopDepoDuzenle(const std::vector<int32_t>& gelenToplarDepo,
                                             const std::vector<int32_t>& gelenToplarGemi, int gelenOyuncuMaksTopSayisi,
                                             int gelenOyuncuTopSayisi) {
  // The last member is the section's index in envanterSayilarText: 0 for cannons, 1 for sails and
  // 2 for masts.
  FillSection({EquipmentSection::Cannons, toplarDepo, toplarGemi, 0}, gelenToplarDepo, gelenToplarGemi,
              gelenOyuncuMaksTopSayisi);
  // The limit and the ship count are kept as received. The count text does not use this ship
  // count; FillSection adds up the array instead.
  oyuncuMaksTopSayisi = gelenOyuncuMaksTopSayisi;
  oyuncuGemiTopSayisi = gelenOyuncuTopSayisi;
}

void InventoryScreen::EnvanterYelkenDepoDuzenle(const std::vector<int32_t>& gelenYelkenlerDepo,
                                                const std::vector<int32_t>& gelenYelkenlerGemi, int gelenMaks,
                                                int gelenGemi) {
  FillSection({EquipmentSection::Sails, yelkenlerDepo, yelkenlerGemi, 1}, gelenYelkenlerDepo, gelenYelkenlerGemi,
              gelenMaks);
  oyuncuMaksYelkenSayisi = gelenMaks;
  oyuncuGemiYelkenSayisi = gelenGemi;
}

void InventoryScreen::EnvanterDirekDepoDuzenle(const std::vector<int32_t>& gelenDireklerDepo,
                                               const std::vector<int32_t>& gelenDireklerGemi, int gelenMaks,
                                               int gelenGemi) {
  FillSection({EquipmentSection::Masts, direklerDepo, direklerGemi, 2}, gelenDireklerDepo, gelenDireklerGemi,
              gelenMaks);
  oyuncuMaksDirekSayisi = gelenMaks;
  oyuncuGemiDirekSayisi = gelenGemi;
}

// Every slot of both columns is hidden first, so that nothing of an earlier
// reply (or an earlier account) stays shown.
void InventoryScreen::FillSection(const Section& section, const std::vector<int32_t>& depot,
                                  const std::vector<int32_t>& ship, int limit) {
  Hide(section.depot);
  Hide(section.ship);
  FillColumn(section.kind, section.depot, depot);
  // The depot's sum is dropped and the ship's is kept: ship counts of 2 and 1 with a limit of 20
  // show "3/20".
  const int onShip = FillColumn(section.kind, section.ship, ship);
  if (section.countText < envanterSayilarText.size() && envanterSayilarText[section.countText]) {
    envanterSayilarText[section.countText]->text = std::to_string(onShip) + "/" + std::to_string(limit);
  }
}

int InventoryScreen::FillColumn(EquipmentSection kind, std::vector<engine::Ref<EquipmentItem>>& slots,
                                const std::vector<int32_t>& counts) {
  // Moves on only when a kind is shown, which leaves no gaps. Cannon counts {0, 4, 0, 2} put
  // position 1 in slot 0 and position 3 in slot 1, and the sum is 6.
  std::size_t next = 0;
  int sum = 0;
  for (const EquipmentKind& k : kEquipmentKinds) {
    // A short array is accepted: kinds whose position lies beyond its end are treated as absent.
    if (k.section != kind || static_cast<std::size_t>(k.position) >= counts.size()) continue;
    const int32_t count = counts[static_cast<std::size_t>(k.position)];
    // Added before the checks below, so a kind that finds no slot still counts in the total.
    sum += count;
    if (count <= 0) continue;
    // The slot index stays where it is on a failure, so each later kind that is present is logged
    // and left out too.
    if (next >= slots.size() || !slots[next]) {
      engine::Log::Warning("Inventory: no slot left on the screen for equipment " + std::to_string(k.id));
      continue;
    }
    ShowKind(*slots[next++], k, count);
  }
  return sum;
}

void InventoryScreen::ShowKind(EquipmentItem& slot, const EquipmentKind& kind, int32_t count) {
  engine::GameObject& object = slot.gameObject();
  object.SetActive(true);
  if (engine::Transform* label = object.transform().Find("cerceveSiyah/adet")) {
    if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->text = std::to_string(count);
  }
  // Null when the section has fewer pictures than kinds; the slot then keeps the sprites it had.
  const engine::Sprite* picture = PictureOf(kind);
  if (auto* image = object.GetComponent<engine::Image>(); image && picture) image->sprite = *picture;
  if (picture) slot.resim = *picture;
  // Set again at every fill, since packing can put a different kind in the same slot the next
  // time.
  if (auto* holder = object.GetComponent<topaktar>()) holder->esyaID = kind.id;
  slot.itemName = KindName(scene(), kind);
  // Indexes the tooltip tables without a bounds check, so a new entry in kEquipmentKinds needs a
  // matching row in its section's table.
  const auto at = static_cast<std::size_t>(kind.position);
  switch (kind.section) {
    case EquipmentSection::Cannons: WriteCannonTooltip(slot, scene(), kCannonTooltips[at]); break;
    case EquipmentSection::Sails: WriteSingleLineTooltip(slot, kSailSpeeds[at], ReadText(scene(), 147)); break;
    case EquipmentSection::Masts: WriteSingleLineTooltip(slot, kMastHealth[at], ReadText(scene(), 144)); break;
  }
  // Has to come last: Start copies the name, picture and stat lines into the tooltip as they stand
  // at this moment.
  slot.Start();
}

const engine::Sprite* InventoryScreen::PictureOf(const EquipmentKind& kind) const {
  const std::vector<engine::Sprite>& pictures = kind.section == EquipmentSection::Cannons ? Topresimleri
                                                : kind.section == EquipmentSection::Sails ? yelkenResimleri
                                                                                          : direkResimleri;
  const auto at = static_cast<std::size_t>(kind.position);
  return at < pictures.size() ? &pictures[at] : nullptr;
}

// Damage and mast health are grouped; hit and critical chance are per cent.
void InventoryScreen::EnvanterBilgiDepoDuzenle(const std::vector<std::string>& gelenBilgiler) {
  // Stops at the shortest of the three limits. Surplus texts are ignored, and with too few the
  // remaining fields keep what they showed before.
  for (std::size_t i = 0; i < kStatTexts && i < gelenBilgiler.size() && i < envanterBilgilerText.size(); ++i) {
    if (!envanterBilgilerText[i]) continue;
    std::string text = gelenBilgiler[i];
    if (i == 0 || i == 6) text = GelenSayiyiNoktaliYapDondur(text);
    // The sign goes in front, as in the cannon tooltips: "65" becomes "%65".
    if (i == 3 || i == 4) text = "%" + text;
    envanterBilgilerText[i]->text = std::move(text);
  }
}

}  // namespace game
