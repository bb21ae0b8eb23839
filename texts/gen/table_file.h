#pragma once
// Reads one text-table data file: lines of "TextId<TAB>text", ids strictly
// ascending, "\n" and "\\" the only escapes. Used by the build, so that a
// malformed file stops it with the line at fault.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::texts_gen {

struct TableLine {
  int id = 0;
  std::string text;  // escapes decoded
};

struct TableFileError {
  int line = 0;  // 1-based
  std::string message;
};

struct TableFile {
  std::vector<TableLine> lines;
  std::optional<TableFileError> error;  // set: lines holds those before it
};

// The rules every text of a data file keeps (valid UTF-8, no control
// character, no trailing blank) and its escapes decoded into `out`; the
// reason when it breaks one.
std::optional<std::string> DecodeText(std::string_view raw, std::string& out);

// `lastTextId` is the highest TextId the file's language may hold.
TableFile ParseTableFile(std::string_view content, int lastTextId);

}  // namespace game::texts_gen
