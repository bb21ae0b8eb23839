#include "core/remote_call_classes.h"

#include "core/game_manager.h"
#include "core/kullanici_kaydet.h"
#include "core/player.h"

namespace game {

void RegisterRemoteCalls() {
  net::RegisterCallsOnce<Player>();
  net::RegisterCallsOnce<GameManager>();
  net::RegisterCallsOnce<KullaniciKaydet>();
}

}  // namespace game
