// The ship-level tab: a row for every owned ship level with its totals, the
// row in use marked, and the elite points' progress toward the next level.
#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "ship/equipment_item.h"
#include "ship/ship_models.h"
#include "ship/shipyard.h"

namespace game {
namespace {

constexpr int kHealth = 144, kDefence = 145, kCannons = 146, kSpeed = 147, kCannonDamage = 519;
constexpr int kGoldShip = 155, kEliteShip = 154, kSpecialShip = 440;
// The model of the last elite level: EliteLevelModel(24) is 24 + 56 = 80.
constexpr int kMaxModel = 80;

// The values are finished display texts. Without hasCannonDamage the row's fifth caption stays
// empty, as on the Gold Ships.
struct RowValues {
  std::string label, health, defence, cannons, speed, cannonDamage;
  bool hasCannonDamage = false;
};

std::string Dotted(int64_t value) { return GelenSayiyiNoktaliYapDondur(engine::ToText(value)); }

// The tests rely on their ascending order: k 14 gives "0", 15 gives "%2" and 18 gives "%4".
// Everything above 23 gets the last text, so the caller keeps k within the elite levels.
const char* EliteCannonDamage(int k) {
  if (k <= 14) return "0";
  if (k <= 17) return "%2";
  if (k <= 20) return "%4";
  if (k <= 22) return "%6";
  if (k == 23) return "%7";
  return "%9";
}

// Ids 0 to 3 come from the table and the special ship has fixed texts. Any other id is taken for
// an elite level and is not checked, so callers pass only 4 to 27. Id 4 is k 1 with health 75000,
// defence 25, 60 cannons and speed 30; id 27 is k 24 with 132500, 600, 118 and 34.6.
RowValues ValuesOf(const engine::Scene& scene, int32_t id) {
  static const char* const gold[4][4] = {
      {"20.000", "0", "20", "15"}, {"30.000", "0", "25", "17,5"}, {"40.000", "0", "30", "20"}, {"50.000", "0", "35", "22,5"}};
  if (id >= 0 && id <= 3) {
    const auto* v = gold[id];
    return {std::to_string(id + 1) + ". " + ReadText(scene, kGoldShip), v[0], v[1], v[2], v[3], "", false};
  }
  if (id == kSpecialShipLevel) return {ReadText(scene, kSpecialShip), "117.500", "450", "100", "33,4", "4", true};
  const int k = id - kFirstEliteShipLevel + 1;
  // Two more cannons a level up to 12, then three: level 12 has 82 and level 13 has 85.
  const int cannons = k <= 12 ? 58 + 2 * k : 46 + 3 * k;
  const float speed = 30.0f + 0.2f * static_cast<float>(k - 1);
  return {std::to_string(k) + ". " + ReadText(scene, kEliteShip),
          Dotted(75000 + 2500 * static_cast<int64_t>(k - 1)),
          std::to_string(25 * k),
          std::to_string(cannons),
          engine::ToText(speed),
          EliteCannonDamage(k),
          true};
}

std::vector<engine::Image*> Frames(const ShipLevelRowObjects& row) {
  std::vector<engine::Image*> frames;
  for (const auto& frame : row.frames) frames.push_back(frame.get());
  return frames;
}

}  // namespace

void ShipyardScreen::EnvanterTersaneAc() {
  if (ShipyardCalls* calls = LocalShipyardCalls()) calls->EnvanterTersaneAcSQL();
}

void ShipyardScreen::GemiSeviyesiniDegistir(int32_t gelenID) {
  if (ShipyardCalls* calls = LocalShipyardCalls()) calls->GemiSeviyesiniDegistirSQL(gelenID);
}

// A position past the scene's rows is ignored, so the caller can keep counting without checking
// the list.
void ShipyardScreen::FillRow(std::size_t at, int32_t id) {
  if (at >= envanterTersaneObjeler.size()) return;
  const ShipLevelRowObjects& row = envanterTersaneObjeler[at];
  if (!row.row) return;
  row.row->SetActive(true);
  const engine::Scene& scene = gameObject().scene();
  const RowValues values = ValuesOf(scene, id);
  if (row.label) row.label->text = values.label;
  if (engine::GameObject* select = row.select.get()) {
    if (auto* button = select->GetComponent<engine::Button>()) {
      // Rows are reused on every reply, perhaps for another id. Without this the listeners would
      // pile up and one click would send several requests.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([ref = engine::Ref<ShipyardScreen>(this), id] {
        if (ref) ref->GemiSeviyesiniDegistir(id);
      });
    }
    // Every filled row starts out choosable; EnvanterTersaneMenuDuzenle marks the one in use
    // afterwards.
    MarkChoosable(*select, Frames(row), false);
  }
  EquipmentItem* item = row.item.get();
  if (!item) return;
  int model = kSpecialShipModel;
  if (id >= 0 && id <= 3) model = id;
  if (id >= kFirstEliteShipLevel) model = EliteLevelModel(id - kFirstEliteShipLevel + 1).value_or(0);
  // Has to follow the elite test: 8888 is also above kFirstEliteShipLevel, and as level 8885 it
  // would end up with model 0.
  if (id == kSpecialShipLevel) model = kSpecialShipModel;
  const engine::Sprite* picture = ShipPicture(model);
  // An empty sprite replaces the old one, so a reused row does not keep the picture of another
  // ship.
  item->resim = picture ? *picture : engine::Sprite{};
  if (auto* image = item->GetComponent<engine::Image>()) image->sprite = item->resim;
  item->itemName = values.label;
  // The item's fields are named for other equipment: damage carries health, rateOfFire defence,
  // range cannons, isabetihtimali speed and besinci the cannon damage. The captions below follow
  // the same pairing.
  item->damage = values.health;
  item->rateOfFire = values.defence;
  item->range = values.cannons;
  item->isabetihtimali = values.speed;
  item->besinci = values.cannonDamage;
  item->CanEklediDamage = ReadText(scene, kHealth);
  item->CanEklediSaldiriHizi = ReadText(scene, kDefence);
  item->CanEklediMenzil = ReadText(scene, kCannons);
  item->CanEklediIsabet = ReadText(scene, kSpeed);
  item->CanEkledi5 = values.hasCannonDamage ? ReadText(scene, kCannonDamage) : "";
  item->Start();
}

// The order of the FillRow calls has to match ShipLevelRow, or the wrong row is marked. With code
// 70 (2 x 5 x 7) and elite level 2, ids 0, 1, 3, 4 and 5 fill rows 0 to 4, and ShipLevelRow puts
// id 5 on row 4.
void ShipyardScreen::EnvanterTersaneMenuDuzenle(int gelenElitLevel, int32_t code, int32_t inUse) {
  for (const ShipLevelRowObjects& row : envanterTersaneObjeler) {
    if (row.row) row.row->SetActive(false);
  }
  std::size_t next = 0;
  FillRow(next++, 0);
  if (HasFlag(code, kFlagGold2)) FillRow(next++, 1);
  if (HasFlag(code, kFlagGold3)) FillRow(next++, 2);
  if (HasFlag(code, kFlagGold4)) FillRow(next++, 3);
  if (HasFlag(code, kFlagSpecial)) FillRow(next++, kSpecialShipLevel);
  // Elite rows need both the flag and a level from the points. Without them there are at most five
  // rows, for which ShipLevelTabHeight has no height anyway.
  if (HasFlag(code, kFlagElite) && gelenElitLevel >= 1) {
    for (int level = 1; level <= gelenElitLevel && level <= kEliteLevels; ++level) {
      FillRow(next++, kFirstEliteShipLevel + level - 1);
    }
    if (const auto height = ShipLevelTabHeight(static_cast<int>(next)); height && envanterTersaneContent) {
      envanterTersaneContent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, *height);
    }
  }
  GameManager* gm = GameManager::gm.get();
  const Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (envanterTersaneElitPuanSuanText && ship) envanterTersaneElitPuanSuanText->text = Dotted(ship->oyuncuelitpuan);
  Progress(gelenElitLevel);
  // Comes after the filling, because FillRow turns each row grey and adds a listener that this
  // takes away again. An id without a row, such as 9999, marks nothing.
  if (const auto row = ShipLevelRow(code, inUse); row && static_cast<std::size_t>(*row) < envanterTersaneObjeler.size()) {
    const ShipLevelRowObjects& marked = envanterTersaneObjeler[static_cast<std::size_t>(*row)];
    if (marked.select) MarkChoosable(*marked.select, Frames(marked), true);
  }
}

// Points and thresholds are compared as whole numbers; the bar takes floats
// only to draw.
void ShipyardScreen::Progress(int level) {
  GameManager* gm = GameManager::gm.get();
  const Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (!ship || Gemielitpuanlar.empty()) return;
  const int64_t points = ship->oyuncuelitpuan;
  engine::Slider* bar = envanterTersaneElitBarObje.get();
  auto picture = [](engine::Image* image, std::optional<int> model) {
    const engine::Sprite* sprite = model ? ShipPicture(*model) : nullptr;
    if (image && sprite) image->sprite = *sprite;
  };
  // Handling the full case first also bounds the search below: past this point the last threshold
  // is greater than the points, so the loop stops inside the list.
  if (points >= Gemielitpuanlar.back()) {
    if (envanterTersaneElitPuanSonrakiText) envanterTersaneElitPuanSonrakiText->text = "MAX";
    if (bar) {
      bar->SetMaxValue(10);
      bar->SetMinValue(0);
      bar->SetValue(10);
    }
    picture(envanterTersaneElitGemiSuan.get(), kMaxModel);
    picture(envanterTersaneElitGemiSonraki.get(), kMaxModel);
    return;
  }
  // Finds the first threshold above the points; one reached exactly counts as passed. With
  // thresholds 100 and 300, 100 points give goal 300 and start 100, so the bar is empty.
  std::size_t at = 0;
  while (Gemielitpuanlar[at] <= points) ++at;
  const int64_t goal = Gemielitpuanlar[at];
  const int64_t from = at == 0 ? 0 : Gemielitpuanlar[at - 1];
  if (envanterTersaneElitPuanSonrakiText) envanterTersaneElitPuanSonrakiText->text = Dotted(goal);
  if (bar) {
    bar->SetMaxValue(static_cast<float>(goal));
    bar->SetMinValue(static_cast<float>(from));
    bar->SetValue(static_cast<float>(points));
  }
  // At level 0 the current picture stays as it is and the next one shows model 4. Level 23 shows
  // models 79 and 80.
  if (level <= 23) {
    picture(envanterTersaneElitGemiSuan.get(), EliteLevelModel(level));
    picture(envanterTersaneElitGemiSonraki.get(), EliteLevelModel(level + 1));
  }
}

}  // namespace game
