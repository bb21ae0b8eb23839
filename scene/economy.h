#pragma once
// The economy's part of the scene: the wallet header and experience bar, the
// level-1 chat lock, the material market, the bag, the code panel and the
// premium market, each opened by a button on the game screen; and the parts
// every ship template carries for them.
#include <array>

#include "scene/builder.h"

namespace game {

class GameManager;

// What the ship-part market's and the bag's quantity buttons pass, our
// choice: the server decides what each costs.
inline constexpr std::array<int, 3> kShipPartQuantities = {1, 10, 100};
inline constexpr std::array<int, 3> kBagQuantities = {1, 5, 10};
// The premium offer that each special offer panel sells, by panel index.
inline constexpr std::array<int, 11> kSpecialOfferIds = {10, 11, 2, 3, 4, 5, 6, 7, 8, 19, 20};
// The offers with no panel state of their own.
inline constexpr std::array<int, 8> kPlainOfferIds = {12, 13, 14, 15, 16, 17, 18, 21};

void AddEconomyShipParts(SceneBuilder& b, engine::GameObject& ship);
// After the core and settings scenes, whose controller and canvases it fills.
void BuildEconomyScene(SceneBuilder& b);
// The auction, the black market and the country ship market (markets.cpp).
void BuildMarketsScene(SceneBuilder& b, GameManager& gm, engine::GameObject& canvas);

}  // namespace game
