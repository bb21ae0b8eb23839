/*
 * Builds the special maps' screen and sends its buttons to travel functions that take the
 * controller. Entry buttons and piece counters sit on the panel, while the leave buttons sit
 * directly on the game canvas. Ships get their part separately, together with the ranking boards'
 * part.
 */
#include "scene/events.h"

#include "core/game_manager.h"
#include "engine/ui_graphics.h"
#include "events/special_maps.h"
#include "scene/event_boards.h"
#include "scene/screen_parts.h"

namespace game {
namespace {

// Our scene's map numbers: the raid button enters the PVP raid map, the
// one the teleport order enters; the leave button's countdown returns
// through the order 0.
constexpr int kRaidButtonMap = 52;
constexpr int kVirgoMap = 101;
constexpr int kLeoMap = 102;
constexpr int kLeaveOrder = 0;

void BuildSpecialMaps(SceneBuilder& b, GameManager& gm, engine::GameObject& canvas) {
  auto& screens = b.Add<SpecialMapScreens>(gm.gameObject());
  // Opening the panel also runs RaidKontrol on the controller.
  engine::GameObject& panel =
      ScreenWithOpener<GameManager>(b, canvas, "OzelHaritalar", "OzelHaritalarButon", gm, RaidKontrol);
  // The lambda supplies the map number; functions that need only the controller are passed as they
  // are.
  ButtonTo<GameManager>(b, "RaidHaritaButon", panel, gm, [](GameManager& g) { RaidHaritayaGit(g, kRaidButtonMap); });
  ButtonTo<GameManager>(b, "SkullAndBonesButon", panel, gm, SkullAndBonesHaritayaGit);
  ButtonTo<GameManager>(b, "VirgoBonusHaritaButon", panel, gm, [](GameManager& g) { BonusHaritayaGit(g, kVirgoMap); });
  ButtonTo<GameManager>(b, "LeoBonusHaritaButon", panel, gm, [](GameManager& g) { BonusHaritayaGit(g, kLeoMap); });
  screens.bizdekiVirgoBonusMapSayisiText = &b.Ui<engine::Text>("VirgoParcaSayisi", panel);
  screens.bizdekiLeoBonusMapSayisiText = &b.Ui<engine::Text>("LeoParcaSayisi", panel);
  // The canvas is the parent here, so the leave buttons do not vanish when the panel closes.
  ButtonTo<GameManager>(b, "OzelHaritadanDonButon", canvas, gm, [](GameManager& g) { RaidHaritadanDon(g, kLeaveOrder); });
  ButtonTo<GameManager>(b, "SkullAndBonesDonButon", canvas, gm, SkullAndBonesHaritadanDon);
  gm.ArayuzKapanacakObjeler.emplace_back(&panel);
}

}  // namespace

void AddEventShipParts(SceneBuilder& b, engine::GameObject& ship) {
  b.Add<ShipSpecialMaps>(ship);
  AddEventBoardShipParts(b, ship);
}

void BuildEventScene(SceneBuilder& b) {
  GameManager* gm = nullptr;
  // The loop keeps the last controller found; with none, gm stays null and nothing is built.
  for (GameManager* found : b.scene().FindObjectsOfType<GameManager>(true)) gm = found;
  if (!gm) return;
  engine::GameObject& canvas = gm->oyunicicanvas ? *gm->oyunicicanvas : b.At("OyunIciCanvas");
  BuildSpecialMaps(b, *gm, canvas);
}

}  // namespace game
