/*
 * Tries the lists one after another and returns at the first match, so a message holding words of
 * both verdicts gets 1.
 */
#include "social/word_filter.h"

#include <algorithm>

namespace game {
namespace {

// Empty entries are skipped because find reports an empty string at position 0 of every message.
bool AnyPart(const std::vector<std::string>& words, std::string_view message) {
  return std::ranges::any_of(
      words, [&](const std::string& w) { return !w.empty() && message.find(w) != std::string_view::npos; });
}

bool Whole(const std::vector<std::string>& words, std::string_view message) {
  return std::ranges::any_of(words, [&](const std::string& w) { return message == w; });
}

}  // namespace

int YasakliKelimeVarmi(const YasakliKelimeListeleri& lists, std::string_view gelenMesaj) {
  if (AnyPart(lists.anywhere1, gelenMesaj)) return 1;
  if (Whole(lists.whole1, gelenMesaj) || AnyPart(lists.anywhere1b, gelenMesaj)) return 1;
  if (AnyPart(lists.anywhere2, gelenMesaj)) return 2;
  if (Whole(lists.whole2, gelenMesaj)) return 2;
  return 0;
}

}  // namespace game
