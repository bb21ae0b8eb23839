/*
 * Brings the calls of the game's networked classes into the registry in one go, so a listing is
 * complete even when no component has been made yet. NPCs and chests go through functions of their
 * own, the rest class by class.
 */
#include "core/remote_call_classes.h"

#include "moderation/admin_panel.h"
#include "moderation/anti_macro.h"
#include "core/game_manager.h"
#include "account/kullanici_kaydet.h"
#include "core/player.h"
#include "events/chests.h"
#include "npc/npc_classes.h"
#include "social/chat_calls.h"
#include "social/chat_screen.h"
#include "social/social_calls.h"

namespace game {

void RegisterRemoteCalls() {
  net::RegisterCallsOnce<Player>();
  net::RegisterCallsOnce<GameManager>();
  net::RegisterCallsOnce<KullaniciKaydet>();
  net::RegisterCallsOnce<AntiMacro>();
  net::RegisterCallsOnce<AdminPanelCalls>();
  net::RegisterCallsOnce<AdminPanel>();
  RegisterNpcCalls();
  RegisterChestCalls();
  net::RegisterCallsOnce<ChatCalls>();
  net::RegisterCallsOnce<ChatScreen>();
  net::RegisterCallsOnce<SocialCalls>();
}

}  // namespace game
