/*
 * Builds the inventory, transfer dialog, active-items window, experience bars and drag icon on the
 * game canvas, and attaches the ship features' parts to a ship object. BuildShipScene first adds
 * the screen components to the GameManager's object, then passes them to the builders, which store
 * the objects they make in the components' fields. Windows start inactive; a button on the canvas
 * activates its window and then calls the screen method that fills it. The inventory panel has to
 * exist before the shipyard screens, which place their tabs inside it.
 */
#include "scene/ship.h"

#include <functional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "scene/progression.h"
#include "ship/active_items.h"
#include "ship/blacksmith.h"
#include "ship/deck_crew.h"
#include "ship/skills.h"
#include "ship/equipment_item.h"
#include "ship/inventory_screen.h"
#include "ship/levels.h"
#include "ship/ship_inventory.h"
#include "ship/rank_rewards.h"
#include "ship/shipyard.h"
#include "ship/tooltip_trigger.h"

namespace game {
namespace {

constexpr float kSlotSize = 70;
// Slots are 70 wide, so a step of 80 leaves a gap of 10 between neighbours.
constexpr float kSlotStep = 80;

// Names run from prefix0 to prefix(count - 1), so a list index is also the number in the picture's
// name. A count of 0 gives an empty list.
std::vector<engine::Sprite> Pictures(const std::string& prefix, int count) {
  std::vector<engine::Sprite> pictures;
  for (int i = 0; i < count; ++i) pictures.emplace_back(prefix + std::to_string(i));
  return pictures;
}

// Raycasts are turned off so that a text lying over a slot or button does not take the click meant
// for it.
engine::Text& TextAt(SceneBuilder& b, std::string_view path, engine::GameObject& parent, engine::Vector2 at,
                     engine::Vector2 size) {
  auto& text = b.Placed(b.Ui<engine::Text>(path, parent), at, size);
  text.raycastTarget = false;
  return text;
}

// One slot of a column: the picture that is also its button, its tooltip
// and its count. A depot slot moves onto the ship, a ship slot into the depot.
engine::Ref<EquipmentItem> Slot(SceneBuilder& b, const std::string& name, engine::GameObject& column,
                                engine::Vector2 at, bool onShip) {
  auto& picture = b.Placed(b.Ui<engine::Image>(name, column), at, {kSlotSize, kSlotSize});
  engine::GameObject& slot = picture.gameObject();
  auto& item = b.Add<EquipmentItem>(slot);
  item.isEquipped = onShip;
  b.Add<TooltipTrigger>(slot);
  auto& holder = b.Add<topaktar>(slot);
  auto& button = b.Add<engine::Button>(slot);
  // The direction is fixed when the slot is built, from the side it belongs to. A slot therefore
  // keeps its direction whatever item it shows later.
  const int direction = onShip ? InventoryScreen::kIntoDepot : InventoryScreen::kOntoShip;
  button.onClick.AddPersistentListener([ref = engine::Ref<topaktar>(&holder), direction] {
    if (ref) ref->TopAktar(direction);
  });
  TextAt(b, "cerceveSiyah/adet", slot, {20, -25}, {40, 20});
  // Slots start hidden, so an empty one shows neither picture nor count until it is activated.
  b.Inactive(slot);
  return &item;
}

// Appends to the list in slot order, so entry i is the object named prefix + i as long as the list
// was empty before the call.
void Column(SceneBuilder& b, engine::GameObject& panel, const std::string& prefix, int slots, float x, float y,
            bool onShip, std::vector<engine::Ref<EquipmentItem>>& into) {
  // Four slots to a row: slot 5 is in column 1 of row 1, at x + 80 and y - 80.
  for (int i = 0; i < slots; ++i) {
    into.push_back(Slot(b, prefix + std::to_string(i), panel, {x + kSlotStep * static_cast<float>(i % 4),
                                                               y - kSlotStep * static_cast<float>(i / 4)},
                        onShip));
  }
}

void BuildInventory(SceneBuilder& b, engine::GameObject& canvas, InventoryScreen& screen) {
  engine::GameObject& panel = b.Inactive(b.Placed(b.Ui<engine::Image>("Envanter", canvas), {0, 0}, {1100, 800}).gameObject());
  screen.envanterMenusu = &panel;
  TextAt(b, "DepoBaslik", panel, {-300, 360}, {300, 30}).text = "Depot";
  TextAt(b, "GemiBaslik", panel, {200, 360}, {300, 30}).text = "Ship";
  // Depot columns start at x -420 and ship columns at x 80. Eight slots take two rows, at y 300
  // and 220, which leaves y 120 and 20 free for the two-slot rows below.
  Column(b, panel, "TopDepo", 8, -420, 300, false, screen.toplarDepo);
  Column(b, panel, "TopGemi", 8, 80, 300, true, screen.toplarGemi);
  Column(b, panel, "YelkenDepo", 2, -420, 120, false, screen.yelkenlerDepo);
  Column(b, panel, "YelkenGemi", 2, 80, 120, true, screen.yelkenlerGemi);
  Column(b, panel, "DirekDepo", 2, -420, 20, false, screen.direklerDepo);
  Column(b, panel, "DirekGemi", 2, 80, 20, true, screen.direklerGemi);
  const char* counts[] = {"TopSayisi", "YelkenSayisi", "DirekSayisi"};
  // The order of counts sets the index in envanterSayilarText: 0 for TopSayisi, 1 for
  // YelkenSayisi, 2 for DirekSayisi. Code that writes by index relies on it.
  for (int i = 0; i < 3; ++i) {
    screen.envanterSayilarText.push_back(
        &TextAt(b, std::string("Sayilar/") + counts[i], panel, {420, 300 - 100.0f * static_cast<float>(i)}, {120, 30}));
  }
  for (std::size_t i = 0; i < InventoryScreen::kStatTexts; ++i) {
    screen.envanterBilgilerText.push_back(
        &TextAt(b, "Bilgiler/Bilgi" + std::to_string(i), panel, {-300 + 100.0f * static_cast<float>(i), -250}, {90, 30}));
  }
  Clickable<engine::GameObject>(b, "EnvanterKapat", panel, {520, 370}, {40, 40}, panel,
                               [](engine::GameObject& p) { p.SetActive(false); });
  screen.Topresimleri = Pictures("top", 8);
  screen.yelkenResimleri = Pictures("yelken", 2);
  screen.direkResimleri = Pictures("direk", 2);
}

// Built after the inventory, so that it is drawn above it.
void BuildTransferDialog(SceneBuilder& b, engine::GameObject& canvas, InventoryScreen& screen) {
  engine::GameObject& dialog =
      b.Inactive(b.Placed(b.Ui<engine::Image>("EsyaAktarma", canvas), {0, 0}, {500, 300}).gameObject());
  screen.esyaAktarmaMenusu = &dialog;
  screen.esyaAktramaResim = &b.Placed(b.Ui<engine::Image>("Resim", dialog), {-170, 60}, {100, 100});
  screen.esyaAktramaResim->raycastTarget = false;
  screen.esyaAktramaResimText = &TextAt(b, "Ad", dialog, {50, 90}, {300, 30});
  auto& slider = b.Placed(b.Ui<engine::Slider>("MiktarSlider", dialog), {0, 0}, {300, 30});
  slider.SetWholeNumbers(true);
  // With a maximum of 0 there is no amount to choose until the range is raised for a particular
  // item.
  slider.SetMaxValue(0);
  // Attached after the range is set and before the screen's slider and amount fields are assigned,
  // so the slider's value should not be changed between here and those assignments.
  slider.onValueChanged.AddPersistentListener([ref = engine::Ref<InventoryScreen>(&screen)](float) {
    if (ref) ref->EsyaAktarmaSliderVeriDegistikceYazdir();
  });
  screen.esyaAktramaSlider = &slider;
  auto& amount = b.Placed(b.Ui<engine::InputField>("Miktar", dialog), {0, -50}, {120, 30});
  // Sets the starting text without raising the field's change event.
  amount.SetTextWithoutNotify("0");
  screen.esyaAktramaSliderText = &amount;
  // This button and the next call the same method and differ only in the argument, 1 here and 0
  // there. Swapping the numbers swaps what the buttons do.
  Clickable<InventoryScreen>(b, "Azalt", dialog, {-110, -50}, {40, 30}, screen,
                            [](InventoryScreen& s) { s.EsyaAktarmaSliderArttirAzalt(1); });
  Clickable<InventoryScreen>(b, "Arttir", dialog, {110, -50}, {40, 30}, screen,
                            [](InventoryScreen& s) { s.EsyaAktarmaSliderArttirAzalt(0); });
  Clickable<InventoryScreen>(b, "Aktar", dialog, {0, -110}, {160, 40}, screen,
                            [](InventoryScreen& s) { s.ToplariAktar(); });
  Clickable<engine::GameObject>(b, "EsyaAktarmaKapat", dialog, {220, 120}, {40, 40}, dialog,
                               [](engine::GameObject& d) { d.SetActive(false); });
}

void BuildActiveItems(SceneBuilder& b, engine::GameObject& canvas, ActiveItemsPanel& panel) {
  engine::GameObject& window =
      b.Inactive(b.Placed(b.Ui<engine::Image>("AktifItemler", canvas), {0, 0}, {600, 700}).gameObject());
  panel.aktifItemlerMenusu = &window;
  // Ten rows run from y 300 down to -150, which keeps them above the two special texts at -220 and
  // -270.
  for (int row = 0; row < kActiveItemRows; ++row) {
    panel.aktifItemlerKalanZaman.push_back(
        &TextAt(b, "Sure" + std::to_string(row), window, {100, 300 - 50.0f * static_cast<float>(row)}, {300, 30}));
  }
  panel.aktifOzelItemlerKalanZaman.push_back(&TextAt(b, "ElitPuanGuclendirici", window, {100, -220}, {300, 30}));
  panel.aktifOzelItemlerKristalNimeti = &TextAt(b, "KristalNimet", window, {100, -270}, {300, 30});
  Clickable<engine::GameObject>(b, "AktifItemlerKapat", window, {270, 320}, {40, 40}, window,
                               [](engine::GameObject& w) { w.SetActive(false); });
}

void BuildExperienceBars(SceneBuilder& b, engine::GameObject& canvas, ExperienceBars& bars) {
  auto bar = [&](std::string_view path, engine::GameObject& parent, engine::Vector2 at) {
    auto& slider = b.Placed(b.Ui<engine::Slider>(path, parent), at, {400, 16});
    // The bar only displays progress, so the player must not be able to drag it.
    slider.interactable = false;
    return engine::Ref<engine::Slider>(&slider);
  };
  bars.TecrubeSlider = bar("TecrubeSlider", canvas, {0, 525});
  engine::GameObject& mobile = b.At("MobilArayuz", canvas);
  bars.MobilTecrubeSlider = bar("MobilTecrubeSlider", mobile, {0, 525});
  engine::GameObject& profile = b.Inactive(b.At("Profil", canvas));
  bars.ProfilTecrubePuaniSlider = bar("ProfilTecrubePuaniSlider", profile, {0, 0});
  // Runs after all three slider fields are assigned, so the calculation for level 1 finds every
  // bar in place.
  bars.LevelHesapla(1);
}

// The one icon that follows the pointer while a material is dragged.
void BuildFloatingIcon(SceneBuilder& b, engine::GameObject& canvas, GameManager& gm) {
  auto& icon = b.Placed(b.Ui<engine::Image>("TasinabilirMalzemeIcon", canvas), {0, 0}, {60, 60});
  b.Add<engine::CanvasGroup>(icon.gameObject());
  gm.tasinabilirMalzemeIcon = &b.Inactive(icon.gameObject());
  // Fills the list only when it is empty, so pictures already set on the GameManager are kept.
  if (gm.malzemelerSprite.empty()) gm.malzemelerSprite = Pictures("malzeme", kMaterialPictures);
}

}  // namespace

// Only attaches the parts and sets none of their fields, so each one starts with its own defaults.
void AddShipFeatureParts(SceneBuilder& b, engine::GameObject& ship) {
  b.Add<ShipInventory>(ship);
  b.Add<ShipLevelBonuses>(ship);
  b.Add<ActiveItemsCalls>(ship);
  b.Add<ShipyardCalls>(ship);
  b.Add<RankRewardCalls>(ship);
  b.Add<SkillCalls>(ship);
  b.Add<ShipDeck>(ship);
  b.Add<ShipBlacksmith>(ship);
}

void BuildShipScene(SceneBuilder& b) {
  GameManager* gm = nullptr;
  // The argument true makes the search include inactive objects. If several managers are found the
  // last one wins, and if none is found the function builds nothing.
  for (GameManager* found : b.scene().FindObjectsOfType<GameManager>(true)) gm = found;
  if (!gm) return;
  // Uses the canvas the manager already holds, and looks it up by name only when that field is
  // unset.
  engine::GameObject& canvas = gm->oyunicicanvas ? *gm->oyunicicanvas : b.At("OyunIciCanvas");
  auto& screen = b.Add<InventoryScreen>(gm->gameObject());
  auto& active = b.Add<ActiveItemsPanel>(gm->gameObject());
  auto& bars = b.Add<ExperienceBars>(gm->gameObject());

  // Each button shows its panel and asks for what fills it.
  Clickable<InventoryScreen>(b, "EnvanterButon", canvas, {880, -300}, {100, 40}, screen, [](InventoryScreen& s) {
    if (s.envanterMenusu) s.envanterMenusu->SetActive(true);
    s.EnvanterAc();
  });
  // The window does not exist yet when this button is made. That works because the handler reads
  // aktifItemlerMenusu at the time of the click, after BuildActiveItems has set it.
  Clickable<ActiveItemsPanel>(b, "AktifItemlerButon", canvas, {880, -350}, {100, 40}, active, [](ActiveItemsPanel& p) {
    if (p.aktifItemlerMenusu) p.aktifItemlerMenusu->SetActive(true);
    p.AktifItemleriCek();
  });
  BuildExperienceBars(b, canvas, bars);
  BuildInventory(b, canvas, screen);
  BuildTransferDialog(b, canvas, screen);
  BuildActiveItems(b, canvas, active);
  BuildFloatingIcon(b, canvas, *gm);
  // BuildInventory sets envanterMenusu, so this call has to come after it; otherwise the shipyard
  // window, the rewards and the inventory tabs would be skipped.
  if (screen.envanterMenusu) BuildShipyardScreens(b, canvas, *screen.envanterMenusu, *gm);
  BuildProgressionScreens(b, canvas, *gm);
}

}  // namespace game
