#pragma once
// The extra tables of DilSistemi beside the base text table: event and
// country names, daily-quest reward texts and the NPC name lists.
#include "core/localisation.h"

namespace game {

void EtkinlikDilleriOlustur(DilSistemi& dil);
void FutbolEtkinlikDilleriOlustur(DilSistemi& dil);
void GunlukGorevTextleriOlustur(DilSistemi& dil);
void NpcAdlariOlustur(DilSistemi& dil);

}  // namespace game
