/*
 * Covers effect data: the playing state of a particle system over time, parameters of a shared
 * material, and the lookup of an override by type. Only the particle test advances the world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/effects.h"
#include "engine/material.h"
#include "engine/renderers.h"
#include "engine/scene.h"
#include "testing/world.h"

namespace engine {
namespace {

TEST(ParticleSystem, PlaysOnActivationAndAOneOffRunEndsInGameTime) {
  testkit::World world;
  GameObject* o = world.scene().CreateObject("splash");
  // Inactive while it is set up, because OnEnable reads playOnAwake and the run should start only
  // when its settings are in place.
  o->SetActive(false);
  auto* splash = o->AddComponent<ParticleSystem>();
  splash->main.loop = false;
  splash->main.duration = 1;
  splash->main.startLifetime = 0.5f;
  o->SetActive(true);
  EXPECT_TRUE(splash->isPlaying());
  world.time().SetTimeScale(2);
  // At scale 2, 0.7 real seconds make 1.4 s, short of duration plus lifetime (1 + 0.5); the
  // further 0.1 brings it to 1.6 and ends the run.
  world.RunFor(0.7);
  EXPECT_TRUE(splash->isPlaying());
  world.RunFor(0.1);
  EXPECT_FALSE(splash->isPlaying()) << "1.5 s of game time";

  splash->main.loop = true;
  splash->Play();
  world.RunFor(10);
  EXPECT_TRUE(splash->isPlaying());
  splash->Stop();
  EXPECT_FALSE(splash->isPlaying());
}

TEST(Material, NamedParametersAreSharedByWhoeverHoldsTheMaterial) {
  testkit::World world;
  auto fog = std::make_shared<Material>("Fog");
  auto* a = world.scene().CreateObject("fog")->AddComponent<SpriteRenderer>();
  a->material = fog;
  EXPECT_EQ(fog->GetVector("_CenterPosition"), (Vector4{})) << "never set reads as zero";
  EXPECT_EQ(fog->GetColor("_Tint"), (Color{0, 0, 0, 0}));
  // The reads above must not have created the property.
  EXPECT_FALSE(fog->HasProperty("_CenterPosition"));
  fog->SetVector("_CenterPosition", {1200, 800, 0, 0});
  fog->SetFloat("_Density", 0.4f);
  EXPECT_EQ(a->material->GetVector("_CenterPosition"), (Vector4{1200, 800, 0, 0}));
  EXPECT_FLOAT_EQ(a->material->GetFloat("_Density"), 0.4f);
  EXPECT_TRUE(fog->HasProperty("_Density"));
}

TEST(Volume, TheFirstVignetteOfTheProfile) {
  VolumeProfile profile;
  EXPECT_EQ(profile.TryGet<Vignette>(), nullptr);
  // A plain override comes first, so the lookup has to skip an entry of another type before it
  // reaches the vignette.
  profile.Add<VolumeComponent>();
  Vignette* first = profile.Add<Vignette>();
  profile.Add<Vignette>();
  EXPECT_EQ(profile.TryGet<Vignette>(), first);
}

}  // namespace
}  // namespace engine
