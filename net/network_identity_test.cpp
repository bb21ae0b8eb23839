#include "net/network_identity.h"

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/scene.h"
#include "net/memory_transport.h"
#include "net/network_server.h"
#include "net/sync_var.h"
#include "testing/net_probe.h"

namespace net {
namespace {

// A second networked component with one field, to sit beside a Boat.
class Lantern : public NetworkBehaviour {
 public:
  std::string_view WireClass() const override { return "Lantern"; }
  SyncVar<bool> lit{this, 0, false};
};

TEST(NetworkIdentity, ComponentIndicesFollowComponentsAddedAndRemovedAfterSpawn) {
  engine::ManualClock clock;
  engine::Scene scene{clock};
  testkit::BuildBoatWorld(scene);
  MemoryTransport transport(MemoryHub::Create());
  NetworkServer server(scene, transport);
  ASSERT_TRUE(server.Start());
  NetworkIdentity* ship = server.Instantiate("Boat", {});
  ASSERT_NE(ship, nullptr);

  auto* lantern = ship->gameObject().AddComponent<Lantern>();
  EXPECT_EQ(ship->BehaviourAt(1), lantern);
  EXPECT_EQ(lantern->ComponentIndex(), 1);

  engine::Destroy(ship->GetComponent<testkit::Boat>());
  scene.Step(1.0 / 60);
  EXPECT_EQ(ship->BehaviourAt(0), lantern);
  EXPECT_EQ(ship->BehaviourAt(1), nullptr);
  // The deltas walk the object's networked components; a removed one must
  // not be among them.
  lantern->lit = true;
  server.Flush();
  EXPECT_EQ(lantern->DirtyMask(), 0u);
}

}  // namespace
}  // namespace net
