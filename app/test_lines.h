#pragma once
// For the front end's tests: the lines printed so far, taken out of the
// stream so that the next look sees only what came after.
#include <sstream>
#include <string>
#include <vector>

namespace app {

inline std::vector<std::string> TakeLines(std::ostringstream& out) {
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  out.str("");
  return lines;
}

}  // namespace app
