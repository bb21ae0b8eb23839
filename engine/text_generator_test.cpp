#include "engine/text_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/rich_text.h"
#include "testing/ui_scene.h"

namespace engine {
namespace {

TEST(TextGenerator, PreferredHeightCountsLinesAfterBreaksAndWrapping) {
  const TextGenerationSettings narrow{10, 1, 25};  // 5 cells of 5 across, lines of 12
  struct Case {
    std::string_view text;
    int lines;
  };
  const Case cases[] = {
      {"", 0},
      {" ", 1},
      {"abcde", 1},
      {"abcdef", 2},
      {"a\nb\nc", 3},
      {"<color=yellow>abcde</color>", 1},
      {"ğüşöçı", 2},
      {"a\n", 2},
  };
  const TextGenerator generator;
  for (const Case& c : cases) {
    EXPECT_EQ(generator.LineCount(c.text, narrow), c.lines) << c.text;
    EXPECT_FLOAT_EQ(generator.GetPreferredHeight(c.text, narrow), 12.0f * static_cast<float>(c.lines)) << c.text;
  }
  EXPECT_EQ(generator.LineCount("abcdefghij", {10, 1, 0}), 1) << "no width, no wrapping";
  EXPECT_FLOAT_EQ(generator.GetPreferredHeight(" ", {10, 2, 0}), 24.0f);
}

TEST(TextGenerator, TheLinkUnderThePointIsFound) {
  testkit::UiScene ui;
  // 100 x 48 at the screen's centre: text from (350, 324), cells of 5 x 12.
  auto* label = ui.Make<RichText>("label", ui.canvas, {0, 0}, {100, 48});
  label->fontSize = 10;
  label->text = "ab<link=\"4\">cd</link>\n<b>x</b>" + LinkTag("9", EscapeRichText("<b>y"));
  struct Case {
    Vector2 at;
    int link;
  };
  const Case cases[] = {
      {{352, 320}, -1},  // "a"
      {{362, 320}, 0},   // "c"
      {{367, 320}, 0},   // "d"
      {{372, 320}, -1},  // past the line's end
      {{352, 308}, -1},  // "x"
      {{357, 308}, 1},   // "<" of the second link
      {{372, 308}, 1},   // "y"
      {{352, 290}, -1},  // below the text
      {{340, 320}, -1},  // left of the label
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindIntersectingLink(*label, c.at, nullptr), c.link) << c.at.x << ", " << c.at.y;
  }
}

}  // namespace
}  // namespace engine
