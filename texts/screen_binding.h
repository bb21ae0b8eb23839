#pragma once
// The passes that write the current language into the screens' text slots
// and the tooltip items of DilSistemi.
#include "core/localisation.h"

namespace game {

void SonradanEklemeTextMeshPro(DilSistemi& dil);
void SonradanEklemeler(DilSistemi& dil);

}  // namespace game
