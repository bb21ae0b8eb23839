#pragma once
// Measuring and hit-testing text without a font renderer. Every shown
// character takes one cell of a fixed grid: half the font size wide, 1.2
// times the font size (times the line spacing) high. Lines break at line
// breaks and, when a width is given, before a character that would pass it.
// Tags of rich text take no room (rich_text.h).
#include <string_view>

#include "engine/maths.h"

namespace engine {

class Camera;
class Label;

struct TextGenerationSettings {
  float fontSize = 14;
  float lineSpacing = 1;
  // 0: lines never wrap.
  float width = 0;
};

class TextGenerator {
 public:
  static float CharacterWidth(const TextGenerationSettings& settings) { return settings.fontSize * 0.5f; }
  static float LineHeight(const TextGenerationSettings& settings) {
    return settings.fontSize * 1.2f * settings.lineSpacing;
  }

  // The height the text needs; 0 for no text.
  float GetPreferredHeight(std::string_view rich, const TextGenerationSettings& settings) const;
  int LineCount(std::string_view rich, const TextGenerationSettings& settings) const;
};

// The index (in Links order) of the link drawn under a screen point of the
// label, whose text starts at the top-left corner of its rectangle; -1 when
// no link is there.
int FindIntersectingLink(const Label& label, Vector2 screen, const Camera* camera);

}  // namespace engine
