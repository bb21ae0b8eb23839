#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

}  // namespace
}  // namespace game
