#pragma once
// The one quoting rule of every front-end command: words are separated by
// blanks; a "double-quoted" run keeps its blanks and loses its quotes; \" is
// a quote and \\ a backslash, inside quotes or not; any other backslash
// stands for itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The words of a line, or nothing when a quote is not closed.
std::optional<std::vector<std::string>> SplitWords(std::string_view line);

}  // namespace app
