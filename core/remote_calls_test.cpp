#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/remote_call_classes.h"
#include "net/remote_call_registry.h"

namespace game {
namespace {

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
  EXPECT_EQ(registry.Listing(), golden.str());
  EXPECT_EQ(registry.Collisions(), 0);
}

}  // namespace
}  // namespace game
