// The audio manager on the manual clock: the per-id limiter, the three channels, owners, the stored
// mute switches (also unreadable ones), the table read in pieces, and the plays it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "tests/ui/audio/AudioFixture.h"
#include "ui/audio/AudioPlayerInfo.h"

namespace {

using engine::LogChannel;
using vostre::test::AudioRow;

// The channel is decided by the type text in the row, not by the number of the id; the thousands
// only group them for the reader.
constexpr int32_t kBack = 1001;
constexpr int32_t kBackOther = 1002;
constexpr int32_t kClick = 2001;       // normal channel, 1 s clip
constexpr int32_t kLateClick = 2002;   // normal channel, 0.25 s clip after 0.5 s
constexpr int32_t kNoClip = 2003;      // normal channel, clip missing from the store
constexpr int32_t kHit = 3001;         // multiple channel
constexpr int32_t kHitNoClip = 3002;   // multiple channel, clip missing
constexpr int32_t kBadType = 4001;

// Fields left out take the defaults of AudioRow: volume 1, no loop, no delay. The last type
// differs from "BackMusic" in case alone, which makes it an unknown type. No clip is filed for
// "gone.wav", so its two rows load without trouble and fail only when played.
const std::vector<AudioRow> kRows = {
    {kBack, "bgm.ogg", "BackMusic", 0.5f, true},
    {kBackOther, "bgm2.ogg", "BackMusic", 1, true},
    {kClick, "click.wav", "NormalMusic", 0.75f},
    {kLateClick, "tick.wav", "NormalMusic", 1, false, 0.5f},
    {kNoClip, "gone.wav", "NormalMusic"},
    {kHit, "hit.wav", "MutipleMusic"},
    {kHitNoClip, "gone.wav", "MutipleMusic"},
    {kBadType, "hit.wav", "backmusic"},
};

class AudioManagerTest : public vostre::test::AudioFixture {
 protected:
  // Content must come before Load, since it files the bundle and starts the world that Load then
  // steps. The numbers beside the clips are their lengths in seconds.
  void LoadSample() {
    const std::string table = TableBytes(kRows);
    Content(&table, {{"bgm.ogg", 60}, {"bgm2.ogg", 30}, {"click.wav", 1}, {"tick.wav", 0.25f}, {"hit.wav", 1}});
    ASSERT_TRUE(Load());
  }
};

// The clock is set by hand to absolute times, so each case depends on the accepted plays before
// it.
TEST(AudioPlayerInfoTest, APlayNeedsMoreThanTheSpacingOfRealTimeSinceTheLastAcceptedOne) {
  vostre::test::TestWorld world;
  BrimelFrame::AudioPlayerInfo info(kClick, 5, 0.1f);
  struct Case {
    double at;
    bool accepted;
  };
  // A refused play does not move the reference time: 0.11 is accepted because it is measured from
  // 0, although 0.1 was refused just before. The later times are 0.2 s apart, which makes eight
  // accepted plays, more than the 5 given to the constructor.
  const std::vector<Case> cases = {{0, true}, {0.05, false}, {0.1, false}, {0.11, true},
                                   {0.31, true}, {0.51, true}, {0.71, true}, {0.91, true}, {1.11, true}, {1.31, true}};
  for (const Case& c : cases) {
    world.world.clock().SetRealtimeSinceStartup(c.at);
    EXPECT_EQ(info.CanPlay(), c.accepted) << c.at;
  }
  EXPECT_EQ(info.CurrentCount, 1);  // so MaxCount never refuses
  info.ResetCount();
  EXPECT_EQ(info.CurrentCount, 0);
  // The clock still stands at 1.31, so no time has passed since the reset.
  EXPECT_FALSE(info.CanPlay());  // the reset counts as a play now
}

TEST_F(AudioManagerTest, ANormalIdPlaysOnceAtATimeAndAgainAfterItsItemIsBack) {
  LoadSample();
  ItemRef first = Play(kClick);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->mAudiosouce->isPlaying());
  EXPECT_FLOAT_EQ(first->mAudiosouce->volume, 0.75f);
  EXPECT_EQ(first->mAudiosouce->clip->GetName(), "click");
  EXPECT_EQ(first->mAudioId, kClick);
  EXPECT_EQ(first->sceneObject()->transform()->parent(), Audio().m_audioParent->transform());
  EXPECT_EQ(Audio().m_normalAudios, std::vector<int32_t>{kClick});

  // Long enough for the limiter, as 0.125 s suffices elsewhere. The refusal that follows therefore
  // comes from the id still being listed in m_normalAudios.
  Seconds(0.25f);
  EXPECT_FALSE(Play(kClick));
  Audio().StopAudio(first);
  // Stopping only silences the source. The item stays in use until the next frame, which returns
  // it to the pool, deactivates it, sets its id to -1 and frees the id for another play.
  EXPECT_EQ(InUse(), 1);
  world.Step();
  EXPECT_EQ(InUse(), 0);
  EXPECT_EQ(Free(), 1);
  EXPECT_FALSE(first->sceneObject()->activeSelf());
  EXPECT_EQ(first->mAudioId, -1);
  EXPECT_TRUE(Audio().m_normalAudios.empty());

  Seconds(0.125f);
  ItemRef again = Play(kClick);
  // The pool hands out the same item again. A reference kept after the sound has ended may
  // therefore belong to a later sound.
  EXPECT_EQ(again, first);
}

// Both calls are made before Run waits for either, with no step of the clock between them. This id
// is on the multiple channel, which allows sounds side by side, so the limiter is what refuses the
// second.
TEST_F(AudioManagerTest, TwoPlaysOfAnIdWithinTheSpacingGiveOneItem) {
  LoadSample();
  auto first = Audio().PlayeAudio(kHit);
  auto second = Audio().PlayeAudio(kHit);
  EXPECT_TRUE(Run(first));
  EXPECT_FALSE(Run(second));
}

TEST_F(AudioManagerTest, MutedEffectsAreRefusedBeforeAnItemIsTaken) {
  LoadSample();
  // The first switch is for the background, the second for the effects on both other channels.
  Audio().SetMusicSettingData(false, true);
  EXPECT_FALSE(Play(kClick));
  EXPECT_FALSE(Play(kHit));
  EXPECT_TRUE(Audio().m_normalAudios.empty());
  // Neither free nor in use: the refused plays did not even create an item.
  EXPECT_EQ(Free() + InUse(), 0);

  // Keeps the limiter out of the second round, so that only the switch decides.
  Seconds(0.125f);
  Audio().SetMusicSettingData(false, false);
  EXPECT_TRUE(Play(kClick));
  EXPECT_TRUE(Play(kHit));
}

TEST_F(AudioManagerTest, OwnedSoundsStopOnlyThroughTheirOwner) {
  LoadSample();
  ItemRef owned = Play(kHit, 7);
  // Without this pause the limiter would refuse the second play of the same id.
  Seconds(0.125f);
  ItemRef free = Play(kHit);
  ASSERT_TRUE(owned && free);
  ASSERT_NE(owned, free);

  // Stops only sounds played without an owner, those with the default -1. Owner 7's sound needs
  // the call that names its owner.
  Audio().StopAllAudio();
  EXPECT_TRUE(owned->mAudiosouce->isPlaying());
  EXPECT_FALSE(free->mAudiosouce->isPlaying());
  Audio().StopAudioByBelongToId(7);
  EXPECT_FALSE(owned->mAudiosouce->isPlaying());
  Audio().StopAudioByBelongToId(8);  // no list: nothing

  world.Step();
  EXPECT_EQ(InUse(), 0);
  EXPECT_EQ(Free(), 2);
  // The owner's entry stays in the dictionary with an empty list once its items are back in the
  // pool.
  ASSERT_TRUE(Audio().m_BelongToAudioDic.contains(7));
  EXPECT_TRUE(Audio().m_BelongToAudioDic.at(7).empty());
}

// A paused source is not playing, and an item that is not playing normally goes back on the next
// frame. The pause mark is what holds it in use, and resuming lifts that protection again.
TEST_F(AudioManagerTest, PausedItemsStayOutOfThePoolUntilResumedAndStopped) {
  LoadSample();
  ItemRef hit = Play(kHit);
  Audio().PauseAllAudioBy(kHit);
  EXPECT_TRUE(hit->m_isPause);
  world.Step(2);
  EXPECT_EQ(InUse(), 1);
  Audio().ResumeAllAudioById(kHit);
  EXPECT_TRUE(hit->mAudiosouce->isPlaying());
  Audio().PauseAllAudio();
  Audio().ResumeAllAudio();
  EXPECT_TRUE(hit->mAudiosouce->isPlaying());
  Audio().StopAllAudioBy(kHit);
  world.Step();
  EXPECT_EQ(InUse(), 0);
}

// All background plays share one item outside the pool. Muting leaves it playing silently, so the
// music goes on from where it is when the switch is turned back.
TEST_F(AudioManagerTest, TheBackgroundSourceFollowsItsMuteSwitchAndTakesEveryBackgroundClip) {
  LoadSample();
  ItemRef back = Play(kBack);
  ASSERT_TRUE(back);
  EXPECT_EQ(back, Audio().BackAudioSource());
  EXPECT_EQ(back->sceneObject()->GetName(), "BackMusic");
  EXPECT_TRUE(back->mAudiosouce->loop);
  EXPECT_FLOAT_EQ(back->mAudiosouce->volume, 0.5f);
  EXPECT_FALSE(back->mAudiosouce->mute);

  Audio().SetMusicSettingData(true, false);
  EXPECT_TRUE(back->mAudiosouce->mute);
  EXPECT_TRUE(back->mAudiosouce->isPlaying());
  Audio().SetMusicSettingData(false, false);
  EXPECT_FALSE(back->mAudiosouce->mute);

  // No pause is needed here because the limiter works per id. The second play swaps the clip on
  // the same item instead of starting another.
  ItemRef other = Play(kBackOther);
  EXPECT_EQ(other, back);
  EXPECT_EQ(back->mAudiosouce->clip->GetName(), "bgm2");
  world.Step(3);
  EXPECT_EQ(InUse(), 0);  // never pooled
  Audio().StopAllAudio();
  EXPECT_TRUE(back->mAudiosouce->isPlaying());
  // The background is left out unless the call asks for it with true.
  Audio().StopAllAudio(true);
  EXPECT_FALSE(back->mAudiosouce->isPlaying());
}

TEST_F(AudioManagerTest, AStoredBackgroundMuteMutesTheNextBackgroundPlay) {
  // Written before anything is played, to show that the stored switch is applied when a background
  // play starts and not only when the setting changes.
  engine::PlayerPrefs::SetString("AudioSetting", R"({"BackMusicIsMute": true, "AudioMuscIsMute": false})");
  LoadSample();
  ItemRef back = Play(kBack);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->mAudiosouce->mute);
}

// The delay of 0.5 s and the clip of 0.25 s make 0.75 s in use. An item that counted as idle
// during its delay would be returned to the pool before it made a sound.
TEST_F(AudioManagerTest, ADelayedSoundIsPlayingThroughItsDelay) {
  LoadSample();
  ItemRef late = Play(kLateClick);
  ASSERT_TRUE(late);
  Seconds(0.5f);
  EXPECT_EQ(InUse(), 1);
  EXPECT_TRUE(late->mAudiosouce->isPlaying());
  Seconds(0.25f);
  // One more frame for the manager to notice the end and take the item back.
  world.Step();
  EXPECT_EQ(InUse(), 0);
}

// On the normal channel a missing clip still gives an item, so a non-null result does not mean
// that something is heard. The item goes back on the next frame and takes its id off the list, so
// the id is not blocked.
TEST_F(AudioManagerTest, AClipThatDoesNotLoadStartsASilentItemThatGoesBackNextFrame) {
  LoadSample();
  ItemRef silent = Play(kNoClip);
  ASSERT_TRUE(silent);
  EXPECT_TRUE(Logged(LogChannel::Error, "not found Assets/AudioClips/gone.wav"));
  EXPECT_FALSE(silent->mAudiosouce->isPlaying());
  world.Step();
  EXPECT_EQ(InUse(), 0);
  EXPECT_TRUE(Audio().m_normalAudios.empty());
}

TEST_F(AudioManagerTest, RefusedPlaysAreLoggedAndGiveNull) {
  LoadSample();
  EXPECT_FALSE(PlayMultiple(kClick, 3));
  EXPECT_TRUE(Logged(LogChannel::Warning, "audio type is wrong NormalMusic id=2001 belongToId 3"));
  // Different unknown ids for the two methods, so that each logged line can be traced to its own
  // call.
  EXPECT_FALSE(PlayMultiple(9999));
  EXPECT_FALSE(Play(9998));
  EXPECT_TRUE(Logged(LogChannel::Error, "play audio fail  not found audio 9999"));
  EXPECT_TRUE(Logged(LogChannel::Error, "play audio fail  not found audio 9998"));
  // Unlike a normal play, a multiple play whose clip is missing gives null and leaves no item in
  // use.
  EXPECT_FALSE(PlayMultiple(kHitNoClip));
  EXPECT_TRUE(Logged(LogChannel::Error, "PlayMutipleAudio play audio fail  not found audio 3002 belongToId -1"));
  EXPECT_FALSE(Play(kBadType));
  EXPECT_TRUE(Logged(LogChannel::Error, "can not found audio type backmusic"));
  EXPECT_EQ(InUse(), 0);

  ItemRef hit = PlayMultiple(kHit, 4);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->mBelongToId, 4);
}

TEST_F(AudioManagerTest, UnreadableStoredSettingsFallBackToTheDefaultsAndAreReplaced) {
  struct Case {
    const char* stored;
    bool back;
    bool effects;
    bool unreadable;
  };
  // The first three are unreadable as a whole: broken JSON, a value of the wrong type, and an
  // array in place of an object. A missing key is no error; it takes the default false, while the
  // key that is present still counts.
  const std::vector<Case> cases = {
      {"{not json", false, false, true},
      {R"({"BackMusicIsMute": "yes"})", false, false, true},
      {"[true, false]", false, false, true},
      {R"({"AudioMuscIsMute": true})", false, true, false},
      {R"({"BackMusicIsMute": true, "AudioMuscIsMute": true})", true, true, false},
  };
  for (const Case& c : cases) {
    // The error count below is per case, so earlier messages have to go.
    world.log->Clear();
    engine::PlayerPrefs::SetString("AudioSetting", c.stored);
    const BrimelFrame::AudioSettingInfo info = Audio().GetMusicSettingData();
    EXPECT_EQ(info.BackMusicIsMute, c.back) << c.stored;
    EXPECT_EQ(info.AudioMuscIsMute, c.effects) << c.stored;
    EXPECT_EQ(world.log->Texts(LogChannel::Error).size(), c.unreadable ? 1u : 0u) << c.stored;
    // The bad record is overwritten with the defaults, so the same error does not return at the
    // next read.
    if (c.unreadable) {
      EXPECT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString("AudioSetting")),
                nlohmann::json({{"BackMusicIsMute", false}, {"AudioMuscIsMute", false}}));
    }
  }
  engine::PlayerPrefs::DeleteKey("AudioSetting");
  Audio().GetMusicSettingData();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("AudioSetting"));  // an absent record is stored
}

TEST_F(AudioManagerTest, ALongTableGoesInTwentyOneRowsAtOnceThenOneAFrame) {
  std::vector<AudioRow> rows;
  for (int32_t id = 1; id <= 25; ++id) rows.push_back({id, "hit.wav", "MutipleMusic"});
  const std::string table = TableBytes(rows);
  Content(&table, {{"hit.wav", 1}});
  // Stores the number of rows present when the callback runs, in place of the usual count. The 25
  // at the end thus shows that the callback saw the complete table.
  Audio().LoadAudioConfig([this] { loadOver = static_cast<int32_t>(Audio().m_audioDic.size()); });
  // Stops at the first frame with rows in the dictionary, which must already hold the whole first
  // batch of 21. Rows 22 to 25 then take four frames, and the callback comes in the same frame as
  // the last.
  ASSERT_TRUE(vostre::test::StepUntil(world, [] { return !Audio().m_audioDic.empty(); }));
  EXPECT_EQ(Audio().m_audioDic.size(), 21u);
  EXPECT_EQ(Audio().m_audioPlayeInfoDic.size(), 21u);
  EXPECT_TRUE(Audio().m_audioParent);
  for (size_t more = 22; more <= 25; ++more) {
    EXPECT_EQ(loadOver, 0);
    world.Step();
    EXPECT_EQ(Audio().m_audioDic.size(), more);
  }
  EXPECT_EQ(loadOver, 25);  // after the last row
}

// The asset is there but holds no rows. That is a warning and not a failure, so callers waiting
// for the callback still go on.
TEST_F(AudioManagerTest, ATableWithoutRowsWarnsAndStillFinishes) {
  const std::string table;
  Content(&table, {});
  ASSERT_TRUE(Load());
  EXPECT_TRUE(Logged(LogChannel::Warning, "音乐配置文件中没有找到可用信息"));
}

TEST_F(AudioManagerTest, ATableThatDoesNotParseOrIsMissingIsLoggedAndNeverFinishes) {
  // Cuts inside the first row. Its id, name and type alone need 3 + 9 + 11 = 23 bytes, but only 18
  // are left after the two bytes of tag and length.
  const std::string broken = TableBytes(kRows).substr(0, 20);
  Content(&broken, {});
  // Gives up after 200 frames. The callback is not used to report failure, so a caller learns of
  // it only from the log.
  EXPECT_FALSE(Load());
  EXPECT_TRUE(Logged(LogChannel::Error,
                     "LoadAudioConfig the audio table Assets/Configs/ProtoBytes/SystemFunctionConfigAudioConfig.bytes "
                     "does not parse as SystemFunctionConfigAudioConfigConfigData"));
  EXPECT_TRUE(Audio().m_audioDic.empty());
  EXPECT_FALSE(Play(kClick));
}

TEST_F(AudioManagerTest, AMissingTableIsLoggedAndNeverFinishes) {
  // A null table files neither the asset nor its catalogue entry, which gives the "is missing"
  // message in place of the parse error.
  Content(nullptr, {});
  EXPECT_FALSE(Load());
  EXPECT_TRUE(Logged(LogChannel::Error,
                     "LoadAudioConfig the audio table Assets/Configs/ProtoBytes/SystemFunctionConfigAudioConfig.bytes is missing"));
  // The parent object for the sounds is not created when the table never arrives.
  EXPECT_FALSE(Audio().m_audioParent);
}

}  // namespace
