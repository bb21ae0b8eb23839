#pragma once
// The minimap: a press or drag on its rectangle puts the main camera over
// the point of the current map it stands for, and a press detaches the
// camera from the ship.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_handlers.h"

namespace game {

class KameraKontrol;

class MiniMap : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IDragHandler,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler {
 public:
  // The world point that the minimap's centre stands for.
  float HaritaX0Konum = 0;
  float HaritaZ0Konum = 0;
  // The pointer has left the minimap; presses are ignored until it enters.
  bool Cikti = false;
  // World units per minimap width.
  int haritaBoyut = 350;
  engine::Ref<KameraKontrol> gizlimaincamera;

  void Start() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

 private:
  void Jump(const engine::PointerEventData& data);
};

}  // namespace game
