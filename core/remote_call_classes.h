#pragma once
// Every networked class of the game, registered at once: what the program's
// start-up and the registry's golden listing test rely on. A class that
// registers calls adds itself here.

namespace game {

void RegisterRemoteCalls();

}  // namespace game
