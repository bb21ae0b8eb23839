#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/remote_call_classes.h"
#include "net/remote_call_registry.h"

namespace game {
namespace {

// Classes register when their first component is made, so the registry's order
// depends on which tests ran before; the listing is compared line by line in
// sorted order.
std::vector<std::string> SortedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// remote_calls.txt beside this test lists every call of the program; a change to the
// registry must change the listing with it.
TEST(RemoteCallListing, RegistryMatchesTheGoldenListingWithDistinctCallIds) {
  RegisterRemoteCalls();
  const auto& registry = net::RemoteCallRegistry::Global();
  const auto path = std::filesystem::path(__FILE__).parent_path() / "remote_calls.txt";
  std::ifstream file(path);
  ASSERT_TRUE(file) << path;
  std::stringstream golden;
  golden << file.rdbuf();
  EXPECT_EQ(SortedLines(registry.Listing()), SortedLines(golden.str()));
  EXPECT_EQ(registry.Collisions(), 0);
}

// The protocol's calls by class and kind: a call missing from both the
// registry and the listing would pass the test above.
TEST(RemoteCallListing, HoldsThe388CallsByClassAndKind) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "remote_calls.txt";
  std::ifstream file(path);
  ASSERT_TRUE(file) << path;
  std::map<std::pair<std::string, std::string>, int> byClass;
  std::map<std::string, int> byKind;
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    std::string cls, kind;
    std::getline(fields, cls, '\t');
    std::getline(fields, kind, '\t');
    ++byClass[{cls, kind}];
    ++byKind[kind];
  }
  const std::map<std::string, int> kinds{{"request", 168}, {"owner reply", 166}, {"broadcast", 54}};
  EXPECT_EQ(byKind, kinds);
  EXPECT_EQ((byClass[{"Player", "request"}]), 160);
  EXPECT_EQ((byClass[{"Player", "owner reply"}]), 144);
  EXPECT_EQ((byClass[{"Player", "broadcast"}]), 4);
  EXPECT_EQ((byClass[{"GameManager", "broadcast"}]), 23);
  EXPECT_EQ((byClass[{"KullaniciKaydet", "request"}]), 8);
  EXPECT_EQ((byClass[{"KullaniciKaydet", "owner reply"}]), 9);
}

}  // namespace
}  // namespace game
