#include "core/game_manager.h"

namespace game {

GameManager::GameManager() { net::RegisterCallsOnce<GameManager>(); }

void GameManager::RegisterCalls(net::RemoteCalls) {}

}  // namespace game
