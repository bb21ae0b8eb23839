#include "texts/gen/grid_file.h"

namespace game::texts_gen {
namespace {

// The result has at least one part, even for an empty line, so parts[0] can be read unchecked. A
// tab at the end gives an empty last part. The parts are views into the line and live no longer
// than its content.
std::vector<std::string_view> SplitAtTabs(std::string_view line) {
  std::vector<std::string_view> parts;
  for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
    parts.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  parts.push_back(line);
  return parts;
}

std::optional<std::string> CheckHeading(std::string_view line, std::span<const std::string_view> headings) {
  std::string expected = "index";
  for (std::string_view heading : headings) expected.append("\t").append(heading);
  if (line == expected) return std::nullopt;
  std::string shown;
  for (char c : expected) shown += c == '\t' ? std::string("<TAB>") : std::string(1, c);
  return "the heading line must be \"" + shown + "\"";
}

std::optional<std::string> ParseLine(std::string_view line, int index, std::size_t cellCount,
                                     std::vector<std::string>& cells) {
  const std::vector<std::string_view> parts = SplitAtTabs(line);
  // Compared as text, so 00 or +0 does not pass for index 0.
  if (parts[0] != std::to_string(index)) {
    return "the line starts with '" + std::string(parts[0]) + "' where index " + std::to_string(index) +
           " belongs";
  }
  if (parts.size() != cellCount + 1) {
    return std::to_string(parts.size() - 1) + " cells where " + std::to_string(cellCount) + " belong";
  }
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string where = "cell " + std::to_string(i) + ": ";
    // DecodeText accepts an empty text and a leading blank, so both are refused here.
    if (parts[i].empty()) return where + "empty";
    if (parts[i].starts_with(' ')) return where + "blank at the start of the text";
    std::string text;
    if (auto bad = DecodeText(parts[i], text)) return where + *bad;
    cells.push_back(std::move(text));
  }
  return std::nullopt;
}

}  // namespace

GridFile ParseGridFile(std::string_view content, std::span<const std::string_view> headings, int lines) {
  GridFile file;
  const auto fail = [&file](int line, std::string message) {
    file.error = TableFileError{line, std::move(message)};
    return file;
  };
  if (content.starts_with("\xEF\xBB\xBF")) return fail(1, "byte-order mark at the start of the file");
  // Without this check an empty file would pass when lines is 0, because the loop would not run.
  if (content.empty()) return fail(1, "the file is empty; it needs at least its heading line");
  int dataLines = 0;
  for (int lineNumber = 1; !content.empty(); ++lineNumber) {
    const std::size_t end = content.find('\n');
    if (end == std::string_view::npos) return fail(lineNumber, "the file does not end with a line break");
    const std::string_view line = content.substr(0, end);
    content.remove_prefix(end + 1);
    // Tested first, since the checks below would blame the heading or a control character instead.
    if (line.find('\r') != std::string_view::npos) {
      return fail(lineNumber, "carriage return in the line (save with Unix line endings)");
    }
    if (lineNumber == 1) {
      if (auto bad = CheckHeading(line, headings)) return fail(lineNumber, *bad);
      continue;
    }
    if (dataLines == lines) return fail(lineNumber, "more lines than the table's " + std::to_string(lines));
    if (auto bad = ParseLine(line, dataLines, headings.size(), file.cells)) return fail(lineNumber, *bad);
    ++dataLines;
  }
  if (dataLines < lines) {
    return fail(dataLines + 2, "the file stops after " + std::to_string(dataLines) + " of the table's " +
                              std::to_string(lines) + " lines");
  }
  return file;
}

}  // namespace game::texts_gen
