/*
 * Places shown text on a fixed grid of cells, and uses the same layout to count lines and to find
 * the link under a point, so measuring and hit-testing agree. A point is turned into a cell and
 * compared with the cells of each link's bytes.
 */
#include "engine/text_generator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/rich_text.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"

namespace engine {
namespace {

struct Cell {
  int line = 0;
  int column = 0;
};

// UTF-8 bytes after the first have the form 10xxxxxx: ş is C5 9F, and 9F & C0 gives 80.
bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The cell of every shown byte (the bytes of one character share a cell)
// and the number of lines.
int Layout(std::string_view visible, const TextGenerationSettings& settings, std::vector<Cell>* cells) {
  if (visible.empty()) return 0;
  const float charWidth = TextGenerator::CharacterWidth(settings);
  // A width of 25 with cells of 5 gives 5 per line. At least one character always fits, and 0
  // means no wrapping.
  const int perLine = settings.width > 0 && charWidth > 0
                          ? std::max(1, static_cast<int>(std::floor(settings.width / charWidth)))
                          : 0;
  Cell at;
  for (char c : visible) {
    if (c == '\n') {
      // A line break gets an entry too, which keeps cells aligned with the byte offsets of links.
      if (cells) cells->push_back(at);
      ++at.line;
      at.column = 0;
      continue;
    }
    if (ContinuationByte(c)) {
      // The first byte has already moved the column on, so the character's own cell is one back.
      if (cells) cells->push_back({at.line, at.column - 1});
      continue;
    }
    // Wrapping waits for the next character, so text that exactly fills a line adds no empty one.
    if (perLine > 0 && at.column >= perLine) {
      ++at.line;
      at.column = 0;
    }
    if (cells) cells->push_back(at);
    ++at.column;
  }
  return at.line + 1;
}

}  // namespace

int TextGenerator::LineCount(std::string_view rich, const TextGenerationSettings& settings) const {
  return Layout(VisibleText(rich), settings, nullptr);
}

float TextGenerator::GetPreferredHeight(std::string_view rich, const TextGenerationSettings& settings) const {
  return static_cast<float>(LineCount(rich, settings)) * LineHeight(settings);
}

int FindIntersectingLink(const Label& label, Vector2 screen, const Camera* camera) {
  const RectTransform* rect = label.gameObject().GetComponent<RectTransform>();
  if (!rect) return -1;
  const auto local = rect->ScreenPointToLocalPoint(screen, camera);
  if (!local) return -1;
  const Rect area = rect->rect();
  const TextGenerationSettings settings{label.fontSize, 1, area.width};
  const float fromLeft = local->x - area.xMin();
  const float fromTop = area.yMax() - local->y;
  // Checked before the casts, which cut toward zero and would put a point just outside into cell
  // 0.
  if (fromLeft < 0 || fromTop < 0) return -1;
  const Cell hit{static_cast<int>(fromTop / TextGenerator::LineHeight(settings)),
                 static_cast<int>(fromLeft / TextGenerator::CharacterWidth(settings))};
  const std::string visible = VisibleText(label.text);
  std::vector<Cell> cells;
  Layout(visible, settings, &cells);
  const std::vector<TextLink> links = Links(label.text);
  for (std::size_t i = 0; i < links.size(); ++i) {
    for (std::size_t b = links[i].first; b < links[i].end && b < cells.size(); ++b) {
      if (cells[b].line == hit.line && cells[b].column == hit.column) return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace engine
