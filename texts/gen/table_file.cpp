/*
 * Parses a text-table file line by line into ids and decoded texts, and stops at the first line
 * that breaks a rule. ParseTableFile cuts the lines and carries the last id forward, ParseLine
 * checks the id against it and the language's limit, and DecodeText checks the raw text before it
 * decodes the escapes. The helpers return the reason for a failure, or nullopt on success, and
 * ParseTableFile adds the line number.
 */
#include "texts/gen/table_file.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>

namespace game::texts_gen {
namespace {

// Pads to at least four hex digits, so a tab reads U+0009. The buffer also has room for the eight
// digits a 32-bit value can need.
std::string Hex(std::uint32_t value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(value));
  return buf;
}

std::optional<std::string> CheckCharacters(std::string_view raw) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(raw.data());
  const auto length = static_cast<std::int32_t>(raw.size());
  std::int32_t i = 0;
  while (i < length) {
    // U8_NEXT moves i past what it read, so the start is kept for the message, which counts bytes
    // from 1: a letter followed by a lone 0x80 fails at byte 2.
    const std::int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) return "invalid UTF-8 at byte " + std::to_string(start + 1) + " of the text";
    if (c < 0x20 || c == 0x7F) return "control character " + Hex(c) + " in the text";
  }
  return std::nullopt;
}

// Decodes the two escapes; anything else after a backslash is an error.
std::optional<std::string> Unescape(std::string_view raw, std::string& out) {
  out.clear();
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // Going byte by byte is enough, because no byte of a multi-byte UTF-8 character equals a
    // backslash.
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    if (i + 1 == raw.size()) return std::string("backslash at the end of the text (write \\\\)");
    // Both characters of an escape are consumed, so the second backslash of a pair cannot start
    // another one: two backslashes and an n give one backslash and a plain n.
    const char next = raw[++i];
    if (next == 'n') {
      out += '\n';
    } else if (next == '\\') {
      out += '\\';
    } else {
      return std::string("bad escape '\\") + next + "' (only \\n and \\\\)";
    }
  }
  return std::nullopt;
}

std::optional<int> ParseId(std::string_view digits) {
  // Four digits keep the id at 9999 or less, so the sum below cannot overflow.
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  // Each id has one spelling: 0 passes, 07 does not.
  if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
  int id = 0;
  for (char d : digits) {
    if (d < '0' || d > '9') return std::nullopt;
    id = id * 10 + (d - '0');
  }
  return id;
}

// One line without its line break; `previous` is the last id read, or -1.
std::optional<std::string> ParseLine(std::string_view line, int previous, int lastTextId,
                                     TableLine& out) {
  if (line.find('\r') != std::string_view::npos) {
    return std::string("carriage return in the line (save with Unix line endings)");
  }
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return std::string("missing tab between TextId and text");
  const std::string_view idText = line.substr(0, tab);
  // Only the first tab separates; a later one stays in the text, where CheckCharacters refuses it.
  const std::string_view raw = line.substr(tab + 1);
  // Comes before ParseId, which would report the invisible bytes as a bad TextId.
  if (idText.starts_with("\xEF\xBB\xBF")) return std::string("byte-order mark at the start of the file");
  const std::optional<int> id = ParseId(idText);
  if (!id) return "bad TextId '" + std::string(idText) + "'";
  if (*id > lastTextId) {
    return "TextId " + std::to_string(*id) + " is outside 0.." + std::to_string(lastTextId) +
           " for this language";
  }
  if (*id <= previous) {
    return "TextId " + std::to_string(*id) + " after " + std::to_string(previous) +
           ": ids must be strictly ascending";
  }
  out.id = *id;
  return DecodeText(raw, out.text);
}

}  // namespace

std::optional<std::string> DecodeText(std::string_view raw, std::string& out) {
  if (auto bad = CheckCharacters(raw)) return bad;
  if (raw.ends_with(' ')) return std::string("blank at the end of the text");
  return Unescape(raw, out);
}

TableFile ParseTableFile(std::string_view content, int lastTextId) {
  TableFile file;
  int lineNumber = 0;
  // One below the lowest id, so TextId 0 passes the ascending check on the first line.
  int previous = -1;
  while (!content.empty()) {
    ++lineNumber;
    const std::size_t end = content.find('\n');
    if (end == std::string_view::npos) {
      file.error = TableFileError{lineNumber, "the file does not end with a line break"};
      return file;
    }
    TableLine line;
    if (auto bad = ParseLine(content.substr(0, end), previous, lastTextId, line)) {
      file.error = TableFileError{lineNumber, *bad};
      return file;
    }
    previous = line.id;
    file.lines.push_back(std::move(line));
    content.remove_prefix(end + 1);
  }
  return file;
}

}  // namespace game::texts_gen
