/*
 * Builds the hotbar under the game canvas and keeps references to its objects in one HotbarScreens
 * component on the GameManager's object. BuildHotbarScene finds the manager and the canvas, then
 * passes that component through the slot, menu and mobile builders in turn. Clicks call free
 * functions with the manager, which the listeners hold as a Ref and test first. AddHotbarShipParts
 * stands apart: it works on the ship object it is given and needs no manager.
 */
#include "scene/hotbar.h"

#include <string>

#include "core/game_manager.h"
#include "engine/renderers.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "sailing/hotbar.h"
#include "ship/drag_drop.h"

namespace game {
namespace {

// Our choice of the layout: slots 70 apart along the bottom above the skill
// overlays, the menu above its buttons on the left, the buttons along the
// bottom edge below the chat window so they never cover its send button.
constexpr float kSlotStep = 70, kSlotSize = 60;
// Centres the ten slots: slot 0 is at x -315 and slot 9 at -315 + 9 × 70 = 315.
constexpr engine::Vector2 kFirstSlot{-315, -390};
constexpr engine::Vector2 kMenuButtons{-600, -505};
constexpr engine::Vector2 kMenuFrame{-560, -350};

std::string Numbered(std::string_view name, int n) { return std::string(name) + std::to_string(n); }

// Stops a graphic from catching the pointer, so that clicks and drags on an icon or text reach the
// button it lies on. Returns the same graphic, so the call can wrap its creation.
template <class T>
T& Quiet(T& graphic) {
  graphic.raycastTarget = false;
  return graphic;
}

void BuildSlots(SceneBuilder& b, GameManager& gm, HotbarScreens& screens, engine::GameObject& canvas) {
  const engine::Ref<GameManager> target(&gm);
  for (int k = 0; k < HotbarScreens::kSlots; ++k) {
    const auto at = static_cast<size_t>(k);
    engine::Button& button = b.Placed(b.Ui<engine::Button>("AltArayuz/Hotbar/" + Numbered("Slot", k), canvas),
                                      {kFirstSlot.x + kSlotStep * static_cast<float>(k), kFirstSlot.y}, {kSlotSize, kSlotSize});
    // The pointer needs a graphic to hit, and the slot's child graphics are quiet, so the button's
    // own object carries one.
    b.Add<engine::Image>(button.gameObject());
    // The index is captured by value, as k is gone after the loop. The Ref is tested at click
    // time, since the listener can outlive the manager.
    button.onClick.AddPersistentListener([target, k] {
      if (target) HotbaraBas(*target, k);
    });
    engine::GameObject& slot = button.gameObject();
    screens.hotbarObjeler[at] = &slot;
    // With both components a slot can be dragged from and dropped on; hangiSlot is the same
    // zero-based index that the click sends.
    b.Add<DragDrop>(slot).canvas = canvas.GetComponent<engine::Canvas>();
    b.Add<ItemSlot>(slot).hangiSlot = k;
    screens.hotbarSlotsIcons[at] = &Quiet(b.Ui<engine::Image>("Icon", slot));
    auto& overlay = Quiet(b.Ui<engine::Image>("CoolDown", slot));
    // A filled image can be drawn in part, so the overlay can shrink through its fill amount.
    overlay.type = engine::Image::Type::Filled;
    screens.hotbarSlotsCooldowns[at] = &overlay;
    engine::GameObject& holder = b.At("Sayi", slot);
    screens.hotbarSlotsSayilars[at] = &holder;
    screens.hotbarSlotsMiktars[at] = &Quiet(b.Ui<engine::Text>("Miktar", holder));
    screens.hotbarParlamaAlani[at] = &b.Inactive(Quiet(b.Ui<engine::Image>("Parlama", slot)).gameObject());
  }
}

void BuildMenus(SceneBuilder& b, GameManager& gm, HotbarScreens& screens, engine::GameObject& canvas) {
  const engine::Ref<GameManager> target(&gm);
  for (int set = 0; set < kMaterialMenuSets; ++set) {
    engine::Button& button = b.Placed(b.Ui<engine::Button>("AltArayuz/" + Numbered("MalzemelerButon", set), canvas),
                                      {kMenuButtons.x + 60.0f * static_cast<float>(set), kMenuButtons.y}, {50, 50});
    b.Add<engine::Image>(button.gameObject());
    button.onClick.AddPersistentListener([target, set] {
      if (target) MalzemelerMenusuAc(*target, set);
    });
  }
  // The menu rises above its place by the entries it shows.
  engine::GameObject& place = b.Placed(b.Ui<engine::RectTransform>("AltArayuz/MalzemelerYeri", canvas), kMenuFrame, {300, 40}).gameObject();
  // The frame sits at (0, 0) inside its place, so moving it up is a plain offset and kMenuFrame
  // stays the fixed base.
  engine::GameObject& frame = b.Inactive(b.Placed(b.Ui<engine::RectTransform>("MalzemelerKonum", place), {0, 0}, {300, 40}).gameObject());
  screens.malzemelerKonumCanvas = &frame;
  engine::GameObject& list = b.Inactive(b.Ui<engine::RectTransform>("Malzemeler", frame).gameObject());
  screens.malzemelerCanvas = &list;
  screens.malzemelerCanvasAd = &Quiet(b.Ui<engine::Text>("Baslik", list));
  const engine::Ref<HotbarScreens> owner(&screens);
  // Sized before the loop, which writes the entries by index and holds a reference to one while
  // filling it.
  screens.malzemelerItemlerButon.resize(kMaterialMenuEntries);
  for (int k = 0; k < kMaterialMenuEntries; ++k) {
    engine::Button& button = b.Placed(b.Ui<engine::Button>(Numbered("MalzemeItem", k), list), {0, -35.0f * static_cast<float>(k)}, {280, 32});
    b.Add<engine::Image>(button.gameObject());
    // Looks the entry up in the screens at click time, so it sends what the entry holds then and
    // not a copy from building.
    button.onClick.AddPersistentListener([target, owner, k] {
      if (target && owner) AcilanMenudenBas(*target, owner->malzemelerItemlerButon[static_cast<size_t>(k)]);
    });
    MaterialMenuEntry& entry = screens.malzemelerItemlerButon[static_cast<size_t>(k)];
    // The entries start hidden. Entry k lies 35 × k below the first, so entry 7 is at y -245.
    engine::GameObject& object = b.Inactive(button.gameObject());
    b.Add<DragDrop>(object).canvas = canvas.GetComponent<engine::Canvas>();
    entry.button = &object;
    entry.TopAdi = &Quiet(b.Ui<engine::Text>("Ad", object));
    entry.TopHasar = &Quiet(b.Ui<engine::Text>("Hasar", object));
    entry.TopMikatar = &Quiet(b.Ui<engine::Text>("Miktar", object));
    entry.GulleIcon = &Quiet(b.Ui<engine::Image>("Icon", object));
  }
}

// On the mobile layout each consumable has a button of its own, with the
// amount as its text; the fire button shows the selected kind.
void BuildMobileButtons(SceneBuilder& b, GameManager& gm, HotbarScreens& screens, engine::GameObject& canvas) {
  const engine::Ref<GameManager> target(&gm);
  engine::GameObject& mobile = b.At("MobilArayuz", canvas);
  for (int m = 0; m < kMaterials; ++m) {
    // Nine buttons to a row, with later rows higher: m = 10 gives column 1, row 1, at (-530,
    // -260).
    engine::Button& button = b.Placed(b.Ui<engine::Button>("Malzemeler/" + Numbered("MobilMalzeme", m), mobile),
                                      {-600.0f + 70.0f * static_cast<float>(m % 9), -330.0f + 70.0f * static_cast<float>(m / 9)}, {60, 60});
    engine::Image& picture = b.Add<engine::Image>(button.gameObject());
    button.onClick.AddPersistentListener([target, m] {
      // The ids sent count from 1, while the buttons and the amount texts are indexed from 0.
      if (target) HotbarsaBasilincaOlacakOlanID(*target, m + 1);
    });
    screens.mobilMenuMalzemelerMiktar[static_cast<size_t>(m)] = &Quiet(b.Ui<engine::Text>("Miktar", button.gameObject()));
    // Places 4 and 5 also keep a reference to their picture; their clicks send ids 5 and 6.
    if (m == 4) screens.mobilBarutbuttonresmi = &picture;
    if (m == 5) screens.mobilKalkanbuttonresmi = &picture;
  }
  screens.mobilSeciliGulleSayisiText = &Quiet(b.Ui<engine::Text>("SeciliGulle/Miktar", mobile));
  screens.DegistirilecekGulleMobil = &Quiet(b.Ui<engine::Image>("SeciliGulle/Icon", mobile));
}

}  // namespace

void AddHotbarShipParts(SceneBuilder& b, engine::GameObject& ship) {
  b.Add<ShipHotbar>(ship);
  engine::GameObject& circle = b.At("OyuncuMenzil", ship);
  b.Add<engine::SpriteRenderer>(circle).sprite = engine::Sprite("menzil");
  // As a child of the ship the circle moves with it, and it stays hidden until something activates
  // it.
  b.Inactive(circle);
}

// The search includes inactive objects and keeps the last manager found. Without one nothing is
// built.
void BuildHotbarScene(SceneBuilder& b) {
  GameManager* gm = nullptr;
  for (GameManager* found : b.scene().FindObjectsOfType<GameManager>(true)) gm = found;
  if (!gm) return;
  engine::GameObject& canvas = gm->oyunicicanvas ? *gm->oyunicicanvas : b.At("OyunIciCanvas");
  // Fills the pictures just when the list is empty, so pictures already set are kept.
  if (gm->malzemelerSprite.empty()) {
    for (int m = 0; m < kMaterials; ++m) gm->malzemelerSprite.emplace_back(Numbered("malzeme", m));
  }
  auto& screens = b.Add<HotbarScreens>(gm->gameObject());
  BuildSlots(b, *gm, screens, canvas);
  BuildMenus(b, *gm, screens, canvas);
  BuildMobileButtons(b, *gm, screens, canvas);
  // Runs last, when the menus and the references to them are in place.
  HotbarBilgisayarMenuDuzenle(*gm);
}

}  // namespace game
