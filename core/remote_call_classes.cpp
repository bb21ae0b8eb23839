#include "core/remote_call_classes.h"

#include "core/admin_panel.h"
#include "core/anti_macro.h"
#include "core/game_manager.h"
#include "core/kullanici_kaydet.h"
#include "core/player.h"

namespace game {

void RegisterRemoteCalls() {
  net::RegisterCallsOnce<Player>();
  net::RegisterCallsOnce<GameManager>();
  net::RegisterCallsOnce<KullaniciKaydet>();
  net::RegisterCallsOnce<AntiMacro>();
  net::RegisterCallsOnce<AdminPanelCalls>();
  net::RegisterCallsOnce<AdminPanel>();
}

}  // namespace game
