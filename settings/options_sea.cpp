// The sea's look, the winter maps' snow and the mobile UI's scale.
#include <array>

#include "core/client_prefs.h"
#include "core/game_manager.h"
#include "settings/options.h"
#include "settings/options_controls.h"
#include "settings/options_screen.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/renderers.h"
#include "engine/scene.h"

namespace game {
namespace {

// Which sea each world map's renderer shows, by renderer index; the bonus
// rooms show dark green.
struct SeaBand {
  // Both ends belong to the band.
  int first, last;
  // Pointers to members let the table be a compile-time constant, while the sprites themselves
  // belong to each screen and are looked up through this.
  engine::Sprite OptionsScreen::*normal;
  engine::Sprite OptionsScreen::*low;
};
// The bands join without gaps from 0 to 22. An index left out would keep whatever sprite its
// renderer had.
constexpr std::array<SeaBand, 6> kSeaBands = {{
    {0, 3, &OptionsScreen::ortaMaviDeniz, &OptionsScreen::lowOrtaMaviDeniz},
    {4, 7, &OptionsScreen::koyuMaviDeniz, &OptionsScreen::lowKoyuMaviDeniz},
    {8, 11, &OptionsScreen::acikYesilDeniz, &OptionsScreen::lowAcikYesilDeniz},
    {12, 15, &OptionsScreen::acikMaviDeniz, &OptionsScreen::lowAcikMaviDeniz},
    {16, 17, &OptionsScreen::kirmiziDeniz, &OptionsScreen::lowKirmiziDeniz},
    {18, OptionsScreen::kSeaRenderers - 1, &OptionsScreen::koyuYesilDeniz, &OptionsScreen::lowKoyuYesilDeniz},
}};

// The array's size is fixed, so a value left out would not fail to compile: the last entries would
// become 0 and shrink their panels to nothing.
constexpr std::array<float, OptionsScreen::kMobileScaleObjects> kMobileScales = {
    1.75f, 1.75f, 1.75f,                      // 0 to 2
    1.25f, 1.5f, 1.25f, 1.5f,                 // 3 to 6
    2.0f, 2.0f,                               // 7, 8
    1.5f, 1.5f, 1.5f,                         // 9 to 11
    1.15f,                                    // 12
    1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f,       // 13 to 18
    1.15f, 1.25f, 1.2f, 1.3f, 1.5f,           // 19 to 23
};

// Both ends count as winter maps.
constexpr int kFirstWinterMap = 13, kLastWinterMap = 16;
// The name the instantiated copy carries in the scene. It is the only link back to the snow, so it
// has to match the template's name plus "(Clone)".
constexpr std::string_view kSnowName = "SnowHard(Clone)";
constexpr float kSnowScale = 25;
constexpr engine::Vector3 kSnowPosition{0, 0, 100};

void Paint(const engine::Ref<engine::SpriteRenderer>& renderer, const engine::Sprite& sprite) {
  if (renderer) renderer->sprite = sprite;
}

}  // namespace

void OptionsScreen::DenizGorunumuAyarla() {
  // The toggle is set without notifying. A notification would run MaviDenizModAcKapa, which calls
  // this function again.
  bool blue = Check(maviDenizToggle, ReadToggle(ClientPrefs(), option::mavidenizmod));
  bool low = ReadOption(ClientPrefs(), option::denizseviyesi) == 0;
  if (blue) {
    const engine::Sprite& sea = low ? lowOrtaMaviDeniz : ortaMaviDeniz;
    for (const auto& r : denizGorseller) Paint(r, sea);
    for (const auto& r : bonusDenizGorseller) Paint(r, sea);
    // Stops here, or the bands below would paint over the single blue sea.
    return;
  }
  for (const SeaBand& band : kSeaBands) {
    const engine::Sprite& sea = this->*(low ? band.low : band.normal);
    // The size check covers a scene with fewer renderers than the table expects; renderers past
    // the last band are left as they are.
    for (int i = band.first; i <= band.last && i < static_cast<int>(denizGorseller.size()); ++i) {
      Paint(denizGorseller[static_cast<size_t>(i)], sea);
    }
  }
  for (const auto& r : bonusDenizGorseller) Paint(r, low ? lowKoyuYesilDeniz : koyuYesilDeniz);
}

void OptionsScreen::HavaDurumunuKontrolEt(int gelenHarita) {
  engine::GameObject* snow = scene().Find(kSnowName);
  bool winter = gelenHarita >= kFirstWinterMap && gelenHarita <= kLastWinterMap;
  if (!winter || !renkkalitesimod) {
    if (snow) scene().Destroy(snow);
    return;
  }
  // Snow that is already falling stays.
  if (snow || !havaDurumuSnowObjesi || !gm().maincamera) return;
  // As a child of the camera the snow moves with the view, and the position set below is relative
  // to the camera.
  engine::GameObject* made = scene().Instantiate(havaDurumuSnowObjesi, &gm().maincamera->transform());
  if (!made) return;
  made->transform().SetLocalScale({kSnowScale, kSnowScale, kSnowScale});
  made->transform().SetLocalPosition(kSnowPosition);
}

void OptionsScreen::MobilArayuzScaleBuyut() {
  // Ends at the shorter of the two lists, so panels without a scale keep their size.
  for (size_t i = 0; i < mobilArayuzScaleObjeler.size() && i < kMobileScales.size(); ++i) {
    if (const auto& o = mobilArayuzScaleObjeler[i]) {
      float s = kMobileScales[i];
      // Sets the scale outright instead of multiplying it, so a second call changes nothing.
      o->transform().SetLocalScale({s, s, s});
    }
  }
}

}  // namespace game
