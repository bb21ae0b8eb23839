/*
 * Small actions for screen controls: blocking a button for a while, tinting an image, toggling an
 * object and stepping the camera's near clip plane. The blocking variants share one coroutine, and
 * the tint is chosen in one call and applied in a later one.
 */
#include "core/screen_helpers.h"

#include "core/game_manager.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"

namespace game {
namespace {

struct Grey {
  float level;
  float alpha;
};
// Indexed by the chosen number: entries 2 and 3 repeat the greys of 0 and 1 at half opacity.
constexpr Grey kGreys[] = {{59 / 255.0f, 1}, {141 / 255.0f, 1}, {59 / 255.0f, 0.5f}, {141 / 255.0f, 0.5f}};

}  // namespace

void ScreenHelpers::ButonOzelligiKapatAc(engine::Button* button) {
  if (button) StartCoroutine(KapaliTut(button, 0.5f));
}

void ScreenHelpers::ButonOzelligiKapatAcBesMilisaniye(engine::Button* button) {
  if (button) StartCoroutine(KapaliTut(button, 0.05f));
}

void ScreenHelpers::ButonOzelligiSaniyeBelirleKapatAc(engine::Button* button) {
  if (button) StartCoroutine(KapaliTut(button, butonKapaliKalmaSuresi));
}

// The button is checked again after the wait because it may be destroyed meanwhile. The duration
// is held by value, so changing butonKapaliKalmaSuresi later does not alter a running wait.
engine::Routine ScreenHelpers::KapaliTut(engine::Ref<engine::Button> button, float sure) {
  button->interactable = false;
  co_await engine::WaitForSeconds{sure};
  if (button) button->interactable = true;
}

void ScreenHelpers::RenkDegistirmeDegerAta(int gelenDeger) {
  if (gelenDeger < 0 || gelenDeger >= static_cast<int>(std::size(kGreys))) return;
  const Grey grey = kGreys[gelenDeger];
  kullanilanRenk = {grey.level, grey.level, grey.level, grey.alpha};
}

void ScreenHelpers::ButonRenginiDegistir(engine::Image* image) {
  if (image) image->color = kullanilanRenk;
}

void ScreenHelpers::ObjeyiAcKapat(engine::GameObject* object) {
  if (object) object->SetActive(!object->activeSelf());
}

void ScreenHelpers::OyuncununKameraAcisiniYazdirDuzenle(int gelenDurum) {
  GameManager* gm = GameManager::gm.get();
  engine::Camera* camera = gm ? gm->maincamera.get() : nullptr;
  if (!camera) return;
  // Logged before the change, so the logbook shows the old value, and it is logged for unknown
  // modes too.
  gm->SonOLayYazdir(engine::ToText(camera->nearClipPlane));
  if (gelenDurum == 1) {
    camera->nearClipPlane += 1;
  } else if (gelenDurum == 2) {
    camera->nearClipPlane -= 1;
  } else if (gelenDurum == 0 && camera->nearClipPlane != 1) {
    camera->nearClipPlane = 1;
  }
}

}  // namespace game
