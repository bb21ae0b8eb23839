/*
 * Links the two coordinate fields with the world: KonumaYolla turns the typed column and row into
 * a point and sends the local ship there, and KonumunuYazdir writes a point's grid reading into
 * the same fields. Both return early without a GameManager.
 */
#include "sailing/map_coordinates.h"

#include <string>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/ui_input_field.h"
#include "sailing/click_to_move.h"
#include "sailing/grid_coordinates.h"

namespace game {
namespace {

// The limit is inclusive: on map 98 the typed coordinates still work, on map 99 KonumaYolla
// returns at once.
constexpr int kLastEnterableMap = 98;

}  // namespace

void MapCoordinates::KonumaYolla() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (!ship || ship->harita.get() > kLastEnterableMap) return;
  const std::string column = gm->kordinatSayiInputText ? gm->kordinatSayiInputText->text() : "";
  const std::string row = gm->kordinatHarfInputText ? gm->kordinatHarfInputText->text() : "";
  const engine::Vector2 offset = TypedEntryOffset(gm->HaritaKac);
  // The cast cuts any fraction of the offset toward zero.
  const int x = TypedColumnX(column, gm->defaultDeger) + static_cast<int>(offset.x);
  const int y = TypedRowY(row) + static_cast<int>(offset.y);
  if (auto* clicks = ship->GetComponent<ClickToMove>()) clicks->KonumaGitOyunda(x, y);
}

void MapCoordinates::KonumunuYazdir(float x, float z) {
  // Rows past the top read as the top row, as in every readout.
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  const GridReadout at = ReadGrid(x, z);
  if (gm->kordinatHarfInputText) gm->kordinatHarfInputText->SetText(RowLabel(at.row));
  if (gm->kordinatSayiInputText) gm->kordinatSayiInputText->SetText(ColumnText(at.column));
}

}  // namespace game
