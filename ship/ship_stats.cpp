#include "ship/ship_stats.h"

#include "core/game_manager.h"
#include "core/player.h"

namespace game {
namespace {

constexpr int kCannonSlot = 3;

}  // namespace

void ShipStats::RegisterCalls(net::RemoteCalls& calls) {
  calls.Reply<&ShipStats::OyunucununEnvarterVerileriniSunucudaGuncelleYetenekVeriSonucu>(
      "Player", "OyunucununEnvarterVerileriniSunucudaGuncelleYetenekVeriSonucu");
}

// The cannon interval is also the length of the cannon's cooldown slot; the
// health bars are redrawn a moment later, once the new maximum is in.
void ShipStats::OyunucununEnvarterVerileriniSunucudaGuncelleYetenekVeriSonucu(float gelenSaldiriHizi,
                                                                                float gelenMenzil,
                                                                                float gelenVurusIhtimali) {
  Player* ship = GetComponent<Player>();
  if (!ship) return;
  ship->vurusIhtimali = gelenVurusIhtimali;
  ship->Menzil = gelenMenzil;
  GameManager* gm = GameManager::gm.get();
  if (gm) gm->oyuncununmenzili = gelenMenzil;
  ship->saldirihizi = gelenSaldiriHizi;
  if (gm) gm->skillCollDownTime[kCannonSlot] = gelenSaldiriHizi;
  ship->Invoke("CaniGecGuncelle", 0.5f);
}

}  // namespace game
