// The crowd player: frames of loop and once clips (degenerate clips mended), Play and CrossFade
// rules, events once per clip start, the material variant and blend factor of a fade, root motion
// with its fade weights, joints, LOD meshes and the speed applied once.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/crowd/QuenmarPlayer.h"
#include "engine/core/Object.h"
#include "tests/battle/crowd/CrowdPlayerFixture.h"

namespace {

using engine::LogChannel;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using MaterialState = QuenmarPlayerResources::MaterialState;

class CrowdPlayerTest : public vostre::test::CrowdPlayerFixture {};

TEST_F(CrowdPlayerTest, FrameIndexOfLoopAndOnceClips) {
  player->Play("Run");
  // A loop clip reads the clock in the shared resources: 1.5 s wraps to 0.5 s, and 0.5 * 30 is
  // frame 15. The phase of 0.5 drawn by Play stays unused while individual differences are off.
  // Normalised time is the frame over the last frame, 15 / 29.
  res->time = 1.5f;
  EXPECT_EQ(player->FrameIndex(), 15);
  EXPECT_FALSE(player->IsTimeAtTheEndOfLoop());
  EXPECT_EQ(player->NormalizedTime(), 15.0f / 29.0f);
  res->time = 1.0f;
  EXPECT_EQ(player->FrameIndex(), 29) << "exactly the length shows the last frame";
  EXPECT_TRUE(player->IsTimeAtTheEndOfLoop());

  player->Play("Attack");
  // A once-clip runs on the player's own clock, which stops at the length, so 1.25 s becomes 1 s.
  Advance(1.25f);
  EXPECT_EQ(player->ClipTime(), 1.0f) << "clamped to the length";
  EXPECT_EQ(player->FrameIndex(), 29);
  EXPECT_TRUE(player->IsTimeAtTheEndOfLoop());
  EXPECT_EQ(player->NormalizedTime(), 1.0f);
}

TEST_F(CrowdPlayerTest, ClipsOfNoOrOneFrameShowFrameZero) {
  // 0.02 s * 30 fps is 0.6, which truncates to no frames, so the clip's frame list is empty and
  // must not be indexed.
  anim->clips.push_back(vostre::test::CrowdClip("Twitch", QuenmarWrapMode::Loop, 0, 0.02f));  // 0.6 frames
  anim->clips.push_back(vostre::test::CrowdClip("Blink", QuenmarWrapMode::Once, 0, 1.0f / 30.0f));
  player->Play("Twitch");
  res->time = 0.5f;
  EXPECT_EQ(player->FrameIndex(), 0);
  EXPECT_EQ(player->NormalizedTime(), 0);
  Advance(0.25f);  // no frame to show: nothing is written, nothing breaks
  player->Play("Blink");
  // With one frame the last index is 0, so the plain quotient would be 0 / 0, which is not a
  // number.
  EXPECT_EQ(player->NormalizedTime(), 0) << "0 / 0 mended";
  EXPECT_FALSE(std::isnan(player->NormalizedTime()));
}

TEST_F(CrowdPlayerTest, AnUnknownWrapModeLogsAndSkipsTheFrame) {
  Clip("Attack").wrapMode = static_cast<QuenmarWrapMode>(7);  // only corrupt content has one
  player->Play("Attack");
  Advance(0.125f);
  EXPECT_EQ(t.log->Texts(LogChannel::Error), std::vector<std::string>{"Orc wrap mode not implemented: 7"});
  // The frame is given up before anything is written or the clock moves, so the property block and
  // the clip time stay as Play left them.
  EXPECT_EQ(player->Renderer()->PropertyBlockSets(), 0);
  EXPECT_EQ(player->ClipTime(), 0);
  EXPECT_EQ(player->CrossFadeTime(), -1);
}

TEST_F(CrowdPlayerTest, PlayRestartsOnlyAnotherAFinishedOnceOrAStoppedClip) {
  player->Play("Run");
  // A start draws one phase from the random source, so the draw count tells a restart from a call
  // that was ignored. The fixture's source gives the middle of the range, 0.5 for a clip of 1 s.
  ASSERT_EQ(random->draws, 1);
  EXPECT_EQ(player->TimeDiff(), 0.5f) << "a phase in [0, length]";
  player->Play("Run");
  EXPECT_EQ(random->draws, 1) << "a playing loop is not restarted";

  // Stopping keeps the clip but not its running state, so the same name starts it again with a new
  // phase.
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  player->Play("Run");
  EXPECT_EQ(random->draws, 2);
  EXPECT_TRUE(player->IsPlaying());

  player->Play("Attack");
  Advance(0.25f);
  player->Play("Attack");
  EXPECT_EQ(random->draws, 3) << "an unfinished once-clip goes on";
  // Two more seconds take the clip past its length of 1 s, so this Play counts as a new start and
  // sets the clock back to 0.
  Advance(2);
  player->Play("Attack");
  EXPECT_EQ(random->draws, 4);
  EXPECT_EQ(player->ClipTime(), 0);

  player->Play("Dance\n");
  // The newline in the name is written out as \x0A, which keeps the log entry on one line. The
  // clip that was playing is left alone.
  EXPECT_EQ(t.log->Texts(LogChannel::Warning), std::vector<std::string>{"Orc not found Animation Dance\\x0A"});
  EXPECT_EQ(*player->PlayingClipName(), "Attack");
  EXPECT_EQ(random->draws, 4);
}

TEST_F(CrowdPlayerTest, LoopEventsFireOnceOnTheFirstPassUntilAClipStartsAgain) {
  Clip("Run").events = {{"Hit", 10}};
  Listen();
  player->Play("Run");
  // 16 * 0.125 s = 2 s, so frame 10 is passed twice, yet the event is heard once.
  for (int i = 0; i < 16; ++i) Advance(0.125f);  // two passes
  EXPECT_EQ(heard, std::vector<std::string>{"Hit"});
  // Switching away and back is a new start of Run, which arms its event again.
  player->Play("Attack");
  player->Play("Run");
  for (int i = 0; i < 8; ++i) Advance(0.125f);
  EXPECT_EQ(heard, (std::vector<std::string>{"Hit", "Hit"}));
}

TEST_F(CrowdPlayerTest, ASkippedStretchFiresItsEventsLateInStoredOrderAndOnePerFrame) {
  // Events are stored out of frame order, with two on frame 8. A scan over the stored list
  // therefore gives "b12" before "c8".
  Clip("Attack").events = {{"a4", 4}, {"b12", 12}, {"c8", 8}, {"d13", 13}, {"twin", 8}};
  Listen();
  player->Play("Attack");
  Advance(0.125f);    // frame 0 shown
  Advance(0.28125f);  // frame 3 shown
  EXPECT_TRUE(heard.empty());
  // An update shows the frame of the current clock and then advances it. The clock stands at 0.125
  // + 0.28125 = 0.40625 s, and times 30 that is 12.19, frame 12. The event of frame 13 is not due
  // yet.
  Advance(0.015625f);  // frame 12 shown: 4 to 12 at once
  EXPECT_EQ(heard, (std::vector<std::string>{"a4", "b12", "c8"})) << "the second event of frame 8 never fires";
}

TEST_F(CrowdPlayerTest, EventsWaitForAListener) {
  Clip("Attack").events = {{"Swing", 2}};
  player->Play("Attack");
  Advance(0.125f);
  // The event of frame 2 is due here but is not used up without a listener, so it comes on the
  // next update, by then at frame 7.
  Advance(0.125f);  // frame 3 shown, nobody listens
  Listen();
  Advance(0.125f);
  EXPECT_EQ(heard, std::vector<std::string>{"Swing"});
}

TEST_F(CrowdPlayerTest, CrossFadeBlendsForItsLengthWithARisingFactor) {
  player->Play("Run");
  Advance(0.0625f);
  player->CrossFade("Attack", 0.3f);
  std::vector<float> blends;
  for (int i = 0; i < 5; ++i) {
    // The state is checked before each step because the fifth one ends the fade: 5 * 0.0625 =
    // 0.3125 s is more than 0.3 s.
    EXPECT_EQ(player->CurrentMaterialState(), MaterialState::RootOff_BlendOn_CrossFadeRootOff) << i;
    Advance(0.0625f);
    EXPECT_EQ(player->Renderer()->sharedMaterial(), res->mtrls[5].material);
    blends.push_back(Block().GetVector(QuenmarPlayerResources::kFrameIndexCrossFade)->z);
  }
  ASSERT_EQ(blends.size(), 5u);
  // The factor is written before the fade clock moves, so the first step shows 0 and the fifth
  // 0.25 / 0.3, about 0.83. It never reaches 1 on screen.
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(blends[static_cast<std::size_t>(i)], 0.0625f * static_cast<float>(i) / 0.3f);
  EXPECT_EQ(player->CurrentMaterialState(), MaterialState::RootOff_BlendOff) << "after 0.3 s";
  // The fifth step still drew with the blending material, so one more update is needed before the
  // plain one is set.
  Advance(0.0625f);
  EXPECT_EQ(player->Renderer()->sharedMaterial(), res->mtrls[3].material);

  // The same clip again while it plays is no fade; an unknown name warns.
  player->CrossFade("Attack", 0.3f);
  EXPECT_EQ(player->CurrentMaterialState(), MaterialState::RootOff_BlendOff);
  player->CrossFade("Jump", 0.3f);
  EXPECT_EQ(t.log->Texts(LogChannel::Warning), std::vector<std::string>{"Orc not found Animation Jump"});
}

TEST_F(CrowdPlayerTest, PerInstanceDataHoldsTheFrameAndRootMotionOnlyWhenOn) {
  player->Play("Attack");
  Advance(0.125f);
  Advance(0.125f);  // frame 3
  // The vector carries the frame and the clip's pixel segmentation, which tells the shader where
  // the clip begins in the texture.
  EXPECT_EQ(Block().GetVector(QuenmarPlayerResources::kFrameIndex), Vector4(3, 180, 0, 0));
  // Properties that the material variant does not use are left out of the block altogether, not
  // set to zero.
  EXPECT_FALSE(Block().GetMatrix(QuenmarPlayerResources::kRootMotion));
  EXPECT_FALSE(Block().GetVector(QuenmarPlayerResources::kFrameIndexCrossFade));

  player->SetRootMotionEnabled(true);
  player->Play("Walk");
  Advance(0.125f);
  Advance(0.125f);  // frame 3, whose root stands at (0, 0, 3)
  EXPECT_EQ(player->CurrentMaterialState(), MaterialState::RootOn_BlendOff);
  // The matrix is the inverse of the frame's root pose, so it cancels the root's offset of 3 in
  // the skinned mesh while the object itself does the moving.
  EXPECT_EQ(Block().GetMatrix(QuenmarPlayerResources::kRootMotion), engine::Matrix4x4::Translate({0, 0, -3}));
  EXPECT_EQ(Block().GetVector(QuenmarPlayerResources::kFrameIndex), Vector4(3, 360, 0, 0));
  const int32_t sets = player->Renderer()->PropertyBlockSets();
  player->Stop();
  Advance(0.125f);
  EXPECT_EQ(player->Renderer()->PropertyBlockSets(), sets) << "a stopped member does nothing";
}

TEST_F(CrowdPlayerTest, RootMotionMovesAlongTheTurnedForwardWithFadeWeights) {
  QuenmarClip& walk = Clip("Walk");
  walk.frames[0].rootMotionDeltaPositionL = 2;
  walk.frames[0].rootMotionDeltaRotation = Quaternion::AngleAxis(90, Vector3::Up());
  player->SetRootMotionEnabled(true);
  player->Play("Walk");
  Advance(0.125f);  // frame 0 at weight 1
  // The move uses the forward from before this frame's turn. Had the turn come first, the member
  // would stand at (2, 0, 0).
  EXPECT_EQ(member->transform()->position(), Vector3(0, 0, 2));
  EXPECT_EQ(member->transform()->forward(), Vector3(1, 0, 0));

  // Fading from Walk (1 a frame, no turn after frame 0) to Stride (3 a frame): weights 1 - b and b.
  member->transform()->SetPosition(Vector3::Zero());
  member->transform()->SetRotation(Quaternion::Identity());
  player->CrossFade("Stride", 0.5f);
  Advance(0.125f);  // b = 0: all of the fading frame
  EXPECT_EQ(member->transform()->position(), Vector3(0, 0, 1));
  Advance(0.125f);  // b = 0.25
  // The fade is 0.125 / 0.5 = 0.25 of the way through, so this step moves 0.75 * 1 + 0.25 * 3 =
  // 1.5 and the total is 2.5.
  EXPECT_EQ(member->transform()->position(), Vector3(0, 0, 1 + 0.75f * 1 + 0.25f * 3));
  EXPECT_EQ(member->transform()->forward(), Vector3::Forward()) << "the fading frame never turns";
}

TEST_F(CrowdPlayerTest, JointsFollowTheirBonesAndGoneOnesAreDropped) {
  // Both bones are exposed, so each gets a joint object under the member.
  ASSERT_EQ(player->Joints().size(), 2u);
  const auto& hand = player->Joints()[1];
  EXPECT_EQ(hand->BoneGUID(), "bone-hand");
  EXPECT_EQ(hand->BoneIndex(), 1);
  EXPECT_EQ(hand->Transform()->parent(), member->transform());
  EXPECT_EQ(hand->sceneObject()->GetName(), "Hand");

  QuenmarClip& attack = Clip("Attack");
  for (QuenmarFrame& frame : attack.frames) {
    frame.matrices[1] = engine::Matrix4x4::TRS({0, 3, 0}, Quaternion::AngleAxis(90, Vector3::Forward()), Vector3::One());
  }
  player->Play("Attack");
  Advance(0.125f);
  // Undoing the bind pose takes the origin to (0, -1, 0), the quarter turn takes that to (1, 0,
  // 0), and the frame's offset adds 3 in y.
  EXPECT_EQ(hand->Transform()->localPosition(), Vector3(1, 3, 0)) << "bind pose undone, then the frame's pose";
  EXPECT_EQ(hand->Transform()->localRotation() * Vector3::Right(), Vector3::Up());

  // A second player on the object takes the joints it finds instead of making new ones.
  QuenmarPlayer again(member, res);
  EXPECT_EQ(again.Joints()[1], hand);
  EXPECT_EQ(member->transform()->childCount(), 2);

  engine::Object::DestroyImmediate(hand->sceneObject().Get());
  // The list is not told of the destroy; the next update finds the dead joint and removes it.
  Advance(0.125f);
  EXPECT_EQ(player->Joints().size(), 1u);
}

TEST_F(CrowdPlayerTest, LodMeshesByBandAndTheFullMeshWithLodOff) {
  auto m1 = engine::Ref<engine::Mesh>(std::make_shared<engine::Mesh>("m1"));
  auto m2 = engine::Ref<engine::Mesh>(std::make_shared<engine::Mesh>("m2"));
  anim->lodMeshes = {m1, m2};
  struct Case {
    int32_t band;
    engine::Ref<engine::Mesh> mesh;
  };
  // Band 0 is the full mesh and band n takes slot n - 1, held at the last slot, so band 5 gives
  // m2. The last row goes back down to m1.
  for (const Case& c : {Case{0, mesh}, Case{1, m1}, Case{2, m2}, Case{5, m2}, Case{1, m1}}) {
    res->SetLODMeshByDistanceIndex(c.band, *player);
    EXPECT_EQ(player->Filter()->mesh, c.mesh) << c.band;
  }
  anim->lodMeshes = {m1, engine::Ref<engine::Mesh>()};
  res->SetLODMeshByDistanceIndex(2, *player);
  EXPECT_EQ(player->Filter()->mesh, mesh) << "an empty slot";
  anim->lodMeshes.clear();
  res->SetLODMeshByDistanceIndex(3, *player);
  EXPECT_EQ(player->Filter()->mesh, mesh);

  anim->lodMeshes = {m1, m2};
  player->SetLODEnabled(false);
  res->SetLODMeshByDistanceIndex(2, *player);
  EXPECT_EQ(player->Filter()->mesh, mesh) << "LOD off keeps the full mesh";
}

TEST_F(CrowdPlayerTest, SpeedScalesTheAdvanceOnceAndNormalisedTimeMovesTheSharedClock) {
  player->speed = 2;
  player->Play("Attack");
  Advance(0.125f);
  EXPECT_EQ(player->ClipTime(), 0.25f);

  player->SetNormalizedTime(0.5f);
  EXPECT_EQ(player->ClipTime(), 0.5f);
  player->Play("Run");
  // Run is a loop, so this sets the shared clock, which moves all players on these resources. 2 is
  // clamped to 1 and times the length gives 1 s.
  player->SetNormalizedTime(2);  // clamped
  EXPECT_EQ(res->time, 1.0f);
  Clip("Run").individualDifferenceEnabled = true;
  player->SetNormalizedTime(0.25f);
  // The phase is taken off so that adding it back lands at 0.25 of the clip, and one length is
  // added to stay above zero: 1 + 0.25 - 0.5 = 0.75, where 0.25 - 0.5 would be negative.
  EXPECT_EQ(res->time, 1.0f + 0.25f - player->TimeDiff());
}

}  // namespace
