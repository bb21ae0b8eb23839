#include "moderation/admin_panel_box.h"

#include <vector>

#include "engine/number_text.h"
#include "engine/strings.h"

namespace game {
namespace {

// A mark only counts after the first character: a box that starts with it
// is not in that form.
bool HasMark(std::string_view text, char mark) { return text.size() > 1 && text.find(mark, 1) != text.npos; }

int NumberOrZero(std::string_view part) { return engine::ParseInt(part).value_or(0); }

// The code that carries the rest of the box as its text, whatever follows.
constexpr std::string_view kRawTextCode = "894";

AdminBoxAction ParseTextForm(std::string_view text) {
  if (!text.starts_with(kRawTextCode)) {
    std::vector<std::string> parts = engine::Split(text, "?");
    if (parts.size() != 2) return {};
    int op = NumberOrZero(parts[0]);
    if (op == 0) return {};
    return AdminTextOperation{op, parts[1]};
  }
  if (engine::Utf16Length(text) <= 5) return {};
  return AdminTextOperation{894, engine::Utf16Substring(text, 4)};
}

AdminBoxAction ParsePlayerForm(std::string_view text) {
  std::vector<std::string> parts = engine::Split(text, ",");
  if (parts.size() != 3) return {};
  int id = NumberOrZero(parts[0]), op = NumberOrZero(parts[1]), amount = NumberOrZero(parts[2]);
  if (id == 0 || op == 0 || amount == 0) return {};
  return AdminPlayerOperation{id, op, amount};
}

}  // namespace

AdminBoxAction ParseAdminBox(std::string_view text) {
  if (HasMark(text, '?') && HasMark(text, '#')) return ParseTextForm(text);
  if (HasMark(text, ',')) return ParsePlayerForm(text);
  int code = NumberOrZero(text);
  if (code > 0) return AdminCode{code};
  return {};
}

}  // namespace game
