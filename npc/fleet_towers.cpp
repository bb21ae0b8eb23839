// The towers' display half, run on every client's copy, and the island
// trigger.
#include "npc/fleet_towers.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "fleets/fleets.h"
#include "npc/npc_controller.h"
#include "sailing/map_layout.h"

namespace game {
namespace {

constexpr int kFirstIslandMap = 5;

// This check also guards the arrays indexed by map - kFirstIslandMap: map 5 is entry 0, and maps
// below 5 or past the last island must not reach them.
bool IsIslandMap(int map) { return map >= kFirstIslandMap && map < kFirstIslandMap + GameManager::kFleetIslands; }

template <class T>
T* ChildComponent(const engine::Transform& root, std::string_view path) {
  // A missing child gives null instead of failing, so callers test the result before they use it.
  engine::Transform* at = root.Find(path);
  return at ? at->gameObject().GetComponent<T>() : nullptr;
}

// The first child is the tower's place marker, which only the server keeps.
void DestroyFirstChild(engine::Component& tower) {
  if (tower.transform().childCount() > 0) engine::Destroy(&tower.transform().GetChild(0)->gameObject());
}

bool IsLocalShip(const GameManager& gm, const engine::GameObject& object) {
  // The tag alone would match other players' ships too, so the object's address is compared with
  // the local ship's. Before there is a local ship, nothing matches.
  return object.CompareTag(kShipTag) && gm.MyShip && &gm.MyShip->gameObject() == &object;
}

}  // namespace

std::string_view TowerOwnerColour(const GameManager& gm, int32_t owner) {
  // Without a ship `own` is 0, which can match no owner because the owner must be above 0.
  const int32_t own = gm.MyShip ? gm.MyShip->oyuncununklanid.get() : 0;
  const bool friendly = owner > 0 && (owner == own || std::ranges::find(gm.dostKlanIdler, owner) != gm.dostKlanIdler.end());
  return friendly ? "<color=green>" : "<color=red>";
}

bool MayOpenTowerPage(const GameManager& gm, int32_t fleetId, int32_t rank, int map) {
  // The map is checked before it is used as an index. Refusing fleet 0 keeps a player without a
  // fleet from matching an island entry that holds 0.
  if (fleetId <= 0 || rank < 1 || rank > 3 || !IsIslandMap(map)) return false;
  return gm.MapFiloIdleri[static_cast<size_t>(map - kFirstIslandMap)] == fleetId;
}

FiloKuleSaldiri::FiloKuleSaldiri() { net::RegisterCallsOnce<FiloKuleSaldiri>(); }

void FiloKuleSaldiri::RegisterCalls(net::RemoteCalls calls) {
  // The call's signature follows from the parameter types of RpcGulleYarat, so changing them
  // changes the call for both ends.
  calls.Broadcast<&FiloKuleSaldiri::RpcGulleYarat>("FiloKuleSaldiri", "RpcGulleYarat");
}

void FiloKuleSaldiri::Awake() {
  // Makes the method that clears MesajYollandi callable by its name.
  RegisterInvokable("MesajYollandiFalseYap", &FiloKuleSaldiri::MesajYollandiFalseYap);
  canImage = ChildComponent<engine::Image>(transform(), kNpcFill);
  canslider = ChildComponent<engine::Slider>(transform(), kNpcSlider);
}

void FiloKuleSaldiri::Start() {
  // The server's copy draws nothing and keeps its place marker, so the rest is for clients only.
  if (isServer()) return;
  auto bar = [this] {
    if (!canslider) return;
    // The maximum goes first, so that the health is set against this tower's own range.
    canslider->SetMaxValue(static_cast<float>(MaksCan.get()));
    canslider->SetValue(static_cast<float>(Can.get()));
  };
  bar();
  DestroyFirstChild(*this);
  WriteOwnerLabel();
  bar();
}

// The owner is the one of the island the tower stands by, whichever map the
// viewer is on; a later change of owner shows on towers made after it.
void FiloKuleSaldiri::WriteOwnerLabel() {
  const GameManager* gm = GameManager::gm.get();
  const engine::Vector3 at = transform().position();
  // The map is worked out from the tower's position, cut to whole numbers, and not from the
  // viewer's ship.
  const int map = HangiHaritaDondur(static_cast<int>(at.x), static_cast<int>(at.y));
  if (!gm || !IsIslandMap(map)) return;
  const auto index = static_cast<size_t>(map - kFirstIslandMap);
  const engine::Text* name = gm->miniMapFiloAdlari[index].get();
  auto* label = ChildComponent<engine::Label>(transform(), kNpcNameLabel);
  if (!label) return;
  // The colour tag covers only the fleet's name: a friendly island gives "<color=green>", the
  // name, "</color> " and then the tower's own name. Without a name text the coloured part is
  // empty.
  label->text = std::string(TowerOwnerColour(*gm, gm->MapFiloIdleri[index]))
                    .append(name ? name->text : std::string())
                    .append("</color> ")
                    .append(gemiadioyuncularacik);
}

void FiloKuleSaldiri::Update() {
  if (isServer()) return;
  // Health is read afresh every frame, so no change callback is needed for the bar.
  HealthBarRule();
}

void FiloKuleSaldiri::HealthBarRule() {
  if (canslider) canslider->SetValue(static_cast<float>(Can.get()));
  // Without a colour from NpcBarColour the bar keeps the one it has.
  const std::optional<engine::Color> colour = NpcBarColour(Can.get(), MaksCan.get());
  if (colour && canImage) canImage->color = *colour;
}

void FiloKuleSaldiri::RpcGulleYarat(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar,
                                    bool kalkanaktiflikdurumu) {
  LaunchNpcCannonball(*this, gulle, std::move(Hedef), verilenhasar, kalkanaktiflikdurumu);
}

SkullFiloKuleSaldiri::SkullFiloKuleSaldiri() { net::RegisterCallsOnce<SkullFiloKuleSaldiri>(); }

void SkullFiloKuleSaldiri::RegisterCalls(net::RemoteCalls calls) {
  calls.Broadcast<&SkullFiloKuleSaldiri::RpcGulleYarat>("SkullFiloKuleSaldiri", "RpcGulleYarat");
}

// This tower has no health bar or owner label to set up, so removing the marker is its whole
// start.
void SkullFiloKuleSaldiri::Start() { DestroyFirstChild(*this); }

void SkullFiloKuleSaldiri::RpcGulleYarat(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar,
                                         bool kalkanaktiflikdurumu) {
  LaunchNpcCannonball(*this, gulle, std::move(Hedef), verilenhasar, kalkanaktiflikdurumu);
}

void FiloKuleKontrol::OnTriggerEnter(engine::BoxCollider& other) {
  GameManager* gm = GameManager::gm.get();
  // Other ships pass through the trigger too, but the button belongs to the local player's screen.
  if (!gm || !IsLocalShip(*gm, other.gameObject())) return;
  const Player& ship = *gm->MyShip;
  // The right is checked only on entry: a player who gains the rank while inside has to leave and
  // enter again.
  if (MayOpenTowerPage(*gm, ship.oyuncununklanid.get(), ship.oyuncununklanuyetagid, ship.harita.get())) {
    engine::SetActive(gm->KuleAcObje, true);
  }
}

void FiloKuleKontrol::OnTriggerExit(engine::BoxCollider& other) {
  GameManager* gm = GameManager::gm.get();
  if (!gm || !IsLocalShip(*gm, other.gameObject())) return;
  // Leaving hides the button without asking for the right again, so it also goes for a player who
  // lost the rank or the island while inside. The tower page is closed with it.
  engine::SetActive(gm->KuleAcObje, false);
  if (FleetScreen* fleets = FleetScreen::Of(*gm)) engine::SetActive(fleets->filoKulelerCanvasObje, false);
}

}  // namespace game
