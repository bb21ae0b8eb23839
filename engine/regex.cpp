#include "engine/regex.h"

#include <unicode/regex.h>

#include "engine/log.h"
#include "engine/unicode_text.h"

namespace engine {
namespace {

// A bound on the matcher's work, in ICU's units of about ten thousand steps,
// so that a pattern that backtracks badly on odd input gives up instead of
// stalling the frame.
constexpr int32_t kWorkLimit = 200;

}  // namespace

struct Regex::Compiled {
  std::unique_ptr<icu::RegexPattern> pattern;
  std::string source;
};

Regex::Regex(std::string_view pattern) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError where{};
  std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(ToUnicode(pattern), 0, where, status));
  if (U_FAILURE(status)) {
    Log::Error("regex: cannot compile \"" + std::string(pattern) + "\" at offset " + std::to_string(where.offset) +
               ": " + u_errorName(status));
    return;
  }
  compiled_ = std::make_shared<Compiled>(Compiled{std::move(compiled), std::string(pattern)});
}

RegexMatch Regex::Match(std::string_view input) const {
  RegexMatch result;
  if (!compiled_) return result;
  // The matcher keeps a reference to its input, which must outlive it.
  icu::UnicodeString text = ToUnicode(input);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(text, status));
  if (U_FAILURE(status)) return result;
  matcher->setTimeLimit(kWorkLimit, status);
  bool found = matcher->find(status);
  if (status == U_REGEX_TIME_OUT) {
    Log::Warning("regex: gave up matching \"" + compiled_->source + "\" on a text of " +
                 std::to_string(input.size()) + " bytes");
    return result;
  }
  if (U_FAILURE(status) || !found) return result;
  result.success = true;
  for (int32_t g = 0; g <= matcher->groupCount(); ++g) {
    bool tookPart = matcher->start(g, status) >= 0;
    result.groups.push_back(tookPart ? ToUtf8(matcher->group(g, status)) : std::string());
  }
  return result;
}

}  // namespace engine
