#pragma once
// The server's word check of a chat line, YasakliKelimeVarmi of Player. Only
// a server runs it; the words are the server's own, so the lists are given
// to it. Four upper-case lists, searched in order, each entry matched as a
// case-sensitive part of the message or, where it says so, as the whole
// message: 1 from the first two lists, 2 from the other two, else 0.
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct YasakliKelimeListeleri {
  // Verdict 1.
  std::vector<std::string> anywhere1;
  std::vector<std::string> whole1;
  std::vector<std::string> anywhere1b;
  // Verdict 2.
  std::vector<std::string> anywhere2;
  std::vector<std::string> whole2;
};

int YasakliKelimeVarmi(const YasakliKelimeListeleri& lists, std::string_view gelenMesaj);

}  // namespace game
