/*
 * Turns the stored size options into scales and positions on scene objects. Each Apply function
 * reads its option, asks the layout formulas for the numbers and writes them to the transform, so
 * callers pass only the object. The two components call these functions from Start and then remove
 * themselves, so a later change of the option has to be applied by a direct call.
 */
#include "settings/options_sizes.h"

#include "core/client_prefs.h"
#include "settings/options.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui_rect_transform.h"

namespace game {
namespace {

engine::RectTransform* ScreenRect(engine::GameObject& object) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) engine::Log::Warning("\"" + object.name() + "\" has no screen rectangle to place");
  return rect;
}

}  // namespace

void ApplyShipScale(engine::GameObject& shipSprite) {
  float s = ShipScale(ReadOption(ClientPrefs(), option::gemiboyutlari));
  shipSprite.transform().SetLocalScale({s, s, s});
}

void ApplyNamePlateSize(engine::GameObject& namePlate) {
  NamePlateLayout layout = NamePlateLayoutFor(ReadOption(ClientPrefs(), option::oyuncuadboyut));
  // Depth keeps scale 1; only width and height follow the option.
  namePlate.transform().SetLocalScale({layout.scale, layout.scale, 1});
  if (auto* rect = ScreenRect(namePlate)) rect->SetAnchoredPosition3D(layout.anchoredPosition);
}

void ApplyMiniMapSize(engine::GameObject& miniMapObject) {
  MiniMapLayout layout = MiniMapLayoutFor(ReadOption(ClientPrefs(), option::minimapboyut));
  miniMapObject.transform().SetLocalScale({layout.scale, layout.scale, layout.scale});
  if (auto* rect = ScreenRect(miniMapObject)) rect->SetAnchoredPosition(layout.anchoredPosition);
}

void GemininBoyutunuAyarla::Start() {
  ApplyShipScale(gameObject());
  // Destroys this component alone; the sprite object stays.
  scene().Destroy(this);
}

void OyuncuAdiBoyutunuAyarla::Start() {
  ApplyNamePlateSize(gameObject());
  scene().Destroy(this);
}

}  // namespace game
