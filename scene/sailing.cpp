/*
 * Builds the sailing world: a tilemap of the cells that are sea, a ground collider for clicks, the
 * camera controller, the minimap and the coordinate panel. RegisterSailingTemplates has to run
 * before BuildSailingScene, which fetches the click markers and label prefabs by name. GameManager
 * is the meeting point: the builders use the camera, canvas, panel and fields it already holds and
 * fall back on their own where it has none. Buttons and the slider reach their components through
 * engine::Ref, tested at each event. Once its own parts stand, BuildSailingScene hands over to the
 * combat, repair, notice, captain, NPC and hotbar builders.
 */
#include "scene/sailing.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/game_manager.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/renderers.h"
#include "engine/tilemap.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "sailing/camera_control.h"
#include "sailing/click_to_move.h"
#include "sailing/coordinate_overlay.h"
#include "sailing/map_coordinates.h"
#include "sailing/map_layout.h"
#include "sailing/map_view.h"
#include "sailing/minimap.h"
#include "sailing/ship_movement.h"
#include "scene/combat.h"
#include "scene/repair_portals.h"
#include "scene/assistant_captain.h"
#include "scene/combat_notices.h"
#include "scene/npc.h"
#include "scene/hotbar.h"

namespace game {
namespace {

// Side of the square minimap picture and of the camera target behind it. The frame, the map name,
// the centre button and the zoom slider are laid out from it, so a change here moves them
// together.
constexpr float kMinimapPixels = 350;

// Pins a UI element to a corner or edge of its parent: anchor and pivot at
// `corner` (fractions), offset in pixels from there.
void Pin(engine::RectTransform& rect, engine::Vector2 corner, engine::Vector2 offset, engine::Vector2 size) {
  rect.SetAnchorMin(corner);
  rect.SetAnchorMax(corner);
  rect.SetPivot(corner);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
}

// The cells whose centres lie in [lo, hi] along one axis.
std::pair<int32_t, int32_t> CellsWithin(float lo, float hi) {
  // Cell n has its centre at (n + 0.5) * 25, so the first cell is lo / 25 - 0.5 rounded up and the
  // last is hi / 25 - 0.5 rounded down. For 0 to 2490 that gives ceil(-0.5) = 0 and floor(99.1) =
  // 99. Both ends count, and a span that holds no centre gives first > last, which Fill walks zero
  // times.
  return {static_cast<int32_t>(std::ceil(lo / kSeaCellSize - 0.5f)),
          static_cast<int32_t>(std::floor(hi / kSeaCellSize - 0.5f))};
}

// Cells whose centres lie in [x0, x1] x [y0, y1] become sea (or land again).
void Fill(engine::Tilemap& sea, float x0, float y0, float x1, float y1, bool present = true) {
  const auto [fromX, toX] = CellsWithin(x0, x1);
  const auto [fromY, toY] = CellsWithin(y0, y1);
  for (int32_t y = fromY; y <= toY; ++y) {
    for (int32_t x = fromX; x <= toX; ++x) sea.SetTile({x, y, 0}, present);
  }
}

engine::GameObject* MarkerOf(engine::Scene& scene, std::string_view name) {
  engine::GameObject* marker = scene.CreateObject(std::string(name));
  marker->AddComponent<engine::SpriteRenderer>();
  return marker;
}

engine::GameObject* LabelOf(engine::Scene& scene, std::string_view name, float upright) {
  engine::GameObject* label = scene.CreateObject(std::string(name));
  label->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 20});
  // The labels lie over the sea, so their text must not take presses meant for what is below.
  label->AddComponent<engine::Text>()->raycastTarget = false;
  // Turns the label against its line: -90 on the upright row line, so that the text reads level,
  // and 0 on the column line.
  label->transform().SetLocalEulerZ(upright);
  return label;
}

void BuildCamera(SceneBuilder& b, GameManager& gm) {
  engine::GameObject& camera = gm.maincamera ? gm.maincamera->gameObject() : b.At("Main Camera");
  // BuildJoystick in the settings scene may already have put a controller on this camera, so one
  // that is there is reused rather than doubled.
  auto* found = camera.GetComponent<KameraKontrol>();
  auto& control = found ? *found : b.Add<KameraKontrol>(camera);
  if (engine::GameObject* canvas = gm.oyunicicanvas.get()) control.uiRect = canvas->GetComponent<engine::RectTransform>();
}

void BuildMinimap(SceneBuilder& b, GameManager& gm, MapView& view, engine::GameObject& canvas) {
  engine::GameObject& lensObject = b.At("MiniMapKamera");
  lensObject.transform().SetPosition({1245, 1247.5f, -10});
  auto& lens = b.Add<engine::Camera>(lensObject);
  // orthographicSize is half the height of the view, so the lens spans 2 * kMinimapSize world
  // units. haritaBoyut below gets that same span, and the two must change together.
  lens.orthographicSize = MapView::kMinimapSize;
  lens.SetTargetSize(static_cast<int>(kMinimapPixels), static_cast<int>(kMinimapPixels));
  view.MiniMapKamera = &lens;

  // The minimap's frame, in the bottom-right corner, is the object the
  // minimap size option scales and moves; the picture inside it takes the
  // presses, its pivot in the middle, where the minimap camera looks.
  auto& frame = b.Ui<engine::RectTransform>("MiniMap", canvas);
  // The frame is 370 pixels a side for a picture of 350, which leaves a border of 10 all round.
  Pin(frame, {1, 0}, {0, 0}, {kMinimapPixels + 20, kMinimapPixels + 20});
  auto& picture = b.Ui<engine::RawImage>("Harita", frame.gameObject());
  picture.rectTransform()->SetSizeDelta({kMinimapPixels, kMinimapPixels});
  picture.rectTransform()->SetAnchoredPosition({0, 0});
  view.HaritaResimObjesiRawImage = &picture;
  engine::GameObject& minimap = picture.gameObject();
  b.Add<MiniMap>(minimap).haritaBoyut = 2 * static_cast<int>(MapView::kMinimapSize);
  // Names go in by map number, so map m is at index m - 1, and the bonus, raid and skull pictures
  // follow at kWorldMaps, kWorldMaps + 1 and kWorldMaps + 2. One inserted earlier would shift
  // those after it.
  for (int map = 1; map <= kWorldMaps; ++map) view.HaritaResimleri.emplace_back("harita" + std::to_string(map));
  view.HaritaResimleri.emplace_back("bonusharita");
  view.HaritaResimleri.emplace_back("raidharita");
  view.HaritaResimleri.emplace_back("skullharita");
  for (int map = 1; map <= MapView::kMinimapMarkers; ++map) {
    // Markers start hidden and are kept in map order, marker 1 at index 0.
    view.MiniMapGemiResmi.emplace_back(&b.Inactive(b.At("Gemiler/Gemi" + std::to_string(map), minimap)));
  }
  view.HaritaAlanCerceve = &b.At("Cerceve", minimap);
  auto& label = b.Ui<engine::Text>("HaritaAdi", canvas);
  label.raycastTarget = false;
  // The frame is 370 high, so an offset of 375 puts the map name 5 pixels above it.
  Pin(*label.rectTransform(), {1, 0}, {-10, kMinimapPixels + 25}, {kMinimapPixels, 30});
  view.kordinatText = &label;

  auto& centre = b.Ui<engine::Button>("OrtalaButon", canvas);
  // With the pivot in the corner, -380 leaves 10 pixels between this button and the frame. The
  // button reaches to -460, and the slider's -470 leaves the same gap again.
  Pin(*centre.gameObject().GetComponent<engine::RectTransform>(), {1, 0}, {-kMinimapPixels - 30, 10}, {80, 80});
  b.Inactive(centre.gameObject());
  view.ortalaButonMobil = &centre.gameObject();
  centre.onClick.AddPersistentListener([target = engine::Ref<MapView>(&view)] {
    if (target) target->KamereOrtala();
  });
  auto& zoom = b.Ui<engine::Slider>("KameraUzaklik", canvas);
  Pin(*zoom.gameObject().GetComponent<engine::RectTransform>(), {1, 0}, {-kMinimapPixels - 120, 10}, {200, 30});
  // At 1 the camera would show nothing (size 0); the closest view is 40 units high.
  zoom.SetMaxValue(0.8f);
  // Inverts size = 100 * (1 - value): a camera size of 50 puts the handle at 0.5, so the slider
  // starts where the camera already stands. Setting it without notify keeps the build from
  // changing the zoom.
  zoom.SetValueWithoutNotify(gm.maincamera ? 1 - gm.maincamera->orthographicSize / 100 : 0.5f);
  zoom.onValueChanged.AddPersistentListener([target = engine::Ref<MapView>(&view)](float) {
    if (target) target->KameraUzaklikAyarla();
  });
  view.KameraUzaklikSlider = &zoom;
}

// The coordinate panel holds the entry and the overlay's label lines: row
// labels on a line turned upright along the left edge, so that a label on it
// stands at its row's height, and column labels along the bottom edge.
void BuildCoordinatePanel(SceneBuilder& b, GameManager& gm, engine::GameObject& canvas) {
  // A panel that the settings scene has stored is used as it stands; only one made here starts
  // hidden.
  engine::GameObject& panel = gm.KordinatArayuzObje ? *gm.KordinatArayuzObje : b.Inactive(b.At("Koordinat", canvas));
  gm.KordinatArayuzObje = &panel;
  if (!gm.kordinatHarfInputText) gm.kordinatHarfInputText = &b.Ui<engine::InputField>("Harf", panel);
  if (!gm.kordinatSayiInputText) gm.kordinatSayiInputText = &b.Ui<engine::InputField>("Sayi", panel);
  auto& coordinates = b.Add<MapCoordinates>(gm.gameObject());
  auto& go = b.Ui<engine::Button>("Git", panel);
  // The two fields and the button are 60 wide at -70, 0 and 70 from the bottom centre, so 10
  // pixels separate them.
  Pin(*gm.kordinatHarfInputText->gameObject().GetComponent<engine::RectTransform>(), {0.5f, 0}, {-70, 60}, {60, 30});
  Pin(*gm.kordinatSayiInputText->gameObject().GetComponent<engine::RectTransform>(), {0.5f, 0}, {0, 60}, {60, 30});
  Pin(*go.gameObject().GetComponent<engine::RectTransform>(), {0.5f, 0}, {70, 60}, {60, 30});
  go.onClick.AddPersistentListener([target = engine::Ref<MapCoordinates>(&coordinates)] {
    if (target) target->KonumaYolla();
  });

  const engine::Input& input = b.scene().input();
  const engine::Vector2 screen{static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
  auto& rows = b.Add<engine::RectTransform>(b.At("Satirlar", panel));
  // The line is turned by 90 degrees, so its width runs up the screen and has to be the screen's
  // height. The screen size is read once, at build time.
  rows.SetSizeDelta({screen.y, 30});
  rows.SetAnchoredPosition({-screen.x / 2 + 20, 0});
  rows.transform().SetLocalEulerZ(90);
  auto& columns = b.Add<engine::RectTransform>(b.At("Sutunlar", panel));
  columns.SetSizeDelta({screen.x, 30});
  columns.SetAnchoredPosition({0, -screen.y / 2 + 20});

  auto& overlay = b.Add<KordinatOptimized>(b.At("KordinatEtiketleri", canvas));
  overlay.mainCamera = gm.maincamera;
  overlay.parentForLabels = &rows;
  overlay.labelPrefab = b.scene().templates().Get(kRowLabelTemplate);
  overlay.parentForLabelsSayi = &columns;
  overlay.labelPrefabSayi = b.scene().templates().Get(kColumnLabelTemplate);
}

}  // namespace

// Sea goes down first and land is cut out afterwards. A map's rectangle is 2490 units a side; with
// the origin on a multiple of 25 that makes cells 0 to 99 on each axis, counted from the origin.
std::shared_ptr<engine::Tilemap> BuildWorldSea() {
  auto sea = std::make_shared<engine::Tilemap>(engine::Vector3{kSeaCellSize, kSeaCellSize, 0}, engine::Vector3{});
  for (int map = 1; map <= kWorldMaps; ++map) {
    const engine::Vector2 o = MapOrigin(map);
    Fill(*sea, o.x, o.y + 5, o.x + 2490, o.y + 2495);
  }
  // Islands wait until every world map has its sea, since a later Fill over the same cells would
  // turn land back into sea. Maps without an island are skipped, and width serves for both sides,
  // so each island is square.
  for (int map = 1; map <= kWorldMaps; ++map) {
    if (const auto island = FleetIslandOf(map)) {
      const float x = static_cast<float>(island->x), y = static_cast<float>(island->y);
      const float w = static_cast<float>(island->width);
      Fill(*sea, x, y, x + w, y + w, false);
    }
  }
  for (int map = kRaidPveMap; map <= kTeamMap; ++map) {
    const engine::Vector2 o = MapOrigin(map);
    Fill(*sea, o.x, o.y + 5, o.x + 2490, o.y + 2495);
  }
  // Room 156 is included. A room's sea is 900 units a side, which is 36 by 36 cells when its
  // centre lies on a cell corner: around 0, cells -18 to 17.
  for (int room = kFirstBonusRoom; room <= 156; ++room) {
    const engine::Vector2 c = BonusRoomCentre(room);
    Fill(*sea, c.x - 450, c.y - 450, c.x + 450, c.y + 450);
  }
  return sea;
}

void RegisterSailingTemplates(engine::Scene& scene) {
  RegisterRepairTemplates(scene);
  for (std::string_view name : {kWhiteClickMarker, kRedClickMarker}) {
    // The lambda can keep the string_view because it points at a literal that lives as long as the
    // program.
    scene.templates().Register(std::string(name), [name](engine::Scene& s) { return MarkerOf(s, name); });
  }
  // The -90 undoes the 90 degrees that BuildCoordinatePanel gives the row line; the two angles
  // must stay opposite.
  scene.templates().Register(std::string(kRowLabelTemplate),
                             [](engine::Scene& s) { return LabelOf(s, kRowLabelTemplate, -90); });
  scene.templates().Register(std::string(kColumnLabelTemplate),
                             [](engine::Scene& s) { return LabelOf(s, kColumnLabelTemplate, 0); });
}

void AddSailingShipParts(SceneBuilder& b, engine::GameObject& ship) {
  b.Add<ClickToMove>(ship);
  b.Add<ShipMovement>(ship);
  AddRepairShipParts(b, ship);
  AddCombatShipParts(b, ship);
  AddCombatNoticeShipParts(b, ship);
  AddAssistantCaptainShipParts(b, ship);
  AddHotbarShipParts(b, ship);
}

void BuildSailingScene(SceneBuilder& b) {
  GameManager* gm = nullptr;
  // Inactive objects are searched too. If there are several managers the last one found wins, and
  // with none nothing is built.
  for (GameManager* found : b.scene().FindObjectsOfType<GameManager>(true)) gm = found;
  if (!gm) return;
  gm->tilemap = BuildWorldSea();
  // The sea ground lies behind the ships, so a click on a ship hits the ship.
  engine::GameObject& ground = b.Tagged(b.At("Zemin"), "zemin");
  // The box is centred here, so with its size it covers x from -10000 to 50000 and y from -10000
  // to 40000. Sea laid outside that range would have no ground to click on.
  ground.transform().SetPosition({20000, 15000, 1});
  b.Add<engine::BoxCollider>(ground).size = {60000, 50000, 1};

  auto& markers = b.Add<ClickMarkers>(gm->gameObject());
  markers.whiteEffectPrefab = b.scene().templates().Get(kWhiteClickMarker);
  markers.redEffectPrefab = b.scene().templates().Get(kRedClickMarker);
  if (!gm->SisObjesi) gm->SisObjesi = &b.At("Sis");

  BuildCamera(b, *gm);
  engine::GameObject& canvas = gm->oyunicicanvas ? *gm->oyunicicanvas : b.At("OyunIciCanvas");
  auto& view = b.Add<MapView>(gm->gameObject());
  BuildMinimap(b, *gm, view, canvas);
  BuildCoordinatePanel(b, *gm, canvas);
  BuildCombatScene(b);
  BuildRepairAndPortalScene(b);
  BuildCombatNoticesScene(b);
  BuildAssistantCaptainScene(b);
  BuildNpcScene(b);
  BuildHotbarScene(b);
}

}  // namespace game
