#pragma once
// What screen buttons call to keep themselves from being pressed twice, to
// recolour themselves and to show or hide objects; and the hidden camera-clip
// adjustment. Sits on the game-wide controller's object; the scene binds the
// controls to it.
#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class ScreenHelpers : public engine::Component {
 public:
  // Non-interactable for 0.5 s, 0.05 s, or butonKapaliKalmaSuresi, all in
  // game time; every press starts a wait of its own.
  void ButonOzelligiKapatAc(engine::Button* button);
  void ButonOzelligiKapatAcBesMilisaniye(engine::Button* button);
  void ButonKacSaniyeKapaliKalacak(float sure) { butonKapaliKalmaSuresi = sure; }
  void ButonOzelligiSaniyeBelirleKapatAc(engine::Button* button);

  // 0 to 3 pick a grey and its opacity; any other value is ignored.
  void RenkDegistirmeDegerAta(int gelenDeger);
  void ButonRenginiDegistir(engine::Image* image);
  void ObjeyiAcKapat(engine::GameObject* object);

  // Writes the camera's near clip plane to the logbook; mode 1 raises it by
  // one, 2 lowers it by one, 0 puts it back to 1.
  void OyuncununKameraAcisiniYazdirDuzenle(int gelenDurum);

  float butonKapaliKalmaSuresi = 0;
  engine::Color kullanilanRenk{1, 1, 1, 1};

 private:
  engine::Routine KapaliTut(engine::Ref<engine::Button> button, float sure);
};

}  // namespace game
