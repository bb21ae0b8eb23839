#include "core/game_manager.h"

#include "core/player.h"

namespace game {

GameManager::GameManager() { net::RegisterCallsOnce<GameManager>(); }

void GameManager::RegisterCalls(net::RemoteCalls) {}

void GameManager::Awake() { gm = this; }

}  // namespace game
