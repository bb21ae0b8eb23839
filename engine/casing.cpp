/*
 * Maps whole strings through ICU by the locale's rules, so the result may differ in length from
 * the input.
 */
#include "engine/strings.h"
#include "engine/unicode_text.h"

namespace engine {

std::string ToLower(std::string_view text, std::string_view locale) {
  return ToUtf8(ToUnicode(text).toLower(ToLocale(locale)));
}

std::string ToUpper(std::string_view text, std::string_view locale) {
  return ToUtf8(ToUnicode(text).toUpper(ToLocale(locale)));
}

}  // namespace engine
