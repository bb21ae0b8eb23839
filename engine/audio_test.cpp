/*
 * Plays sources in a test world and moves its time forward to see when they fall silent. It also
 * covers refused playback and the volume limits.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "testing/world.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioSource* Source(AudioClip clip, bool playOnAwake) {
    GameObject* o = world.scene().CreateObject("sound");
    // The object stays inactive while the source is set up, because OnEnable reads clip and
    // playOnAwake when it becomes active.
    o->SetActive(false);
    auto* source = o->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->playOnAwake = playOnAwake;
    o->SetActive(true);
    return source;
  }
  testkit::World world;
};

TEST_F(AudioTest, AClipPlaysForItsLengthInRealTime) {
  AudioSource* shot = Source({"cannon", 0.5f}, true);
  EXPECT_TRUE(shot->isPlaying()) << "plays as its object becomes active";
  world.time().SetTimeScale(0);
  // 0.45 seconds is just short of the clip's 0.5, and the next 0.1 passes it while the game's time
  // scale is 0.
  world.RunFor(0.45);
  EXPECT_TRUE(shot->isPlaying());
  world.RunFor(0.1);
  EXPECT_FALSE(shot->isPlaying()) << "a paused game does not hold the sound";
}

TEST_F(AudioTest, ALoopPlaysUntilStopped) {
  AudioSource* sea = Source({"waves", 2}, false);
  sea->loop = true;
  EXPECT_FALSE(sea->isPlaying());
  sea->Play();
  // Three full rounds of 2 seconds and part of a fourth.
  world.RunFor(7.3);
  EXPECT_TRUE(sea->isPlaying());
  sea->Stop();
  EXPECT_FALSE(sea->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndLeaveTheClipAlone) {
  AudioSource* chest = Source({"ambient", 0}, false);
  chest->PlayOneShot({"open", 1}, 0.5f);
  world.RunFor(0.5);
  chest->PlayOneShot({"open", 1});
  // At 1.2 seconds the first shot has ended at 1.0, while the second, started at 0.5, lasts until
  // 1.5.
  world.RunFor(0.7);
  EXPECT_TRUE(chest->isPlaying()) << "the second is still sounding";
  world.RunFor(0.4);
  EXPECT_FALSE(chest->isPlaying());
  EXPECT_EQ(chest->clip.name, "ambient");
  ASSERT_EQ(chest->oneShotsPlayed().size(), 2u);
  EXPECT_FLOAT_EQ(chest->oneShotsPlayed()[0].volumeScale, 0.5f);
}

TEST_F(AudioTest, ADisabledOrHiddenSourceIsSilent) {
  LogCapture log;
  AudioSource* s = Source({"bell", 3}, true);
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->isPlaying()) << "hiding the object stops the sound";
  s->Play();
  s->gameObject().SetActive(true);
  s->SetEnabled(false);
  s->PlayOneShot({"ping", 1});
  EXPECT_FALSE(s->isPlaying());
  // One line for Play on the hidden object and one for PlayOneShot on the disabled source.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(AudioTest, VolumesStayBetweenZeroAndOne) {
  AudioSource* s = Source({"bell", 3}, false);
  s->SetVolume(1.7f);
  EXPECT_FLOAT_EQ(s->volume(), 1);
  AudioListener::SetVolume(-0.2f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
  AudioListener::SetVolume(0.8f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);
  // The listener's volume is shared by the whole program, so it is put back for later tests.
  AudioListener::SetVolume(1);
}

}  // namespace
}  // namespace engine
