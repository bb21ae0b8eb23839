#include "texts/screen_binding.h"

namespace game {

void SonradanEklemeTextMeshPro(DilSistemi&) {}

void SonradanEklemeler(DilSistemi&) {}

}  // namespace game
