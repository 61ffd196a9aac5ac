// Audio sources on the manual clock: what isPlaying and the position say through delays, pauses,
// loops, the end of a clip, time scale 0 and deactivation; sources out of templates; the listener.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"
#include "tools/content/writers/BundleWriter.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::LogChannel;
using engine::Ref;
using engine::SceneObject;

// Gives each test a one-second clip on an enabled source that starts only when told to. Time moves
// only through Quarters, so positions can be worked out by counting frames.
class AudioSourceTest : public ::testing::Test {
 protected:
  // Quarter seconds: float sums of them are exact.
  static constexpr float kQuarter = 0.25f;

  void SetUp() override {
    object = SceneObject::Create("Speaker");
    source = object->AddComponent<AudioSource>();
    // On by default, and it would start the source whenever it is enabled;
    // DisabledOrInactiveSourcesRefuseAndDeactivationStops relies on it being off.
    source->playOnAwake = false;
    source->clip = Ref<AudioClip>(std::make_shared<AudioClip>("Jump", 1.0f));
  }
  // Each frame lasts 0.25 s, so four of them play the fixture's clip to its end.
  void Quarters(int frames) { world.Step(frames, kQuarter); }

  // Declared before the references so that it is built first and destroyed last; members go in
  // reverse order.
  vostre::test::TestWorld world;
  Ref<SceneObject> object;
  Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthThenStops) {
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Quarters(2);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  // Four quarters reach the clip's length exactly. That already counts as ended, and the position
  // returns to 0.
  Quarters(2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, ADelayCountsAsPlayingAndPushesTheEndBack) {
  source->clip = Ref<AudioClip>(std::make_shared<AudioClip>("Tick", kQuarter));
  source->PlayDelayed(0.5f);
  // Checks at 0, 0.25 and 0.5 s. At 0.5 s the delay has just run out, so the source plays from
  // position 0; the last step reaches 0.75 s, which is delay plus clip length.
  for (int quarter = 0; quarter <= 2; ++quarter) {
    EXPECT_TRUE(source->isPlaying()) << quarter;
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << quarter;
    Quarters(1);
  }
  EXPECT_FALSE(source->isPlaying());
}

// With no length the end falls together with the start, so the source counts as playing only while
// a delay is still running.
TEST_F(AudioSourceTest, AClipOfNoLengthPlaysOnlyDuringItsDelay) {
  source->clip = Ref<AudioClip>(std::make_shared<AudioClip>("Silence", 0.0f));
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  source->PlayDelayed(kQuarter);
  EXPECT_TRUE(source->isPlaying());
  Quarters(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndWhatIsLeftOfTheDelay) {
  source->PlayDelayed(kQuarter);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // A whole second passes while paused. If the delay kept running, the source would already be at
  // its end on UnPause.
  Quarters(4);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Quarters(1);  // the rest of the delay
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  Quarters(2);
  source->Pause();
  // The position can still be read while paused. The eight quarters that follow must not move it,
  // so one more frame after UnPause gives 0.75.
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  Quarters(8);
  source->UnPause();
  Quarters(1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.75f);
  Quarters(1);
  EXPECT_FALSE(source->isPlaying());
}

// Three states in which there is nothing to resume: never played, paused while stopped, and paused
// after the clip had run out. UnPause must not start playback in any of them.
TEST_F(AudioSourceTest, UnpauseWithoutPauseAndPauseWhenStoppedDoNothing) {
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
  source->Pause();
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  Quarters(4);
  source->Pause();  // the clip had ended: nothing to resume
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysOnAndWraps) {
  source->loop = true;
  source->Play();
  // Nine quarters are 2.25 s, two full rounds of the one-second clip and 0.25 s into the third.
  Quarters(9);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MutedSourcesStillPlayAndTimeScaleZeroDoesNotHoldThem) {
  source->mute = true;
  // Playback follows the unscaled frame time, so sound goes on while scaled game time stands
  // still: three frames still give 0.75.
  engine::Time::SetTimeScale(0);
  source->Play();
  Quarters(3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.75f);
  Quarters(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
  source->clip = {};
  // Without a clip even the delay does not count as playing, unlike with a clip of zero length.
  source->PlayDelayed(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, DisabledOrInactiveSourcesRefuseAndDeactivationStops) {
  source->Play();
  // Deactivation stops the source rather than pausing it, so activating the object again does not
  // resume the clip.
  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  object->SetActive(true);
  EXPECT_FALSE(source->isPlaying());  // play on awake is off
  // Here the object is active and only the component is off; Play is then refused with a warning
  // instead of being remembered for later.
  source->SetEnabled(false);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(world.log->Contains(LogChannel::Warning, "an audio source that is disabled or inactive cannot play"));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceIsEnabled) {
  source->playOnAwake = true;
  // The source was already enabled when it was added, so it has to go off and on again to pass
  // through enabling with the flag set.
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
}

// Loads a clip and a speaker from one bundle and checks that the source's fields, including the
// clip reference, arrive from JSON.
TEST(AudioSourceTemplate, TemplatesCarryTheSourcesFieldsAndClip) {
  vostre::test::TestWorld world;
  engine::BundleWriter writer("sounds");
  writer.AddAsset("Jump", engine::AssetKind::Audio, R"({"length": 0.5})");
  writer.AddAsset("Assets/Prefabs/Speaker.prefab", engine::AssetKind::Template, R"({"name": "Speaker", "components": [
      {"type": "engine.AudioSource", "fields": {"clip": {"asset": "Jump"}, "volume": 0.5, "loop": true, "mute": true}},
      {"type": "engine.AudioListener"}]})");
  auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
  Ref<SceneObject> copy = engine::Instantiate(bundle->LoadAsset<engine::ObjectTemplate>("Assets/Prefabs/Speaker.prefab"));
  ASSERT_TRUE(copy);
  Ref<AudioSource> source = copy->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  ASSERT_TRUE(source->clip);
  EXPECT_EQ(source->clip->GetName(), "Jump");
  EXPECT_FLOAT_EQ(source->clip->Length(), 0.5f);
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  EXPECT_TRUE(source->loop);
  EXPECT_TRUE(source->mute);
  // Playing right after Instantiate also shows that the clip was set before the source was
  // enabled; without a clip nothing would have started.
  EXPECT_TRUE(source->isPlaying());  // play on awake, by default
  EXPECT_EQ(engine::AudioListener::Current(), copy->GetComponent<engine::AudioListener>().Get());
}

// The listener enabled first stays current. A second one only causes a warning, and takes over
// once the first is disabled.
TEST(AudioListenerTest, OneListenerIsHeardAndASecondIsReported) {
  vostre::test::TestWorld world;
  auto first = SceneObject::Create("Main Camera")->AddComponent<engine::AudioListener>();
  EXPECT_EQ(engine::AudioListener::Current(), first.Get());
  auto second = SceneObject::Create("Other Camera")->AddComponent<engine::AudioListener>();
  EXPECT_EQ(engine::AudioListener::Current(), first.Get());
  EXPECT_EQ(world.log->Texts(LogChannel::Warning),
            std::vector<std::string>{"there are 2 audio listeners enabled; only the first one enabled is heard"});
  first->SetEnabled(false);
  EXPECT_EQ(engine::AudioListener::Current(), second.Get());
  // Deactivating the object takes its listener out just as disabling the component does, and with
  // none left Current is null.
  second->sceneObject()->SetActive(false);
  EXPECT_EQ(engine::AudioListener::Current(), nullptr);

  // The volume is clamped to the range 0 to 1, so 2 becomes 1 and -1 becomes 0. It can be set
  // while no listener is current.
  engine::AudioListener::SetVolume(2);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  engine::AudioListener::SetVolume(-1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
}

}  // namespace
