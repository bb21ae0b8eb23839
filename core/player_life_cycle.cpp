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
constexpr engine::Color kWhite{1, 1, 1, 1};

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
  GameManager* gm = GameManager::gm.get();
  if (gm) gm->MyShip = this;
  std::fill(oyuncuLagEngelleme.begin(), oyuncuLagEngelleme.end(), -1.0f);
  gidilecekkonum = transform().position();
  if (engine::GameObject* ring = Child("default/myshipunder")) ring->SetActive(true);
  ColourRing(false);
  // The server sends every ship already at sea before this one, so they
  // started with no own fleet to be measured against.
  if (gm) gm->RecolourFleetPlates();
}

void Player::StartAsOtherShip() {
  started_ = true;
  ApplyFleetColours();
}

// Fleet colours: a foreign fleet's tag turns red, an allied one's green; the
// player's own fleet keeps the yellow the plate is built with. The plate is
// built afresh first, so that a change of fleets can turn a colour back.
void Player::ApplyFleetColours() {
  const GameManager* gm = GameManager::gm.get();
  const int fleet = oyuncununklanid.get();
  if (!gm || !gm->MyShip || isLocalPlayer() || isServer()) return;
  // On the team map the plate carries the team's colour, which fleets must
  // not change.
  if (harita.get() == kTeamBattleMap) return;
  const bool inFleet = fleet > 0;
  const bool ownFleet = inFleet && fleet == gm->MyShip->oyuncununklanid.get();
  const bool allied = inFleet && IsAlly(*gm, fleet);
  if (engine::Label* plate = NamePlate()) {
    plate->text = NamePlateText({oyuncuadi.get(), klantagi.get(), rutbe.get(), savasrutbe.get(), oyuncununid.get(),
                                 harita.get(), hangitakim.get(), gm->idGozukmelimiMod});
    if (inFleet && !ownFleet) plate->text = ReplaceAll(plate->text, "yellow", "red");
    if (allied) plate->text = ReplaceAll(plate->text, "red", "green");
  }
  engine::GameObject* plane = Child("Plane");
  if (auto* sprite = plane ? plane->GetComponent<engine::SpriteRenderer>() : nullptr) {
    sprite->color = ownFleet || allied ? kGreen : kWhite;
  }
}

// The local ship's fleet measures every other ship; another ship's fleet
// only its own plate. The first values come before the start step, which
// colours the ship with all of them at hand.
void Player::FleetIdChanged(int32_t, int32_t) {
  GameManager* gm = GameManager::gm.get();
  if (!gm || !gm->MyShip) return;
  if (gm->MyShip.get() == this) {
    gm->RecolourFleetPlates();
  } else if (started_) {
    ApplyFleetColours();
  }
}

// A new tag arrives after the fleet id it belongs to, or alone after a
// rename: another ship's plate is drawn again with it.
void Player::FleetTagChanged(const std::string&, const std::string&) {
  const GameManager* gm = GameManager::gm.get();
  if (gm && gm->MyShip && gm->MyShip.get() != this && started_) ApplyFleetColours();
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
