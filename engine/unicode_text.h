#pragma once
// Conversions between our UTF-8 strings and ICU's UTF-16 strings, for the
// engine's own ICU-based code.
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace engine {

inline icu::UnicodeString ToUnicode(std::string_view utf8) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

inline std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Accepts both ICU ids ("tr_TR") and language tags ("tr-TR").
inline icu::Locale ToLocale(std::string_view locale) {
  std::string id(locale);
  if (id.find('-') == std::string::npos) return icu::Locale(id.c_str());
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale l = icu::Locale::forLanguageTag(id, status);
  return U_SUCCESS(status) ? l : icu::Locale::getRoot();
}

}  // namespace engine
