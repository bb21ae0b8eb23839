// The cannon's server half, in the simplest fair form: a shot at another
// player's ship in reach hits for a fixed damage, never more than the
// target has left, once per interval; every client is told of the ball and
// the shooter gets its acknowledgement. No shot lands on maps 1 and 2.
#include <string>

#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "net/network_connection.h"
#include "sailing/cannon_fire.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::CannonFire;

constexpr int32_t kAmmunitionKinds = 8;

bool PeacefulMap(uint8_t harita) { return harita == 1 || harita == 2; }

}  // namespace

bool StandinServer::CannonReady(const game::Player& shooter, const engine::Transform& target) const {
  const double now = server_->scene().time().timeAsDouble();
  const auto last = lastShot_.find(shooter.netId());
  const bool waited = last == lastShot_.end() || now - last->second >= kShotInterval - engine::kTimeSlack;
  return waited && engine::Vector3::Distance(shooter.transform().position(), target.position()) <= kCannonRange;
}

void StandinServer::AnswerCombat() {
  server_->Answer<&CannonFire::gulleYarat>([this](net::NetworkConnection& from, CannonFire& cannon,
                                                  engine::Ref<engine::GameObject> Hedef, int32_t gulleid) {
    game::Player* shooter = cannon.GetComponent<game::Player>();
    if (!shooter || !shooter->GirisYapildi) return;
    if (Hedef && ShotAtNpc(from, *shooter, *Hedef)) return;
    if (Hedef && ShotAtTower(*shooter, *Hedef)) return;
    game::Player* target = Hedef ? Hedef->GetComponent<game::Player>() : nullptr;
    if (!target || target == shooter) return;
    if (gulleid < 0 || gulleid >= kAmmunitionKinds) {
      engine::Log::Warning("shot refused for connection " + std::to_string(from.id()) + ": no ammunition " +
                           std::to_string(gulleid));
      return;
    }
    if (PeacefulMap(shooter->harita.get())) {
      server_->Reply<&CannonFire::SavasYasakliBolgeUyarisi>(*shooter);
      return;
    }
    // Too early or out of reach: the client asks again.
    if (target->harita.get() != shooter->harita.get() || !CannonReady(*shooter, target->transform()) ||
        shooter->Can.get() < 1 || target->Can.get() < 1) {
      return;
    }
    lastShot_[shooter->netId()] = server_->scene().time().timeAsDouble();
    const int32_t hasar = cannon.HasarVerirkenNegatifOlmasin(Hedef, kCannonDamage);
    Damage(*target, hasar);
    CountTeamEventDamage(*shooter, hasar);
    engine::Log::Plain(shooter->oyuncuadi.get() + " hits " + target->oyuncuadi.get() + " for " +
                       std::to_string(hasar) + ", " + std::to_string(target->Can.get()) + " left");
    server_->Broadcast<&CannonFire::RpcGulleYarat>(*shooter, Hedef, gulleid, hasar, false, false, false, int32_t{0},
                                                   engine::Ref<engine::GameObject>(&shooter->gameObject()));
    server_->Reply<&CannonFire::GulleYaratGeriDonus>(*shooter);
    if (target->Can.get() == 0) Sunk(*shooter, *target);
  });
}

}  // namespace standin
