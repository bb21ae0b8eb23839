#pragma once
// Regular expressions through ICU: Unicode-aware, so \w is a letter, digit
// or connector of any script.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RegexMatch {
  bool success = false;
  // Group 0 is the whole match; a group that took no part is "".
  std::vector<std::string> groups;
  std::string Value() const { return groups.empty() ? std::string() : groups[0]; }
};

class Regex {
 public:
  // A pattern that does not compile is logged once and matches nothing.
  explicit Regex(std::string_view pattern);

  bool IsValid() const { return compiled_ != nullptr; }
  // True when the pattern matches anywhere in input; anchor it with ^ and $
  // to test the whole text.
  bool IsMatch(std::string_view input) const { return Match(input).success; }
  // The first match in input.
  RegexMatch Match(std::string_view input) const;

 private:
  struct Compiled;
  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace engine
