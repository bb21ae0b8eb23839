/*
 * Checks how synchronised fields travel from one component to another. Changes are made on a
 * source Ship, written as a delta or as full state, and read into a target Ship whose handlers
 * note each call in a list of strings. Comparing that list with the expected one shows which
 * handlers ran, in which order and what they saw. Both ships start with the same initial values,
 * and neither is a server and client at once, so handlers run on reading and not on writing.
 */
#include "net/sync_var.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/scene.h"
#include "net/network_identity.h"

namespace net {
namespace {

using Bytes = std::vector<uint8_t>;

// A networked component with a few fields at the bits a ship uses, each
// handler noting what it saw.
class Ship : public NetworkBehaviour {
 public:
  std::string_view WireClass() const override { return "Ship"; }

  SyncVar<uint8_t> model{this, 2, 255, &Ship::OnModel};
  SyncVar<int32_t> maxHealth{this, 5, 1};
  SyncVar<float> speed{this, 9, 0.0f};
  SyncVar<int32_t> health{this, 10, 1, &Ship::OnHealth};
  SyncVar<std::string> name{this, 12, "", &Ship::OnName};
  SyncVar<engine::Vector3> destination{this, 13, {}, &Ship::OnDestination};
  SyncVar<bool> assisted{this, 18, false, &Ship::OnAssisted};

  std::vector<std::string> seen;

 private:
  // Notes health as well, a field with a higher bit, to show that it still has its old value when
  // this handler runs.
  void OnModel(uint8_t before, uint8_t after) {
    seen.push_back("model " + std::to_string(before) + ">" + std::to_string(after) + " health " +
                   std::to_string(health.get()));
  }
  // Notes maxHealth, whose bit is lower, to show that it has already been read.
  void OnHealth(int32_t before, int32_t after) {
    seen.push_back("health " + std::to_string(before) + ">" + std::to_string(after) + " of " +
                   std::to_string(maxHealth.get()));
  }
  void OnName(const std::string& before, const std::string& after) { seen.push_back("name " + before + ">" + after); }
  void OnDestination(engine::Vector3, engine::Vector3 after) { seen.push_back("destination " + std::to_string(after.x)); }
  void OnAssisted(bool, bool after) { seen.push_back(after ? "assisted" : "sailing"); }
};

class SyncVarTest : public ::testing::Test {
 protected:
  // Clearing the mask makes the next delta carry only its own change, but the source keeps its
  // values, so later changes build on earlier ones.
  Bytes Delta(const std::function<void(Ship&)>& change) {
    change(source);
    NetworkWriter writer;
    source.WriteDelta(writer);
    source.ClearDirty();
    return {writer.Data().begin(), writer.Data().end()};
  }
  // True only if the delta was accepted and read to its last byte, so left-over bytes fail too.
  bool Apply(const Bytes& delta) {
    NetworkReader reader(delta);
    return target.ReadDelta(reader, {}) && reader.AtEnd();
  }

  engine::ManualClock clock;
  engine::Scene scene{clock};
  // The scene must be declared above the ships, because members are initialised in that order and
  // both are created in it.
  Ship& source = *scene.CreateObject("source")->AddComponent<Ship>();
  Ship& target = *scene.CreateObject("target")->AddComponent<Ship>();
};

TEST_F(SyncVarTest, DeltaCarriesTheMaskThenOnlyTheDirtyValues) {
  struct Case {
    const char* name;
    std::function<void(Ship&)> change;
    Bytes bytes;
  };
  // For health alone the mask is 1 << 10, or 1024, written as f4 10: 240 + 3 * 256 + 16. The value
  // 100 follows in zigzag form as 200, which is c8.
  const Case cases[] = {
      {"health alone", [](Ship& s) { s.health = 100; }, {0xf4, 0x10, 0xc8}},
      {"bit 18 alone", [](Ship& s) { s.assisted = true; }, {0xfa, 0x00, 0x00, 0x04, 0x01}},
      {"nothing changed", [](Ship& s) { s.health = s.health.get(); }, {0x00}},
      {"two fields in bit order", [](Ship& s) { s.name = "a", s.model = 3; },
       {0xf9, 0x07, 0x14, 0x03, 0x02, 0x00, 0x61}},
  };
  for (const auto& c : cases) EXPECT_EQ(Delta(c.change), c.bytes) << c.name;
}

TEST_F(SyncVarTest, HandlersRunInBitOrderSeeingLowerBitsNewAndHigherBitsOld) {
  // This earlier write leaves its bit set, yet the delta holds just the latest value, so the
  // target goes from 1 to 40 and never sees 50.
  source.health = 50;
  ASSERT_TRUE(Apply(Delta([](Ship& s) { s.maxHealth = 80, s.health = 40, s.model = 7; })));
  EXPECT_EQ(target.seen, (std::vector<std::string>{"model 255>7 health 1", "health 1>40 of 80"}));
  EXPECT_EQ(target.maxHealth.get(), 80);
}

TEST_F(SyncVarTest, HandlerRunsOnlyForAChangedValue) {
  ASSERT_TRUE(Apply(Delta([](Ship& s) { s.name = "Bora"; })));
  struct Case {
    const char* name;
    std::function<void(Ship&)> change;
    std::vector<std::string> seen;
  };
  // The cases share both ships and run in order: the second expects "Bora" as the old name because
  // of the delta applied before the table.
  const Case cases[] = {
      {"same name again", [](Ship& s) { s.name = "Bora"; }, {}},
      {"other name", [](Ship& s) { s.name = "Deniz"; }, {"name Bora>Deniz"}},
      {"a vector that differs in one part", [](Ship& s) { s.destination = {2, 0, 0}; }, {"destination 2.000000"}},
      {"a field without a handler", [](Ship& s) { s.speed = 4.5f; }, {}},
  };
  for (const auto& c : cases) {
    target.seen.clear();
    ASSERT_TRUE(Apply(Delta(c.change))) << c.name;
    EXPECT_EQ(target.seen, c.seen) << c.name;
  }
}

TEST_F(SyncVarTest, FullStateRunsHandlersOnlyForValuesOtherThanTheInitialOnes) {
  NetworkWriter initial;
  // Nothing is dirty here, yet the state can be read in full; each value equals the target's own,
  // so no handler runs.
  source.WriteFullState(initial);
  NetworkReader reader(initial.Data());
  ASSERT_TRUE(target.ReadFullState(reader, {}));
  EXPECT_TRUE(target.seen.empty());

  source.name = "Bora";
  source.model = 0;
  NetworkWriter named;
  source.WriteFullState(named);
  NetworkReader again(named.Data());
  ASSERT_TRUE(target.ReadFullState(again, {}));
  EXPECT_EQ(target.seen, (std::vector<std::string>{"model 255>0 health 1", "name >Bora"}));
}

TEST_F(SyncVarTest, ACutBlockKeepsWhatWasReadBeforeTheFault) {
  Bytes delta = Delta([](Ship& s) { s.model = 4, s.health = 9, s.name = "Bora"; });
  // The name has the highest of the three bits and is written last, so the cut falls inside it.
  // Model and health are applied by then and their handlers have run, which gives the two notes.
  delta.resize(delta.size() - 2);
  EXPECT_FALSE(Apply(delta));
  EXPECT_EQ(target.model.get(), 4);
  EXPECT_EQ(target.health.get(), 9);
  EXPECT_EQ(target.name.get(), "");
  EXPECT_EQ(target.seen.size(), 2u);
}

TEST_F(SyncVarTest, MaskWithABitOfNoFieldIsRefused) {
  // The mask 1 asks for bit 0, while the lowest bit of a Ship field is 2.
  EXPECT_FALSE(Apply({0x01, 0x01}));
  EXPECT_TRUE(target.seen.empty());
}

TEST_F(SyncVarTest, WriteAccessorMarksOnlyRealChangesAndRunsNoHandlerOnAClient) {
  // Health starts at 1, so Set returns before it marks anything.
  target.health = 1;
  EXPECT_EQ(target.DirtyMask(), 0u);
  target.health = 7;
  target.model = 9;
  EXPECT_EQ(target.DirtyMask(), (1u << 10) | (1u << 2));
  EXPECT_TRUE(target.seen.empty());
}

}  // namespace
}  // namespace net
