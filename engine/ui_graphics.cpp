/*
 * Registers graphics with their scene's event system for the ray test and keeps an image's fill
 * amount within 0 to 1.
 */
#include "engine/ui_graphics.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_event_system.h"
#include "engine/ui_rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::Awake() { scene().eventSystem().Register(*this); }

// NaN becomes 0, and 1.5 becomes 1.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0 : Mathf::Clamp01(amount); }

}  // namespace engine
