#pragma once
// Rich text as labels show it. Tags such as <b>, <color=yellow>, <size=20>
// and <link="id">...</link> shape the text and are not shown themselves;
// between <noparse> and </noparse> everything shows as written. A tag the
// labels do not know, or a "<" with no ">", shows as written too.
//
// Text a player typed goes through EscapeRichText before it is put into
// rich text: it then shows exactly as typed and can carry no tag, no colour
// and no link of its own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string EscapeRichText(std::string_view typed);

// What a reader sees: the shown characters, tags dropped, line breaks kept.
std::string VisibleText(std::string_view rich);

struct TextLink {
  std::string id;
  // The shown text between the link's tags.
  std::string text;
  // Byte offsets of that text in VisibleText: [first, end).
  std::size_t first = 0;
  std::size_t end = 0;
};

// Every link of the text, in order.
std::vector<TextLink> Links(std::string_view rich);

// A link around rich text. The id is written as given, so it must be one
// the program made itself (a number), never typed text.
std::string LinkTag(std::string_view id, std::string_view rich);

}  // namespace engine
