/*
 * Checks the tag table directly, then the cap itself through CannonFire's
 * HasarVerirkenNegatifOlmasin on objects in a scene. FakeController stands for any NPC kind, since
 * the lookup needs just a wire class name and a health value. A real player ship covers the branch
 * that reads Player.
 */
#include "sailing/damage_cap.h"

#include "sailing/combat_test_world.h"

namespace game {
namespace {

// A stand-in for an NPC controller: networked under its class name, and
// telling its health.
class FakeController : public net::NetworkBehaviour, public ControllerHealth {
 public:
  explicit FakeController(std::string_view wireClass) : wireClass_(wireClass) {}
  std::string_view WireClass() const override { return wireClass_; }
  int32_t CurrentCan() const override { return can; }
  int32_t can = 0;

 private:
  // This view does not own its characters, so the name passed in has to outlive the controller;
  // the cases here use string literals.
  std::string_view wireClass_;
};

TEST(DamageCapTest, EveryKindReadsItsOwnController) {
  EXPECT_EQ(HealthControllerOf("npcgemi"), "BotKontrol");
  EXPECT_EQ(HealthControllerOf("filoadasi"), "FiloKuleSaldiri");
  EXPECT_EQ(HealthControllerOf("skulladmiralgemi"), "SkullAdmiralKontrol");
  EXPECT_EQ(HealthControllerOf("oyuncunick"), "Player");
  EXPECT_EQ(HealthControllerOf("ozeleventnpc"), "") << "selectable, but not among the capped kinds";
  EXPECT_EQ(HealthControllerOf("NPCGEMI"), "") << "tags are compared exactly";
}

class DamageCapSceneTest : public CombatTest {};

TEST_F(DamageCapSceneTest, TheDamageNeverExceedsWhatTheTargetHasLeft) {
  struct Case {
    const char* what;
    std::string_view tag;
    std::string_view controller;
    int32_t can;
    int32_t hasar;
    int32_t capped;
  };
  // The "monster" case carries a BotKontrol while its tag asks for YaratikKontrol, so its health
  // of 300 is never read and 500 stays. The equal case, 500 against 500, pins the boundary.
  const Case cases[] = {
      {"a bot with less left", "npcgemi", "BotKontrol", 300, 500, 300},
      {"a bot with more left", "npcgemi", "BotKontrol", 800, 500, 500},
      {"a bot with exactly that left", "npcgemi", "BotKontrol", 500, 500, 500},
      {"a tower", "filoadasi", "FiloKuleSaldiri", 10, 500, 10},
      {"a kind read from another controller", "monster", "BotKontrol", 300, 500, 500},
      {"an unknown kind", "zemin", "BotKontrol", 300, 500, 500},
  };
  Meet();
  const CannonFire& cap = cannon();
  for (const Case& c : cases) {
    engine::GameObject* target = game_.scene().CreateObject("Target");
    target->SetTag(std::string(c.tag));
    target->AddComponent<FakeController>(c.controller)->can = c.can;
    EXPECT_EQ(cap.HasarVerirkenNegatifOlmasin(target, c.hasar), c.capped) << c.what;
  }
  // Health is set on the server's ship, and one frame brings it to the copy that is then passed as
  // the target.
  game_.OnServer(*other)->Can.Set(120);
  game_.RunFrames(1);
  EXPECT_EQ(cap.HasarVerirkenNegatifOlmasin(&other->gameObject(), 500), 120) << "a player ship";
  EXPECT_EQ(cap.HasarVerirkenNegatifOlmasin(nullptr, 500), 500) << "no target";
}

}  // namespace
}  // namespace game
