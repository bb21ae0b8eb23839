/*
 * Checks the slot rules and the sealing of SavedLogins against an in-memory store and a seal made
 * for the test. The fixture writes the store keys directly and reads back through UserName and
 * Password, so a login in the wrong slot shows as a wrong array. The Save and Delete tables refill
 * all four slots before each case, and the sealing tests also search the captured log for the
 * password text.
 */
#include "account/saved_logins.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/log.h"

namespace game {
namespace {

using Slots = std::array<std::string, SavedLogins::kSlotCount>;

class SavedLoginsTest : public ::testing::Test {
 protected:
  // Each password is derived from its name, so one that ends up beside another name is noticed.
  // All eight keys are written, which clears what the case before left.
  void Fill(const Slots& names) {
    for (int k = 0; k < SavedLogins::kSlotCount; ++k) {
      store_.SetString(SavedLogins::UserNameKey(k), names[k]);
      store_.SetString(SavedLogins::PasswordKey(k), names[k].empty() ? "" : seal_.Seal("pw-" + names[k]));
    }
  }
  Slots Names() const {
    Slots names;
    for (int k = 0; k < SavedLogins::kSlotCount; ++k) names[k] = logins_.UserName(k);
    return names;
  }
  Slots Passwords() const {
    Slots passwords;
    for (int k = 0; k < SavedLogins::kSlotCount; ++k) passwords[k] = logins_.Password(k);
    return passwords;
  }

  // logins_ holds references to store_ and seal_, so both are declared before it: they are built
  // first and destroyed last.
  engine::SettingsStore store_ = engine::SettingsStore::InMemory();
  PasswordSeal seal_ = PasswordSeal::Ephemeral();
  SavedLogins logins_{store_, seal_};
};

TEST_F(SavedLoginsTest, SaveTakesTheFirstEmptyOrSameNamedSlot) {
  struct Case {
    const char* what;
    Slots before;
    const char* name;
    std::optional<int> slot;
    Slots after;
  };
  // With ayla, -, kaptan, - the walk passes slot 0 and stops at 1. Slot 2 is not reached and keeps
  // its kaptan, hence the name twice in the expected array.
  const Case cases[] = {
      {"first login on the device", {"", "", "", ""}, "kaptan", 0, {"kaptan", "", "", ""}},
      {"a new name goes after the others", {"ayla", "burak", "", ""}, "kaptan", 2, {"ayla", "burak", "kaptan", ""}},
      {"a name already in slot 2 stays there", {"ayla", "burak", "kaptan", ""}, "kaptan", 2,
       {"ayla", "burak", "kaptan", ""}},
      {"the walk stops at the first empty slot", {"ayla", "", "kaptan", ""}, "kaptan", 1,
       {"ayla", "kaptan", "kaptan", ""}},
      {"four other names: nothing is saved", {"ayla", "burak", "cem", "deniz"}, "kaptan", std::nullopt,
       {"ayla", "burak", "cem", "deniz"}},
      {"the same name in the last slot", {"ayla", "burak", "cem", "kaptan"}, "kaptan", 3,
       {"ayla", "burak", "cem", "kaptan"}},
  };
  for (const Case& c : cases) {
    Fill(c.before);
    // Slot 1 is chosen beforehand to show that a refused save leaves the choice alone: the result
    // is then nullopt, and value_or(1) expects the old 1.
    store_.SetInt(SavedLogins::kChosenSlotKey, 1);
    EXPECT_EQ(logins_.Save(c.name, "newpass"), c.slot) << c.what;
    EXPECT_EQ(Names(), c.after) << c.what;
    EXPECT_EQ(logins_.ChosenSlot(), c.slot.value_or(1)) << c.what;
    if (c.slot) {
      EXPECT_EQ(logins_.Password(*c.slot), "newpass") << c.what;
    }
  }
}

TEST_F(SavedLoginsTest, DeleteMovesTheLaterSlotsUpWithTheirPasswords) {
  struct Case {
    const char* what;
    Slots before;
    int slot;
    Slots after;
  };
  const Case cases[] = {
      {"slot 1 of four", {"a", "b", "c", "d"}, 1, {"a", "c", "d", ""}},
      {"slot 0 of two", {"a", "b", "", ""}, 0, {"b", "", "", ""}},
      {"the last slot", {"a", "b", "c", "d"}, 3, {"a", "b", "c", ""}},
      {"an empty slot between names", {"a", "", "c", ""}, 1, {"a", "c", "", ""}},
      {"no such slot", {"a", "b", "c", "d"}, 4, {"a", "b", "c", "d"}},
      {"a negative slot", {"a", "b", "c", "d"}, -1, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    Fill(c.before);
    store_.SetInt(SavedLogins::kChosenSlotKey, 2);
    // Slot 3 has nothing after it, so it is only emptied; 4 and -1 fail the range check and change
    // nothing. Deleting the already empty slot 1 of a, -, c, - still closes the gap.
    logins_.Delete(c.slot);
    EXPECT_EQ(Names(), c.after) << c.what;
    Slots passwords;
    for (int k = 0; k < SavedLogins::kSlotCount; ++k) passwords[k] = c.after[k].empty() ? "" : "pw-" + c.after[k];
    EXPECT_EQ(Passwords(), passwords) << c.what;
    EXPECT_EQ(logins_.ChosenSlot(), 2) << c.what;
  }
}

TEST_F(SavedLoginsTest, PasswordIsStoredSealedAndNeverLogged) {
  engine::LogCapture log;
  logins_.Save("kaptan", "gizli-parola");
  const std::string stored = store_.GetString(SavedLogins::PasswordKey(0));
  // An empty value would pass the search below without proving anything.
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(stored.find("gizli"), std::string::npos);
  EXPECT_EQ(logins_.Password(0), "gizli-parola");
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("gizli"), std::string::npos) << line.text;
}

TEST_F(SavedLoginsTest, PasswordThatDoesNotOpenReadsEmptyWithAWarning) {
  struct Case {
    const char* what;
    std::function<std::string()> stored;
  };
  const Case cases[] = {
      {"clear text", [] { return std::string("gizli-parola"); }},
      {"sealed by another installation", [] { return PasswordSeal::Ephemeral().Seal("gizli-parola"); }},
  };
  for (const Case& c : cases) {
    store_.SetString(SavedLogins::UserNameKey(0), "kaptan");
    store_.SetString(SavedLogins::PasswordKey(0), c.stored());
    // Started anew for each case, so the warning of the case before cannot satisfy this one.
    engine::LogCapture log;
    EXPECT_EQ(logins_.Password(0), "") << c.what;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "slot 0")) << c.what;
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("gizli"), std::string::npos) << line.text;
    // The name has its own key and is not sealed, so it stays readable when the password is not.
    EXPECT_EQ(logins_.UserName(0), "kaptan") << c.what;
  }
}

TEST_F(SavedLoginsTest, SlotsOutsideTheRangeReadEmpty) {
  Fill({"a", "b", "c", "d"});
  // This is the key UserNameKey(4) builds, so the empty result has to come from the range check
  // and not from a missing value.
  store_.SetString("oyuncuadi4", "e");
  EXPECT_EQ(logins_.UserName(4), "");
  EXPECT_EQ(logins_.UserName(-1), "");
  EXPECT_EQ(logins_.Password(4), "");
}

}  // namespace
}  // namespace game
