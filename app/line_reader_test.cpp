/*
 * Drives LineReader through a real pipe: the tests write to one end and compare what Poll returns
 * from the other. Texts makes one Poll and shows an overlong line as a marker, so that a whole
 * result compares as a list of strings.
 */
#include "app/line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace app {
namespace {

class LineReaderTest : public testing::Test {
 protected:
  ~LineReaderTest() override {
    close(fds_[0]);
    if (fds_[1] >= 0) close(fds_[1]);
  }
  void Write(const std::string& bytes) { ASSERT_EQ(write(fds_[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void EndInput() {
    close(fds_[1]);
    // The destructor takes -1 as already closed and does not close the descriptor twice.
    fds_[1] = -1;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& line : reader.Poll()) texts.push_back(line.overlong ? "<overlong>" : line.text);
    return texts;
  }

  static int Open(int (&fds)[2]) {
    EXPECT_EQ(pipe(fds), 0);
    return fds[0];
  }

  // Must stay declared before reader, whose initializer fills this array through Open.
  int fds_[2] = {-1, -1};
  LineReader reader{Open(fds_)};
};

TEST_F(LineReaderTest, NothingWaitingReturnsAtOnce) {
  EXPECT_TRUE(Texts().empty());
  EXPECT_FALSE(reader.ended());
}

TEST_F(LineReaderTest, WholeLinesOnlyAndAPartLineWaitsForItsEnd) {
  // The carriage return goes with the line end, and "type user al" is held back until the second
  // write completes it.
  Write("help\r\nshow\ntype user al");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"help", "show"}));
  Write("ice\n\n");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"type user alice", ""}));
}

TEST_F(LineReaderTest, AnOverlongLineIsDroppedWholeAndTheNextOneRead) {
  Write(std::string(LineReader::kMaxLine + 10, 'x') + "\nquit\n");
  std::vector<std::string> all;
  // The 4112 bytes need at least five reads of 1024, within the sixteen of one Poll; the extra
  // rounds would also show any stray line that followed.
  for (int i = 0; i < 4; ++i) {
    for (auto& t : Texts()) all.push_back(t);
  }
  EXPECT_EQ(all, (std::vector<std::string>{"<overlong>", "quit"}));
}

TEST_F(LineReaderTest, TheEndOfInputCompletesTheLastLine) {
  Write("press go\nquit");
  EndInput();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"press go", "quit"}));
  EXPECT_TRUE(reader.ended());
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
}  // namespace app
