#pragma once
// The scene's part of the connection, sign-in, account and quit features:
// the login canvas with its form, saved-login buttons, server choice and
// account panels; the game canvas with the quit panel and the logout
// button; the connection manager on the configured default server; and the
// ship's feature components.
#include "engine/game_object.h"
#include "engine/scene.h"

namespace game {

// The names the scene gives the objects tests and other features look up.
namespace connection_scene {
inline constexpr const char* kLoginCanvas = "LoginCanvas";
inline constexpr const char* kGameCanvas = "OyunIciCanvas";
inline constexpr const char* kNetworkManager = "NetworkManager";
inline constexpr const char* kServerChoice = "IOSicinAyarlar";
}  // namespace connection_scene

// The sign-in's, the requests' and the quit's components on the ship.
void AddConnectionToShip(engine::GameObject& ship);

// Everything else, given the GameManager and KullaniciKaydet objects.
void BuildConnection(engine::Scene& scene, engine::GameObject& gameManager, engine::GameObject& kullaniciKaydet);

}  // namespace game
