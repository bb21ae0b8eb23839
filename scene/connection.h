#pragma once
// The scene's part of the connection, sign-in, account and quit features:
// on the core's login canvas the form, the saved-login buttons, the server
// choice and the account panels; on the game canvas the quit panel, the
// quit, quit-now and logout buttons; the connection manager on the
// configured default server; the account screens' networked object; and the
// ship's feature components.
#include <cstdint>

#include "engine/game_object.h"
#include "scene/builder.h"

namespace game {

inline constexpr uint64_t kKullaniciKaydetSceneId = 2;

// The sign-in's, the requests' and the quit's components on the ship.
void AddConnectionToShip(engine::GameObject& ship);

// The networked KullaniciKaydet object with its screens' component; a
// server world needs it as well as a client world.
engine::GameObject& BuildAccountObject(SceneBuilder& b);

// Everything of a client world, after the core scene.
void BuildConnectionScene(SceneBuilder& b);

}  // namespace game
