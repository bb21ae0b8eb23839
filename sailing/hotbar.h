#pragma once
// The hotbar and its consumables.

namespace game {

class GameManager;

// Runs a hotbar action, 1 to 17; any other value does nothing.
void HotbarsaBasilincaOlacakOlanID(GameManager& gm, int action);
// Selects the cannonball kind the cannon fires.
void GulleSpriteDegistir(GameManager& gm, int kind);
// Starts a skill's cooldown slot (0 to 7): its overlay fills and drains over
// the slot's length, and the amounts are asked for again.
void SkilleriCollDownaSok(GameManager& gm, int slot);
// Asks the server for the hotbar amounts on the local ship.
void HotbarMiktarlariniCek(GameManager& gm);
// The attack-area item and the fleet aid call, as the bag uses them.
void MenzilEsyasiKullan(GameManager& gm);
void YardimCagrisiGonder(GameManager& gm);
// Shows or hides the ten slot highlights.
void HotbarParlamaAlaniAcKapa(GameManager& gm, bool newValue);
// Puts the action neolacak + 1 into a slot, out of every other slot.
void HotbarBasilincaOlacakOlanOLayaDegerAta(GameManager& gm, int hangiHotbar, int neolacak);
// Empties a slot.
void HotbarMenudenCikar(GameManager& gm, int hangiHotbar);

}  // namespace game
