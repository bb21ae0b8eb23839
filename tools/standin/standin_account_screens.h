#pragma once
// What the account screens' server half keeps between a first step and its
// code step: the codes a real server would mail, by player id. The stand-in
// sends no mail; it logs the codes as their mail, for its operator.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace standin {

struct AccountCodes {
  // A code takes this many wrong tries before it is dropped.
  static constexpr int kTries = 3;
  struct Deletion {
    std::string code;
    int tries = kTries;
  };
  struct EmailChange {
    std::string newEmail;
    std::string codeToCurrent;
    std::string codeToNew;
    int tries = kTries;
  };
  std::map<int32_t, Deletion> deletions;
  std::map<int32_t, EmailChange> emailChanges;

  // Six random digits.
  static std::string NewCode();
  // Compared in constant time.
  static bool Same(std::string_view a, std::string_view b);
};

}  // namespace standin
