/*
 * Checks three behaviours in the shared test world: the colour a fog stage gives the vignette, the
 * sound toggled by a click on "Anit", and the removal of a catch trigger. The fog and click cases
 * call the code directly and read the engine objects it changed. The catch cases lay two colliders
 * over one another and run frames, so that the removal comes from the running game and not from a
 * call made by the test.
 */
#include "events/fog_stages.h"

#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/effects.h"
#include "engine/scene.h"
#include "events/timed_events_test_world.h"
#include "settings/options_screen.h"

namespace game {
namespace {

class FogStagesTest : public TimedEventsTest {
 protected:
  // Looked up anew on each call, so the tests read what the profile holds at that moment and keep
  // no pointer across a stage.
  engine::Vignette* Vignette() {
    auto* volume = gm().GetComponent<OptionsScreen>()->postProcressObje->GetComponent<engine::Volume>();
    return volume->profile->TryGet<engine::Vignette>();
  }
};

TEST_F(FogStagesTest, EachStageTintsTheVignetteAndTheLastOneCalledStays) {
  struct Case {
    void (*stage)(GameManager&);
    int r, g, b;
  };
  // The stages run out of order (3, 1, 5, 2, 4), so a result that depended on the stage before
  // would show up here.
  const Case cases[] = {{SisinRenginiDegistirAsama3, 0, 75, 233}, {SisinRenginiDegistirAsama1, 0, 28, 87},
                        {SisinRenginiDegistirAsama5, 59, 59, 59}, {SisinRenginiDegistirAsama2, 7, 63, 180},
                        {SisinRenginiDegistirAsama4, 41, 60, 98}};
  // Taken before the first stage, so the comparison after the loop covers all five calls.
  const float intensity = Vignette()->intensity;
  for (const Case& c : cases) {
    c.stage(gm());
    // Channels are given from 0 to 255 and compared as fractions: 59 becomes about 0.231. Alpha is
    // 1 in each case.
    const engine::Color expected{static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
                                 static_cast<float>(c.b) / 255.0f, 1};
    EXPECT_EQ(Vignette()->color, expected) << c.r << "," << c.g << "," << c.b;
  }
  EXPECT_EQ(Vignette()->intensity, intensity) << "only the colour changes";
}

TEST_F(FogStagesTest, WithoutAVignetteAStageChangesNothing) {
  auto* volume = gm().GetComponent<OptionsScreen>()->postProcressObje->GetComponent<engine::Volume>();
  // An empty profile has no vignette to find, and the stage must not add one. The later call
  // without a profile has no expectation of its own: it passes by returning.
  volume->profile = std::make_shared<engine::VolumeProfile>();
  SisinRenginiDegistirAsama2(gm());
  EXPECT_EQ(volume->profile->TryGet<engine::Vignette>(), nullptr);
  volume->profile.reset();
  SisinRenginiDegistirAsama2(gm());
}

TEST_F(FogStagesTest, TheMonumentsClickPlaysOrStopsItsSound) {
  engine::GameObject* monument = game_.world().scene().Find("Anit");
  ASSERT_TRUE(monument);
  auto* click = monument->GetComponent<AnitaTiklandi>();
  auto* sound = monument->GetComponent<engine::AudioSource>();
  click->GemiSecildi();
  EXPECT_TRUE(sound->isPlaying());
  click->GemiSecildi();
  EXPECT_FALSE(sound->isPlaying());
  // The second click left the sound stopped, so a third would normally start it again. That it
  // stays silent shows the cleared reference was respected.
  click->secimSesi = nullptr;
  click->GemiSecildi();
  EXPECT_FALSE(sound->isPlaying()) << "no source, nothing to do";
}

class CatchTriggerTest : public TimedEventsTest {
 protected:
  // A catch trigger at a point of the sea, and an object tagged as a ship's
  // that enters it as a child of `parent`.
  engine::GameObject& Trigger(uint8_t purpose) {
    engine::GameObject* trigger = game_.world().scene().CreateObject("Yakala");
    trigger->transform().SetPosition({5000, 5000, 0});
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {50, 50, 1};
    trigger->AddComponent<OyuncuYakala>()->hangiAmaclaYakalanacak = purpose;
    return *trigger;
  }
  engine::GameObject* Enter(engine::GameObject* parent, std::string_view tag) {
    engine::GameObject* child = game_.world().scene().CreateObject("Govde");
    child->SetTag(std::string(tag));
    child->AddComponent<engine::BoxCollider>()->size = {10, 10, 1};
    if (parent) child->transform().SetParent(&parent->transform());
    child->transform().SetPosition({5000, 5000, 0});
    return child;
  }
};

// The three cases that keep the trigger each differ from the first in one condition: the purpose,
// the parent or the tag.
TEST_F(CatchTriggerTest, OnlyAChildOfTheLocalShipTaggedAsAShipCatchesPurposeTwo) {
  struct Case {
    const char* name;
    uint8_t purpose;
    bool childOfLocalShip;
    const char* tag;
    bool removed;
  };
  engine::GameObject* other = game_.world().scene().CreateObject("BaskaGemi");
  const Case cases[] = {
      {"the local ship, purpose 2", 2, true, "oyuncunick", true},
      {"the local ship, purpose 1", 1, true, "oyuncunick", false},
      {"another ship", 2, false, "oyuncunick", false},
      {"no ship tag", 2, true, "zemin", false},
  };
  for (const Case& c : cases) {
    // The reference tests false once the object is destroyed, which a plain pointer could not
    // tell.
    engine::Ref<engine::GameObject> trigger(&Trigger(c.purpose));
    engine::GameObject* entering = Enter(c.childOfLocalShip ? &ship->gameObject() : other, c.tag);
    game_.RunFrames(2);
    EXPECT_EQ(!trigger, c.removed) << c.name;
    // The cases share one spot, so a trigger or body left behind would meet the next case's
    // objects. The extra frame after the destruction lets it take effect.
    if (trigger) engine::Destroy(trigger.get());
    engine::Destroy(entering);
    game_.RunFrames(1);
  }
}

}  // namespace
}  // namespace game
