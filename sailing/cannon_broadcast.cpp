// The cannonball broadcast, run on every client on its copy of the firing
// ship: the attacker panel, the projectile, the stolen-health text and the
// muzzle flash.
#include <string>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/renderers.h"
#include "engine/scene.h"
#include "sailing/cannon_fire.h"
#include "sailing/combat_notices.h"
#include "sailing/damage_texts.h"
#include "sailing/map_layout.h"
#include "sailing/projectiles.h"

namespace game {
namespace {

// A projectile that shows no impact and opens no attacker panel.
constexpr int kQuietProjectile = 1;
constexpr std::string_view kFlashLeft = "default/GemiAtes/GemiAtesEt1";
constexpr std::string_view kFlashRight = "default/GemiAtes/GemiAtesEt2";

// An empty reference or a missing ship counts as no match, so before the local player has a ship
// no shot is taken as aimed at it.
bool IsShip(const engine::Ref<engine::GameObject>& object, const Player* ship) {
  return object && ship && object.get() == &ship->gameObject();
}

// The headings whose guns point at the first flash child.
bool FacesLeftFlash(const Player& ship) {
  // The heading is read from the sprite on show, at positions 1 and 2 of either sprite set.
  // Without a renderer the answer is false, which selects the right flash.
  if (!ship.spriteRenderer) return false;
  const engine::Sprite& shown = ship.spriteRenderer->sprite;
  return shown == ship.gemiSprites[1] || shown == ship.gemiSprites[2] || shown == ship.gemiSpritesKirik[1] ||
         shown == ship.gemiSpritesKirik[2];
}

}  // namespace

std::string HealthGainText(int64_t amount) { return std::string("+").append(engine::ToText(amount)); }

void OpenAttackerPanelIfAtLocalShip(GameManager& gm, const Player& shooter, const engine::Ref<engine::GameObject>& Hedef,
                                    const engine::Ref<engine::GameObject>& SaldiranGemi) {
  if (!IsShip(Hedef, gm.MyShip.get())) return;
  // On the team map the panel hides who is firing: the clan tag is left blank and the name is
  // replaced by the side, BLUE or RED.
  const bool teamMap = shooter.harita.get() == kTeamMap;
  const std::string tag = teamMap ? std::string() : shooter.klantagi.get();
  const std::string name = teamMap ? (shooter.hangitakim.get() ? "BLUE" : "RED") : shooter.oyuncuadi.get();
  BizeSaldildigindaAcilanPanel(gm, shooter.MaksCan.get(), shooter.Can.get(), tag, name, shooter.hangiGemi.get(),
                               SaldiranGemi);
}

// An empty target is never visible. Callers rely on this, because ShowCannonball reads the target
// without checking it.
bool ShotVisible(const GameManager& gm, const Player& shooter, const engine::Ref<engine::GameObject>& Hedef) {
  if (!Hedef) return false;
  const bool atLocalPlayer = Hedef->CompareTag("oyuncunick") && IsShip(Hedef, gm.MyShip.get());
  return ShotShows(gm.gulleMod, atLocalPlayer, shooter.isLocalPlayer());
}

// Some ships replace the projectile they were told to fire. Ship 38 changes only id 0, to 2, while
// ships 39 and 59 change every id except the quiet one: id 0 from ship 39 becomes 8, but id 1
// stays 1. Other combinations pass through unchanged.
int ProjectileIndex(int gulleid, int hangiGemi) {
  if (gulleid == 0 && hangiGemi == 38) return 2;
  if (gulleid != kQuietProjectile && hangiGemi == 39) return 8;
  if (gulleid != kQuietProjectile && hangiGemi == 59) return 9;
  return gulleid;
}

// With gulleMod set, shots between other ships are hidden, but those fired by or at the local
// player still show.
bool ShotShows(bool gulleMod, bool targetIsLocalPlayerShip, bool shooterIsLocal) {
  return !gulleMod || targetIsLocalPlayerShip || shooterIsLocal;
}

// Works from the information for the player towards decoration: the panel, then the visibility
// test, the ball, the stolen health and last the flash. Each early return drops all that follows
// it.
void CannonFire::RpcGulleYarat(engine::Ref<engine::GameObject> Hedef, int32_t gulleid, int32_t hasar,
                               bool barutaktiflikdurumu, bool kalkanaktiflikdurumu, bool kritikgelmedurumu,
                               int32_t calinanCan, engine::Ref<engine::GameObject> SaldiranGemi) {
  Player* shooter = Ship();
  GameManager* gm = GameManager::gm.get();
  if (!shooter || !gm) return;
  const int projectile = ProjectileIndex(gulleid, shooter->hangiGemi.get());
  // Comes before the visibility test, so the panel does not depend on whether the shot is drawn.
  if (projectile != kQuietProjectile) OpenAttackerPanelIfAtLocalShip(*gm, *shooter, Hedef, SaldiranGemi);
  if (!ShotVisible(*gm, *shooter, Hedef)) return;
  // The index is checked here because it comes from the message, and ShowCannonball uses it
  // without a check of its own. An empty slot is treated like an index out of range.
  if (projectile < 0 || static_cast<size_t>(projectile) >= gulleler.size() || !gulleler[static_cast<size_t>(projectile)]) {
    engine::Log::Warning("Cannonball: the firing ship has no projectile " + std::to_string(projectile) + ".");
    return;
  }
  ShowCannonball(Hedef, projectile, hasar, barutaktiflikdurumu, kalkanaktiflikdurumu, kritikgelmedurumu);
  const CannonControls* controls = CannonControls::Of(*gm);
  // A shot that stole nothing shows no text, so "+0" never appears.
  if (calinanCan >= 1 && controls) {
    // Placed at the firing ship, since that is the ship that gained the health.
    if (engine::GameObject* text = scene().Instantiate(controls->pozitifTextLocalObje, transform().position())) {
      if (auto* shown = text->GetComponent<DamageTextSayilarLocal>()) shown->hasartext = HealthGainText(calinanCan);
    }
  }
  if (gm->efektMod) MuzzleFlash(*shooter);
}

// Needs a valid projectile index and a target that is not empty; RpcGulleYarat ensures both. The
// ball starts at this ship, and its flight component receives all the details of the hit.
void CannonFire::ShowCannonball(const engine::Ref<engine::GameObject>& Hedef, int projectile, int32_t hasar, bool barut,
                                bool kalkan, bool kritik) {
  engine::GameObject* ball = scene().Instantiate(gulleler[static_cast<size_t>(projectile)], transform().position());
  auto* flight = ball ? ball->GetComponent<GulleHareket>() : nullptr;
  if (!flight) return;
  flight->hedef = Hedef;
  flight->hasar = hasar;
  // Stores the index after the ship's replacement, not the id that was sent, so the flight matches
  // the ball on show.
  flight->gulleid = projectile;
  flight->barutaktiflikdurumu = barut;
  flight->kalkanaktiflikdurumu = kalkan;
  flight->kritikgelmedurumu = kritik;
  flight->filoAdasimi = Hedef->CompareTag("filoadasi");
}

// Both flash children must exist even though one is used, so a ship with only one of them shows no
// flash.
void CannonFire::MuzzleFlash(Player& shooter) {
  engine::Transform* left = transform().Find(kFlashLeft);
  engine::Transform* right = transform().Find(kFlashRight);
  if (!left || !right) return;
  engine::GameObject& flash = (FacesLeftFlash(shooter) ? left : right)->gameObject();
  flash.SetActive(true);
  // The flash is switched off by a coroutine, so this call returns at once while the flash stays
  // lit for kFlashTime.
  StartCoroutine(AtesEfektiniKapat(&flash));
}

engine::Routine CannonFire::AtesEfektiniKapat(engine::Ref<engine::GameObject> flash) {
  co_await engine::WaitForSeconds{kFlashTime};
  // Checked after the wait, because the flash may have been destroyed along with its ship in the
  // meantime.
  if (flash) flash->SetActive(false);
}

}  // namespace game
