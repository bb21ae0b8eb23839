#include "texts/extra_tables.h"

namespace game {

void EtkinlikDilleriOlustur(DilSistemi&) {}

void FutbolEtkinlikDilleriOlustur(DilSistemi&) {}

void GunlukGorevTextleriOlustur(DilSistemi&) {}

void NpcAdlariOlustur(DilSistemi&) {}

}  // namespace game
