/*
 * Reads rich text in one pass and derives from it the visible text and the links. Walk is the
 * shared scanner: it asks TagAt whether a "<" begins a known tag, keeps track of noparse runs
 * itself, and passes the rest to two callbacks. VisibleText and Links differ just in those
 * callbacks, so byte offsets in one fit the string from the other. EscapeRichText relies on the
 * same noparse rule.
 */
#include "engine/rich_text.h"

#include <array>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";
// Matching is exact and case-sensitive. "noparse" must stay in the list, since Walk learns of the
// opening tag through TagAt.
constexpr std::array<std::string_view, 11> kTags = {"b",      "i",        "u",    "s",    "color",  "size",
                                                    "sprite", "material", "quad", "link", "noparse"};

// Both views point into the scanned text and are valid only as long as it is. For <link="12"> the
// name is link, the value 12 and the length 11.
struct Tag {
  std::string_view name;
  std::string_view value;
  bool closing = false;
  // Bytes from the "<" to just past the ">".
  std::size_t length = 0;
};

// The known tag that starts at `at`, if one does.
std::optional<Tag> TagAt(std::string_view text, std::size_t at) {
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view inside = text.substr(at + 1, close - at - 1);
  Tag tag;
  tag.length = close - at + 1;
  if (inside.starts_with('/')) {
    tag.closing = true;
    inside.remove_prefix(1);
  }
  const std::size_t equals = inside.find('=');
  tag.name = inside.substr(0, equals);
  if (equals != std::string_view::npos) {
    tag.value = inside.substr(equals + 1);
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (tag.value.size() >= 2 && tag.value.front() == '"' && tag.value.back() == '"') {
      tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
  }
  for (std::string_view known : kTags) {
    if (tag.name == known) return tag;
  }
  return std::nullopt;
}

// Walks the text once, handing every shown byte to `shown` and every known
// tag outside <noparse> to `tag`.
template <class Shown, class OnTag>
void Walk(std::string_view text, Shown shown, OnTag tag) {
  bool literal = false;
  for (std::size_t i = 0; i < text.size();) {
    if (literal) {
      // Inside a literal run nothing but this exact closing tag is recognised; other tags are
      // shown byte by byte.
      if (text.substr(i).starts_with(kNoParseClose)) {
        literal = false;
        i += kNoParseClose.size();
      } else {
        shown(text[i++]);
      }
      continue;
    }
    if (text[i] == '<') {
      if (auto t = TagAt(text, i)) {
        if (t->name == "noparse") {
          // A closing tag with no run open leaves literal false and is dropped from the shown
          // text.
          literal = !t->closing;
        } else {
          tag(*t);
        }
        i += t->length;
        continue;
      }
    }
    shown(text[i++]);
  }
}

}  // namespace

// Each "<" grows to 20 bytes: "a<b" becomes "a<noparse><</noparse>b".
std::string EscapeRichText(std::string_view typed) {
  // Only a "<" can begin a tag; shown literally, it begins none, and the
  // text after it can no longer close the literal run early.
  std::string out;
  out.reserve(typed.size());
  for (char c : typed) {
    if (c == '<') {
      out += kNoParseOpen;
      out += '<';
      out += kNoParseClose;
    } else {
      out += c;
    }
  }
  return out;
}

std::string VisibleText(std::string_view rich) {
  std::string out;
  Walk(rich, [&](char c) { out += c; }, [](const Tag&) {});
  return out;
}

std::vector<TextLink> Links(std::string_view rich) {
  std::vector<TextLink> links;
  // Counts shown bytes, not bytes of the input, so tags do not move the offsets.
  std::size_t shown = 0;
  std::optional<TextLink> open;
  Walk(
      rich,
      [&](char c) {
        if (open) open->text += c;
        ++shown;
      },
      [&](const Tag& t) {
        if (t.name != "link") return;
        // Links do not nest: a second opening tag ends the current link, just as a closing tag
        // does.
        if (open) {
          open->end = shown;
          links.push_back(std::move(*open));
          // Moving the value out leaves the optional engaged, so it must be cleared or the link
          // would be added again.
          open.reset();
        }
        // The id is copied into a string, so the result does not depend on the input staying
        // alive.
        if (!t.closing) open = TextLink{std::string(t.value), "", shown, shown};
      });
  if (open) {
    open->end = shown;
    links.push_back(std::move(*open));
  }
  return links;
}

// TagAt strips the added quotes again, so Links returns the id without them.
std::string LinkTag(std::string_view id, std::string_view rich) {
  return "<link=\"" + std::string(id) + "\">" + std::string(rich) + "</link>";
}

}  // namespace engine
