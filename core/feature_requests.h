#pragma once
// Requests that a feature component sends: they go out on the networked
// component of the same object that the wire knows (the ship's Player, the
// scene's KullaniciKaydet).
#include <string>
#include <utility>

#include "core/player.h"
#include "engine/component.h"
#include "engine/scene.h"
#include "net/network_client.h"

namespace game {

template <class Networked, auto M, class... A>
void SendFrom(const engine::Component& feature, A&&... args) {
  if (Networked* on = feature.GetComponent<Networked>()) net::SendRequest<M>(*on, std::forward<A>(args)...);
}

template <auto M, class... A>
void SendOnShip(const engine::Component& feature, A&&... args) {
  SendFrom<Player, M>(feature, std::forward<A>(args)...);
}

// A TextId in the current language, from the scene's DilSistemi; the empty
// text when the scene has none.
std::string ReadText(const engine::Scene& scene, int textId);

}  // namespace game
