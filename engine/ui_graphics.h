#pragma once
// What a UI element shows: images and text labels, as data. A graphic with
// raycastTarget set is what the UI ray test finds under a screen point.
#include <string>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/maths.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  void Awake() override;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };

  Sprite sprite;
  Type type = Type::Simple;

  // How much of a filled image shows, 0 to 1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

// Shows a whole texture, such as a map picture.
class RawImage : public Graphic {
 public:
  Texture texture;
};

// The text of a label is kept exactly as written, rich-text tags such as
// "<color=yellow>" included. A label takes no clicks unless it is made to:
// screens lay their labels over other screens' controls.
class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }
  std::string text;
  float fontSize = 14;
};

// A plain text label.
class Text : public Label {};

// A rich-text label, a kind of its own that screens keep apart from plain
// labels.
class RichText : public Label {};

}  // namespace engine
