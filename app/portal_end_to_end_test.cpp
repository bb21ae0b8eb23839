// A ship sunk by another player revives, repairs and sails through a portal
// to the next map, the client and the stand-in as processes on loopback.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

TEST_F(EndToEndTest, ASunkShipRevivesRepairsAndSailsThroughAPortalToTheNextMap) {
  const auto [captain, mate] = TwoPlayers({"captain", "sea salt"}, {"mate", "sea dog"},
                                          {"--map", "3", "--health", "2000", "--speed", "150"});
  ASSERT_FALSE(HasFailure());

  SinkReviveAndRepair(*captain, *mate);
  ASSERT_FALSE(HasFailure());

  // Sailing ends the repair, and the hit is long past the server's 10 s
  // battle window by the time the ship reaches the zone.
  ASSERT_TRUE(ThroughTheTopPortalOfMap3(*captain, {13500, 1500}));
  // Beside map 7's zone that leads back, under the new map's label.
  EXPECT_TRUE(LookFor(*captain, "HaritaAdi", "text HaritaAdi: (4 / 1)"));
  EXPECT_TRUE(CameraOn(*captain, {13400, 6105})) << "the camera came along";

  QuitAll();
}

}  // namespace
}  // namespace app
