#pragma once
// Repair, death and respawn of the local ship.
#include "engine/component.h"
#include "net/remote_calls.h"

namespace game {

class GameManager;

// Shows repair as ready (true) or blocked (false) on its cooldown slot.
void TamirSkillCoolDownAyarla(GameManager& gm, bool gelenDeger);
// The repair button.
void GemiyiTamirEt(GameManager& gm);

// The ship's burning and sinking displays and its repair request, a feature
// component of every ship object.
class ShipRepair : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // The burning and the sinking display are running.
  bool gemiyaniyor = false;
  bool gemibatiyoronline = false;

  // Burning display: 1 on, any other value off.
  void GemiYak(int id);
  // The burning display after a short delay, if the ship still burns then.
  void GecikmeliYak(int id);
  void GemiBatir();
  // Asks the server to start or stop repairing.
  void GemiyiTamireSok();
};

}  // namespace game
