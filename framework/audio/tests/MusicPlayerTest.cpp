/*
 * Exercises the music player against an audio manager whose time the tests step by hand. The
 * fixture registers two clips, builds a player on the group key MUSIC and counts its fade-in
 * events in fadesDone. A test starts a track with PlayTrack, moves time with Advance or Frames,
 * then reads the track, its source and the player's active track. Stops sent through the manager
 * are answered by a fresh start of the same track, while stops made by the player itself are not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioGroup.h"
#include "framework/audio/MusicPlayer.h"
#include "framework/audio/tests/AudioTestSupport.h"

using namespace AudioTesting;
using Engine::Tweening::Ease;
using Tarsil::Audio::MusicPlayer;

namespace {

constexpr int32_t MUSIC = -2;

class MusicPlayerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Both clips last one second, which the counts of finished plays rely on.
        AddClip("MenuMusic.wav", 1);
        AddClip("PowerBallMusic.wav", 1);
        player = Make<MusicPlayer>(manager, MUSIC);
        player->OnActiveMusicFadeInComplete.Add([this] { ++fadesDone; });
    }
    void TearDown() override {
        // This also runs after a test that has disposed the player itself, so Dispose has to bear
        // a second call.
        player->Dispose();
        player.reset();
        AudioTest::TearDown();
    }
    size_t PlayingInGroup() {
        size_t n = 0;
        // Before the first group exists an empty list is used, since front() must not be called on
        // an empty container.
        for (auto& e : manager->Groups().empty() ? std::vector<std::shared_ptr<AudioElement>>{}
                                                 : manager->Groups().front()->ActiveAudioElements())
            n += e->IsPlaying() ? 1 : 0;
        return n;
    }

    std::shared_ptr<MusicPlayer> player;
    int fadesDone = 0;
};

}  // namespace

TEST_F(MusicPlayerTest, ATrackRepeatsInTheMusicGroupAndAStartWithoutFadeIsDoneAtOnce) {
    auto track = player->PlayTrack("MenuMusic.wav", 0, Ease::Linear);
    ASSERT_TRUE(track);
    EXPECT_EQ(fadesDone, 1);  // before PlayTrack returned
    EXPECT_EQ(player->ActiveTrack(), track);
    EXPECT_EQ(track->Group()->GroupKey(), MUSIC);
    EXPECT_EQ(track->Loops(), -1);
    EXPECT_FLOAT_EQ(track->Volume(), 1);
    // With a one-second clip, 3.5 seconds hold three finished plays and half of a fourth.
    Advance(3.5);
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_EQ(track->TimesPlayed(), 3);
    EXPECT_EQ(player->ActiveTrack(), track);
}

TEST_F(MusicPlayerTest, AFadeRaisesTheVolumeAlongItsEaseAndEndsWithTheEvent) {
    struct Case {
        Ease ease;
        float halfway;
    };
    // One second into a two-second fade the progress is 0.5: linear gives 0.5, InQuad 0.5 * 0.5 =
    // 0.25, OutQuad 1 - 0.25 = 0.75.
    for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f}}) {
        fadesDone = 0;
        auto track = player->PlayTrack("MenuMusic.wav", 2, c.ease);
        EXPECT_FLOAT_EQ(track->Volume(), 0);
        EXPECT_FLOAT_EQ(track->Source()->volume(), 0);
        EXPECT_EQ(fadesDone, 0);
        Advance(1);
        EXPECT_NEAR(track->Volume(), c.halfway, 1e-4);
        EXPECT_NEAR(track->Source()->volume(), c.halfway, 1e-4);
        // At 1.99 of 2 seconds the event must still be due; the next 0.02 carries the fade past
        // its end.
        Advance(0.99);
        EXPECT_EQ(fadesDone, 0);
        Advance(0.02);
        EXPECT_EQ(fadesDone, 1);
        EXPECT_FLOAT_EQ(track->Volume(), 1);
        player->StopActiveTrack();
    }
}

TEST_F(MusicPlayerTest, ASecondTrackReplacesTheFirstWithoutRestartingIt) {
    auto menu = player->PlayTrack("MenuMusic.wav", 0, Ease::Linear);
    int menuCompletes = 0;
    menu->OnAudioComplete.Add([&] { ++menuCompletes; });
    auto ball = player->PlayTrack("PowerBallMusic.wav", 0, Ease::Linear);
    // Being replaced completes the first track, yet the player must not take this for an outside
    // stop and bring the menu music back.
    EXPECT_EQ(menuCompletes, 1);
    EXPECT_NE(ball, menu);
    EXPECT_EQ(player->ActiveTrack(), ball);
    EXPECT_EQ(player->ActiveTrackKey(), "PowerBallMusic.wav");
    EXPECT_EQ(ball->ClipKey(), "PowerBallMusic.wav");
    Frames(2);
    EXPECT_EQ(PlayingInGroup(), 1u);
    EXPECT_TRUE(ball->IsPlaying());
}

TEST_F(MusicPlayerTest, AnOutsideStopStartsTheSameTrackAgainAtOnceAndEndsTheFade) {
    auto first = player->PlayTrack("MenuMusic.wav", 2, Ease::Linear);
    Advance(0.5);
    // A quarter of the fade has passed: 0.5 of 2 seconds.
    ASSERT_NEAR(first->Volume(), 0.25f, 1e-4);

    manager->StopAllAudioInGroup(MUSIC);
    // Started again in the same call chain, from the beginning, at full volume.
    auto again = player->ActiveTrack();
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_FLOAT_EQ(again->Source()->time(), 0);
    EXPECT_FLOAT_EQ(again->Volume(), 1);
    EXPECT_EQ(again->ClipKey(), "MenuMusic.wav");
    // The interrupted fade never reported its end; this one event comes from the restart, which
    // has no fade.
    EXPECT_EQ(fadesDone, 1);

    // The fade of the stopped track is over: it neither writes into the new one nor completes.
    Advance(3);
    // Three seconds outlast the 1.5 that the old fade had left, so a surviving tween would have
    // shown itself.
    EXPECT_FLOAT_EQ(again->Volume(), 1);
    EXPECT_EQ(fadesDone, 1);
    EXPECT_EQ(player->ActiveTrack(), again);

    // A stop of all audio, not just of the group, must lead to a restart too.
    manager->StopAllAudio();
    EXPECT_NE(player->ActiveTrack(), again);
    EXPECT_TRUE(player->ActiveTrack()->IsPlaying());
}

TEST_F(MusicPlayerTest, AMutedMusicGroupKeepsTheTrackPlayingSilently) {
    auto track = player->PlayTrack("MenuMusic.wav", 0, Ease::Linear);
    manager->SetGroupIsMuted(MUSIC, true);
    Frames(15);
    EXPECT_TRUE(track->Source()->mute());
    EXPECT_TRUE(track->IsPlaying());
    manager->SetGroupIsMuted(MUSIC, false);
    EXPECT_FALSE(track->Source()->mute());
    // Fifteen frames of 1/60 second make 0.25 seconds, so the position moved on while the track
    // was muted.
    EXPECT_NEAR(track->Source()->time(), 0.25, 1e-6);
    EXPECT_EQ(player->ActiveTrack(), track);
}

TEST_F(MusicPlayerTest, StoppingKeepsTheKeyAndAMissingTrackLeavesNoneActive) {
    auto track = player->PlayTrack("MenuMusic.wav", 2, Ease::Linear);
    player->StopActiveTrack();
    EXPECT_FALSE(player->ActiveTrack());
    EXPECT_EQ(player->ActiveTrackKey(), "MenuMusic.wav");
    EXPECT_FALSE(track->IsPlaying());
    Advance(3);
    EXPECT_FALSE(player->ActiveTrack());  // not restarted
    EXPECT_EQ(fadesDone, 0);              // the fade ended with its track

    EXPECT_FALSE(player->PlayTrack("Nowhere.wav", 0, Ease::Linear));
    EXPECT_FALSE(player->ActiveTrack());
    // The key is kept even though the clip was not found and nothing plays.
    EXPECT_EQ(player->ActiveTrackKey(), "Nowhere.wav");
}

TEST_F(MusicPlayerTest, ADisposedPlayerLeavesItsTrackPlayingAndRestartsNothing) {
    auto track = player->PlayTrack("MenuMusic.wav", 0, Ease::Linear);
    player->Dispose();
    Frames(2);
    EXPECT_TRUE(track->IsPlaying());
    // The same stop that makes a live player start again must now leave the group silent.
    manager->StopAllAudioInGroup(MUSIC);
    Frames(1);
    EXPECT_EQ(PlayingInGroup(), 0u);
}
