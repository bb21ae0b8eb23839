#pragma once
// Operations of other features that the sign-in's success runs, by their
// names. Their features own them and give them their full bodies; until
// then each does the part that needs nothing of that feature.
#include "engine/maths.h"

namespace engine {
class GameObject;
}

namespace game {

class Player;

// The camera follows the ship: its controller's follow target, and the
// camera object becomes a child of the ship.
void KameraGemiyiTakipEtsin(engine::GameObject& camera, Player& ship);
// GameManager::OrtalamaTusuGorunurlugunuAyarla: shows or hides the mobile
// re-centre button.
void OrtalamaTusuGorunurlugunuAyarla(bool gelenDeger);
// SisKontrol::KonumuAyarla on the fog object: the fog centres on MyShip.
void SisKonumuAyarla(engine::GameObject* sisObjesi);
// Player::KonumunuYazdir: the go-to fields show the map coordinate.
void KonumunuYazdir(Player& ship, float x, float z);
// Player::ElitPuanLeveliniHesapla: the elite bonuses of the ship in use.
void ElitPuanLeveliniHesapla(Player& ship, int elitpuan);
// GameManager::HotbarBilgisayarMenuDuzenle: rebuilds the keyboard hotbar,
// which asks the server for the hotbar amounts.
void HotbarBilgisayarMenuDuzenle(Player& ship);

}  // namespace game
