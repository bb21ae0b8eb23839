// What every copy of a ship does when it is made, when it starts and when it
// goes.
#include <algorithm>

#include "core/game_manager.h"
#include "core/name_plate.h"
#include "core/text_replace.h"
#include "core/player.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};

bool IsAlly(const GameManager& gm, int fleetId) {
  return std::find(gm.dostKlanIdler.begin(), gm.dostKlanIdler.end(), fleetId) != gm.dostKlanIdler.end();
}

}  // namespace

void Player::Awake() {
  RegisterInvokable("CaniGecGuncelle", &Player::CaniGecGuncelle);
  if (engine::Transform* hull = transform().childCount() > 0 ? transform().GetChild(0) : nullptr) {
    spriteRenderer = hull->gameObject().GetComponent<engine::SpriteRenderer>();
  }
}

void Player::Start() {
  if (isServer()) StartOnServer();
  if (isLocalPlayer()) {
    StartAsLocalShip();
  } else if (!isServer()) {
    StartAsOtherShip();
  }
}

void Player::StartOnServer() {
  if (auto* collider = GetComponent<engine::BoxCollider>()) engine::Destroy(collider);
  for (size_t child = std::min<size_t>(transform().childCount(), 4); child-- > 0;) {
    engine::Destroy(&transform().GetChild(child)->gameObject());
  }
  gidilecekkonum = transform().position();
  gidileceksonkonum.Set(transform().position());
  sonaktiflikzamani = scene().time().time();
  std::fill(oyuncuLagEngelleme.begin(), oyuncuLagEngelleme.end(), -1.0f);
}

void Player::StartAsLocalShip() {
  if (GameManager* gm = GameManager::gm.get()) gm->MyShip = this;
  std::fill(oyuncuLagEngelleme.begin(), oyuncuLagEngelleme.end(), -1.0f);
  gidilecekkonum = transform().position();
  if (engine::GameObject* ring = Child("default/myshipunder")) ring->SetActive(true);
  ColourRing(false);
}

// Fleet colours: a foreign fleet's tag turns red, an allied one's green; the
// player's own fleet keeps the yellow the plate was built with.
void Player::StartAsOtherShip() {
  const GameManager* gm = GameManager::gm.get();
  const int fleet = oyuncununklanid.get();
  if (!gm || fleet <= 0) return;
  if (!gm->MyShip) {
    engine::Log::Warning("Player: " + oyuncuadi.get() + " started before the local ship; fleet colours are left as built");
    return;
  }
  const int ownFleet = gm->MyShip->oyuncununklanid.get();
  // On the team map the plate carries the team's colour, which fleets must
  // not change.
  engine::Label* plate = harita.get() != kTeamBattleMap ? NamePlate() : nullptr;
  if (plate) {
    if (fleet != ownFleet) plate->text = ReplaceAll(plate->text, "yellow", "red");
    if (IsAlly(*gm, fleet)) plate->text = ReplaceAll(plate->text, "red", "green");
  }
  engine::GameObject* plane = Child("Plane");
  if (plane && harita.get() != kTeamBattleMap && (fleet == ownFleet || IsAlly(*gm, fleet))) {
    if (auto* sprite = plane->GetComponent<engine::SpriteRenderer>()) sprite->color = kGreen;
  }
}

// The camera follows the local ship as its child; it must outlive the ship.
void Player::OnDestroy() {
  const GameManager* gm = GameManager::gm.get();
  engine::Camera* camera = gm ? gm->maincamera.get() : nullptr;
  if (camera && camera->transform().IsChildOf(transform())) camera->transform().SetParent(nullptr, true);
}

engine::GameObject* Player::Child(std::string_view path) const {
  engine::Transform* child = transform().Find(path);
  return child ? &child->gameObject() : nullptr;
}

engine::Label* Player::NamePlate() const {
  engine::GameObject* plate = Child("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi");
  return plate ? plate->GetComponent<engine::Label>() : nullptr;
}

engine::Label* Player::IdLine() const {
  engine::GameObject* line = Child("OyuncuCanvas/OyuncuAdBilgileri/oyuncuid");
  return line ? line->GetComponent<engine::Label>() : nullptr;
}

}  // namespace game
