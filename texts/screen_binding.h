#pragma once
// The passes that write the current language into the screens' text slots
// and the tooltip items of DilSistemi. Each text is looked up as it is
// written, so every look-up reads the stored language again.
#include "core/localisation.h"

namespace game {

// The account forms' field labels, rich-text slots 0 to 22.
void SonradanEklemeTextMeshPro(DilSistemi& dil);
// The tooltip items, then screen text slots 0 to 1273 in ascending order.
void SonradanEklemeler(DilSistemi& dil);

// The two phases of SonradanEklemeler.
void TooltipTexts(DilSistemi& dil);
void ScreenSlotTexts(DilSistemi& dil);

}  // namespace game
