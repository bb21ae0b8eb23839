/*
 * Checks sealing with memory-only keys first, then the handling of the key file with real files in
 * a temporary directory. The file tests build one PasswordSeal after another from the same path,
 * each standing for a new run of the game. Captured log messages show which branch ForKeyFile
 * took.
 */
#include "account/password_seal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "testing/temp_dir.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class KeyFileTest : public ::testing::Test {
 protected:
  std::string KeyPath() const { return PasswordSeal::KeyPathFor((dir_ / "settings.db").string()); }

  testkit::TempDir temp_{"naval-seal"};
  // Initialised from temp_, so it must stay declared after it.
  const fs::path dir_ = temp_.path();
};

TEST(PasswordSealTest, SealedPasswordOpensAndIsNotTheClearText) {
  const PasswordSeal seal = PasswordSeal::Ephemeral();
  // The explicit length 3 keeps the NUL inside the last password; a view of the bare literal would
  // end at "a".
  for (std::string_view password : {std::string_view("hunter22"), std::string_view("şifre-İı"), std::string_view("a\0b", 3)}) {
    const std::string sealed = seal.Seal(password);
    EXPECT_EQ(sealed.find(password), std::string::npos) << "clear text in " << sealed;
    EXPECT_EQ(seal.Open(sealed), std::string(password));
  }
  // A fresh nonce each time: the same password never seals to the same text.
  EXPECT_NE(seal.Seal("hunter22"), seal.Seal("hunter22"));
  EXPECT_EQ(seal.Seal(""), "");
  EXPECT_EQ(seal.Open(""), "");
}

TEST(PasswordSealTest, ValuesThatDoNotOpen) {
  const PasswordSeal seal = PasswordSeal::Ephemeral();
  const std::string sealed = seal.Seal("hunter22");
  std::string flipped = sealed;
  // The sealed text ends in 64 base64 characters without padding, as 48 bytes divide by 3. The
  // third from the end therefore carries data, and another valid letter there still decodes but
  // fails authentication.
  flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
  struct Case {
    const char* what;
    std::string value;
  };
  // The cut value keeps 33 of 67 characters, 30 of them after the prefix, too few to hold the 40
  // bytes of nonce and tag.
  const Case cases[] = {
      {"clear text as an older client might have stored it", "hunter22"},
      {"altered cipher text", flipped},
      {"cut short", sealed.substr(0, sealed.size() / 2)},
      {"prefix only", "s1:"},
      {"not base64", "s1:@@@@"},
  };
  for (const Case& c : cases) EXPECT_EQ(seal.Open(c.value), std::nullopt) << c.what;
  EXPECT_EQ(PasswordSeal::Ephemeral().Open(sealed), std::nullopt) << "another installation's key";
}

TEST_F(KeyFileTest, KeyFileIsCreatedPrivateAndReusedByTheNextRun) {
  const std::string sealed = PasswordSeal::ForKeyFile(KeyPath()).Seal("hunter22");
  struct stat st {};
  ASSERT_EQ(stat(KeyPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, static_cast<off_t>(PasswordSeal::kKeyBytes));
  EXPECT_EQ(PasswordSeal::ForKeyFile(KeyPath()).Open(sealed), "hunter22");
}

TEST_F(KeyFileTest, KeyFileOpenToOthersIsMadePrivate) {
  const std::string sealed = PasswordSeal::ForKeyFile(KeyPath()).Seal("hunter22");
  chmod(KeyPath().c_str(), 0644);
  engine::LogCapture log;
  // The mode is tightened but the key is kept, so the earlier value must still open.
  EXPECT_EQ(PasswordSeal::ForKeyFile(KeyPath()).Open(sealed), "hunter22");
  struct stat st {};
  ASSERT_EQ(stat(KeyPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "made private"));
}

TEST_F(KeyFileTest, BrokenKeyFileIsReplacedAndOldValuesNoLongerOpen) {
  const std::string sealed = PasswordSeal::ForKeyFile(KeyPath()).Seal("hunter22");
  std::ofstream(KeyPath(), std::ios::trunc) << "short";
  engine::LogCapture log;
  const PasswordSeal seal = PasswordSeal::ForKeyFile(KeyPath());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a key"));
  EXPECT_EQ(seal.Open(sealed), std::nullopt);
  // A further seal from the same path opens the value only if the replacement key really reached
  // the disk.
  EXPECT_EQ(PasswordSeal::ForKeyFile(KeyPath()).Open(seal.Seal("new")), "new");
  EXPECT_EQ(fs::file_size(KeyPath()), PasswordSeal::kKeyBytes);
}

TEST_F(KeyFileTest, UnwritableDirectoryStillSealsForThisRun) {
  // The folder "missing" does not exist, so the key counts as missing and its temporary file
  // cannot be created either.
  const std::string path = (dir_ / "missing" / "settings.db.key").string();
  engine::LogCapture log;
  const PasswordSeal seal = PasswordSeal::ForKeyFile(path);
  EXPECT_EQ(seal.Open(seal.Seal("hunter22")), "hunter22");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "for this run only"));
}

}  // namespace
}  // namespace game
