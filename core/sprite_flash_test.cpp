/*
 * Plays flashes of different lengths frame by frame and checks the opacity after a given number of
 * frames, or that the object is gone. MakeFlash builds the object and hands back Refs to it and
 * its sprite. The frame length is a power of two, which keeps the sums exact enough to name the
 * very frame of the peak and of the end.
 */
#include "core/sprite_flash.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/renderers.h"
#include "testing/world.h"

namespace game {
namespace {

// Frames of 1/64 s add up without rounding.
constexpr double kExactFrame = 1.0 / 64;

// Refs rather than pointers, since the object destroys itself and the tests then see an empty Ref.
struct Flash {
  engine::Ref<engine::GameObject> object;
  engine::Ref<engine::SpriteRenderer> sprite;
};

Flash MakeFlash(testkit::World& world, float duration, bool withSprite = true) {
  Flash made;
  world.Load([&](engine::Scene& s) {
    made.object = s.CreateObject("Parlama");
    if (withSprite) {
      made.sprite = made.object->AddComponent<engine::SpriteRenderer>();
      made.sprite->color = {1, 0.5f, 0.25f, 1};
    }
    // The duration must be set before the first step, because Start derives the fade speed from
    // it.
    made.object->AddComponent<SpriteParlat>()->duration = duration;
  });
  return made;
}

TEST(SpriteParlat, FadesInToHalfOpacityThenOutAndRemovesItself) {
  struct Case {
    const char* what;
    float duration;
    int frames;
    float alpha;  // below 0: the object is gone
  };
  // At 0.5 s a frame changes alpha by (1/64) / 0.25 = 0.0625, so 8 frames reach 0.5 and 16 come
  // back to 0. At 1 s the step is half as large and both take twice as many frames.
  const Case cases[] = {
      {"the first frame already rises", 0.5f, 1, 0.0625f},
      {"rising", 0.5f, 4, 0.25f},
      {"the peak at 0.125 s is half opacity", 0.5f, 8, 0.5f},
      {"falling", 0.5f, 12, 0.25f},
      {"one frame before the end", 0.5f, 15, 0.0625f},
      {"gone after 0.25 s", 0.5f, 16, -1},
      {"a one-second flash peaks at 0.25 s", 1, 16, 0.5f},
      {"a one-second flash is gone after 0.5 s", 1, 32, -1},
  };
  for (const Case& c : cases) {
    testkit::World world;
    Flash flash = MakeFlash(world, c.duration);
    world.StepFrames(c.frames, kExactFrame);
    if (c.alpha < 0) {
      EXPECT_FALSE(flash.object) << c.what;
      continue;
    }
    ASSERT_TRUE(flash.object) << c.what;
    EXPECT_FLOAT_EQ(flash.sprite->color.a, c.alpha) << c.what;
    // The alpha is left out here: only the tint must be unchanged.
    EXPECT_EQ((engine::Color{flash.sprite->color.r, flash.sprite->color.g, flash.sprite->color.b}),
              (engine::Color{1, 0.5f, 0.25f}))
        << c.what;
    EXPECT_EQ(flash.object->transform().localEulerX(), 40);
    EXPECT_EQ(flash.object->transform().eulerZ(), 45);
  }
}

TEST(SpriteParlat, WithoutASpriteItsObjectGoesAtOnce) {
  testkit::World world;
  Flash flash = MakeFlash(world, 0.5f, false);
  world.Step(kExactFrame);
  EXPECT_FALSE(flash.object);
}

}  // namespace
}  // namespace game
