/*
 * Drives a real AudioManager over silent clips and checks what shows outside: idle counts, groups,
 * events, and the volume, mute and time of the sources. The fixture makes a new manager for each
 * test, so each starts with an empty pool. Time is stepped by Frames and Advance, with 60 frames
 * to the second: Frames(15) is 0.25 s. What is checked right after a call must have happened
 * within it, while recycling is checked after one more frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "framework/audio/AudioGroup.h"
#include "framework/audio/tests/AudioTestSupport.h"
#include "framework/core/RunMonitor.h"
#include "framework/core/UpdateHandle.h"

using namespace AudioTesting;

namespace {

// Adds nothing to AudioTest; googletest names the suite after the fixture class, so this gives
// these tests a suite of their own.
class AudioManagerTest : public AudioTest {};

}  // namespace

TEST_F(AudioManagerTest, ItsNodesAreKeptAcrossSceneLoads) {
    auto object = manager->SceneObject();
    EXPECT_EQ(object->name(), "[AUDIO MANAGER]");
    EXPECT_EQ(object->sceneHandle(), 0);
    EXPECT_EQ(manager->AudioElementPoolHolder()->sceneObject()->name(), "[AUDIO ELEMENT POOL]");
    EXPECT_EQ(manager->AudioElementActiveHolder()->sceneObject()->name(), "[ACTIVE AUDIO ELEMENTS]");
    // Both holders must sit under the manager's own node; the scene handle is checked on that node
    // alone.
    EXPECT_EQ(manager->AudioElementPoolHolder()->parent(), manager->transform());
    EXPECT_EQ(manager->AudioElementActiveHolder()->parent(), manager->transform());
    ASSERT_TRUE(manager->UpdateHandle());
    EXPECT_EQ(manager->UpdateHandle()->SceneObject()->name(), "[UH] - Audio Manager");
    EXPECT_EQ(Idle(), 0u);  // the pool fills on the first play
}

TEST_F(AudioManagerTest, PoolGrowsByTenWhenFewerThanFiveAreIdle) {
    AddClip("Tap.wav", 5);
    // Idle elements after each take: the first creates ten; at four idle the next take creates ten
    // more first.
    const std::vector<size_t> idleAfter = {9, 8, 7, 6, 5, 4, 13, 12};
    // No frame runs in this loop, so nothing returns to the pool and each pass takes exactly one
    // element. The jump in the table is 4 idle + 10 made - 1 taken = 13.
    for (size_t i = 0; i < idleAfter.size(); ++i) {
        const size_t objects = Engine::Runtime::ObjectCount();
        const size_t idleBefore = Idle();
        ASSERT_TRUE(manager->Play("Tap.wav", -1, 1, 0)) << i;
        EXPECT_EQ(Idle(), idleAfter[i]) << i;
        // Judged by the count before the take, because growth comes first: with 5 idle the take
        // leaves 4 and makes nothing, and only the take after it grows the pool.
        const bool grew = idleBefore < 5;
        // Taken from a pool of five or more, a sound makes no scene object.
        EXPECT_EQ(Engine::Runtime::ObjectCount() > objects, grew) << i;
    }
    // Elements played without a parent gather under the active holder, so its child count equals
    // the number of plays.
    EXPECT_EQ(manager->AudioElementActiveHolder()->childCount(), idleAfter.size());
}

TEST_F(AudioManagerTest, AnElementPlaysItsClipByKeyWhereItIsPut) {
    AddClip("ZMBTN2.wav", 0.5);
    auto parent = Engine::SceneObject::Create("Button");
    parent->transform()->SetPosition({3, 4, 0});
    auto e = manager->Play("ZMBTN2.wav", -1, 1, 0, parent->transform());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ClipKey(), "ZMBTN2.wav");
    EXPECT_EQ(e->Clip(), clips["ZMBTN2.wav"]);
    EXPECT_EQ(e->Source()->clip(), clips["ZMBTN2.wav"]);
    // The node is named after the clip, not the key: AddClip cuts the extension, so the key
    // ZMBTN2.wav gives the clip name ZMBTN2.
    EXPECT_EQ(e->SceneObject()->name(), "ZMBTN2");
    EXPECT_EQ(e->Parent(), parent->transform());
    EXPECT_EQ(e->Group()->GroupKey(), -1);
    EXPECT_EQ(e->Manager(), manager);
    EXPECT_TRUE(e->IsPlaying());
    EXPECT_FALSE(e->Source()->playOnAwake());

    auto music = manager->Play(clips["ZMBTN2.wav"], -2, -1, 0);
    EXPECT_EQ(music->Parent(), manager->AudioElementActiveHolder());
    EXPECT_EQ(music->ClipKey(), "");  // played by clip

    // A key whose clip is none plays nothing and touches no group.
    const size_t groups = manager->Groups().size();
    // Group 7 is not in use yet, so a group made before the clip was looked up would show in the
    // count below.
    EXPECT_FALSE(manager->Play("Missing.wav", 7, 1, 0));
    EXPECT_EQ(manager->Groups().size(), groups);

    // A positive start time seeks into the clip.
    auto late = manager->Play("ZMBTN2.wav", -1, 1, 0.25f);
    EXPECT_FLOAT_EQ(late->Source()->time(), 0.25f);
    EXPECT_FLOAT_EQ(late->StartTimeSeconds(), 0.25f);
}

TEST_F(AudioManagerTest, LoopsCountPassesAndCompleteAfterTheLast) {
    AddClip("Half.wav", 0.5);
    struct Case {
        int32_t loops;
        int passes;
    };
    // Loop counts of 0 and -5 still play one pass; -1 is the one negative value tested that
    // repeats, further down.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{-5, 1}}) {
        auto e = manager->Play("Half.wav", -1, c.loops, 0);
        std::vector<std::string> heard;
        e->OnTimePlayedIncreased.Add(
            [&](Engine::Object* sender, const Tarsil::Audio::AudioElementEventArgs& args) {
                EXPECT_EQ(sender, e.get());
                EXPECT_EQ(args.Element, e);
                heard.push_back("pass " + std::to_string(args.Element->TimesPlayed()));
            });
        e->OnAudioComplete.Add([&] { heard.push_back("complete"); });
        // The extra 0.1 s carries time past the last pass without filling another: three passes of
        // 0.5 s end at 1.5 s, and the check comes at 1.6 s.
        Advance(0.5 * c.passes + 0.1);
        std::vector<std::string> expected;
        for (int i = 1; i <= c.passes; ++i)
            expected.push_back("pass " + std::to_string(i));
        expected.push_back("complete");
        // Comparing the whole list also fixes the order: the event of the last pass comes before
        // completion, and completion comes once.
        EXPECT_EQ(heard, expected) << c.loops;
        EXPECT_FALSE(e->IsPlaying()) << c.loops;
    }

    // -1 repeats until stopped, one event after each pass.
    auto endless = manager->Play("Half.wav", -1, -1, 0);
    int passes = 0, completes = 0;
    endless->OnTimePlayedIncreased.Add([&] { ++passes; });
    endless->OnAudioComplete.Add([&] { ++completes; });
    // 2.6 s holds five full passes of 0.5 s; the sixth is 0.1 s in, so it has raised no event.
    Advance(2.6);
    EXPECT_EQ(passes, 5);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(endless->IsPlaying());
    // Stopping an endless sound raises completion within the call, with no frame needed.
    endless->Stop();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(endless->IsPlaying());
}

TEST_F(AudioManagerTest, ACompletedElementIsRecycledOnTheNextTick) {
    AddClip("Tap.wav", 0.5);
    auto parent = Engine::SceneObject::Create("Button");
    auto e = manager->Play("Tap.wav", 4, 1, 0, parent->transform());
    // Volume, mute and position are moved off their defaults so that the reset at recycling can be
    // seen below.
    e->SetVolume(0.3f);
    e->SetIsMuted(true);
    e->SetWorldPosition({1, 2, 3});
    auto group = e->Group();
    int completes = 0;
    e->OnAudioComplete.Add([&] { ++completes; });

    e->Stop();
    EXPECT_EQ(completes, 1);
    // Still in its group and placed where it played until the manager's next tick.
    EXPECT_EQ(group->ActiveAudioElements().size(), 1u);
    EXPECT_EQ(e->Parent(), parent->transform());
    const size_t idle = Idle();

    // One frame is the manager's tick, which moves the element to the pool holder, takes it out of
    // its group and clears what the last play set.
    Frames(1);
    EXPECT_EQ(Idle(), idle + 1);
    EXPECT_EQ(e->Parent(), manager->AudioElementPoolHolder());
    EXPECT_TRUE(group->ActiveAudioElements().empty());
    EXPECT_FALSE(e->Group());
    EXPECT_FALSE(e->Clip());
    EXPECT_FALSE(e->Source()->clip());
    EXPECT_FLOAT_EQ(e->Volume(), 1);
    EXPECT_FALSE(e->IsMuted());
    EXPECT_EQ(e->SceneObject()->name(), AudioElement::DEFAULT_NAME);
    EXPECT_EQ(e->WorldPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(e->ClipKey(), "Tap.wav");  // kept
    // Listeners are dropped too, so whoever reuses the element does not call back those of its
    // earlier sound.
    EXPECT_FALSE(e->OnAudioComplete.HasListeners());

    // It goes to the tail of the queue: the next sound gets another element.
    EXPECT_NE(manager->Play("Tap.wav", 4, 1, 0), e);
}

TEST_F(AudioManagerTest, GroupAndMasterFactorsMultiplyIntoTheSource) {
    AddClip("Tap.wav", 5);
    auto e = manager->Play("Tap.wav", -1, 1, 0);
    manager->SetGroupVolume(-1, 0.5f);
    manager->SetMasterVolume(0.5f);
    // Own volume 1 x group 0.5 x master 0.5 = 0.25; with an own volume of 0.5 it becomes 0.125.
    EXPECT_FLOAT_EQ(e->Source()->volume(), 0.25f);
    e->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(e->Source()->volume(), 0.125f);
    EXPECT_FLOAT_EQ(manager->GetGroupVolume(-1), 0.5f);

    // The same value again refreshes nothing.
    e->Source()->SetVolume(0.9f);
    // The 0.9 written straight to the source serves as a marker: a setter that recomputed the
    // volume would overwrite it. The real change of the master to 1 then does so, giving 0.5 x 0.5
    // x 1 = 0.25.
    manager->SetGroupVolume(-1, 0.5f);
    manager->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(e->Source()->volume(), 0.9f);
    manager->SetMasterVolume(1);
    EXPECT_FLOAT_EQ(e->Source()->volume(), 0.25f);

    // A later element starts with the factors in force.
    auto later = manager->Play("Tap.wav", -1, 1, 0);
    // The new element has its own volume of 1, so the group's 0.5 and the master's 1 give 0.5.
    EXPECT_FLOAT_EQ(later->Source()->volume(), 0.5f);
}

TEST_F(AudioManagerTest, MasterMuteCoversEveryElementAndUnmutingRestoresTheirOwn) {
    AddClip("Tap.wav", 5);
    auto own = manager->Play("Tap.wav", 1, 1, 0);
    auto grouped = manager->Play("Tap.wav", 2, 1, 0);
    auto plain = manager->Play("Tap.wav", 1, 1, 0);
    // One element is muted by itself, one through group 2 and one not at all. The first and last
    // share group 1, which shows that an element's own mute does not spread to its group.
    own->SetIsMuted(true);
    manager->SetGroupIsMuted(2, true);
    EXPECT_TRUE(manager->GetGroupIsMuted(2));
    EXPECT_FALSE(manager->GetGroupIsMuted(1));

    manager->SetIsMasterMuted(true);
    for (auto& e : {own, grouped, plain})
        EXPECT_TRUE(e->Source()->mute());
    manager->SetIsMasterMuted(false);
    EXPECT_TRUE(own->Source()->mute());
    EXPECT_TRUE(grouped->Source()->mute());
    EXPECT_FALSE(plain->Source()->mute());
    for (auto& e : {own, grouped, plain})
        EXPECT_TRUE(e->IsPlaying());  // muted sound still plays
}

TEST_F(AudioManagerTest, GroupOperationsReachTheirGroupsInTheOrderTheyWereMade) {
    AddClip("Tap.wav", 5);
    std::vector<int32_t> stopped;
    auto watch = [&](const std::shared_ptr<AudioElement>& e) {
        // Reads the group while completion is being raised, when the element still belongs to it;
        // after the next tick Group() would be none.
        e->OnAudioComplete.Add([&stopped, e] { stopped.push_back(e->Group()->GroupKey()); });
        return e;
    };
    // Group 5 is made before group 3 and gets a second element after it, so the order of groups
    // (5, 5, 3) differs from the order of plays (5, 3, 5).
    auto a = watch(manager->Play("Tap.wav", 5, 1, 0));
    auto b = watch(manager->Play("Tap.wav", 3, 1, 0));
    auto c = watch(manager->Play("Tap.wav", 5, 1, 0));

    // A key never used makes an empty group and stops nothing.
    manager->StopAllAudioInGroup(9);
    EXPECT_EQ(manager->Groups().size(), 3u);
    EXPECT_TRUE(stopped.empty());

    Frames(15);
    manager->PauseAllAudioInGroup(5);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    Frames(30);
    // Time stood still for the 30 frames of the pause: 15 frames played before it make 0.25 s.
    EXPECT_NEAR(a->Source()->time(), 0.25, 1e-6);
    manager->ResumeAllAudio();
    // The paused element goes on from 0.25 s to 0.5 s. The other had reached 45 frames, or 0.75 s,
    // was sent back to 0 by the resume, and is at 0.25 s after these 15 frames.
    Frames(15);
    EXPECT_NEAR(a->Source()->time(), 0.5, 1e-6);
    // Resume seeks to the last pause even when the element was not paused: 0 for this one.
    EXPECT_NEAR(b->Source()->time(), 0.25, 1e-6);

    manager->PauseAllAudio();
    EXPECT_FALSE(b->IsPlaying());
    // The elements are paused at this point, and stopping them must still raise their completion.
    manager->StopAllAudio();
    EXPECT_EQ(stopped, (std::vector<int32_t>{5, 5, 3}));
}

TEST_F(AudioManagerTest, TheApplicationsPauseHoldsPlayingElementsUntilItResumes) {
    AddClip("Song.wav", 5);
    auto playing = manager->Play("Song.wav", 1, 1, 0);
    auto groupPaused = manager->Play("Song.wav", 2, 1, 0);
    auto stopped = manager->Play("Song.wav", 3, 1, 0);
    Frames(30);
    manager->PauseAllAudioInGroup(2);
    // No frame runs between this stop and the application's pause, so the element is not recycled
    // yet when the pause comes; the resume must still not start it again.
    stopped->Stop();

    Engine::Runtime::SetApplicationPaused(true);
    EXPECT_FALSE(playing->IsPlaying());
    Frames(60);
    Engine::Runtime::SetApplicationPaused(false);
    // Both go on from where they were; one paused by its group too.
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_TRUE(groupPaused->IsPlaying());
    // 30 frames before the pause make 0.5 s, and the 60 frames during it add nothing.
    EXPECT_NEAR(playing->Source()->time(), 0.5, 1e-6);
    EXPECT_FALSE(stopped->IsPlaying());

    // And follow the next pause too.
    Engine::Runtime::SetApplicationPaused(true);
    EXPECT_FALSE(playing->IsPlaying());
    Engine::Runtime::SetApplicationPaused(false);
    EXPECT_TRUE(playing->IsPlaying());
}

TEST_F(AudioManagerTest, ARecycledElementResumesFromTheStartOfItsNewSound) {
    AddClip("Old.wav", 2);
    AddClip("New.wav", 2);
    auto old = manager->Play("Old.wav", 1, 1, 0);
    Frames(30);
    manager->PauseAllAudioInGroup(1);  // saves 0.5 s
    manager->StopAllAudioInGroup(1);
    Frames(1);  // recycled

    std::shared_ptr<AudioElement> reused;
    // The recycled element waits behind the nine others left from the first ten, so several plays
    // pass before it comes up. The limit of 40 only ends the loop if it never does.
    for (int i = 0; i < 40 && reused != old; ++i)
        reused = manager->Play("New.wav", 2, 1, 0);
    ASSERT_EQ(reused, old);
    Frames(12);
    EXPECT_NEAR(reused->Source()->time(), 0.2, 1e-6);
    // Resuming a playing element seeks to its saved pause time. That must be 0 here: the 0.5 s
    // saved while Old.wav played would otherwise move New.wav from 0.2 s to 0.5 s.
    reused->Resume();
    EXPECT_FLOAT_EQ(reused->Source()->time(), 0);

    // A fresh element resumes from 0 as well.
    auto fresh = manager->Play("New.wav", 3, 1, 0);
    Frames(6);
    fresh->Resume();
    EXPECT_FLOAT_EQ(fresh->Source()->time(), 0);
}

TEST_F(AudioManagerTest, UniquePlaysFollowThePriorityList) {
    for (const char* key : {"A.wav", "B.wav", "C.wav", "D.wav"})
        AddClip(key, 5);
    const std::vector<std::string> list = {"A.wav", "B.wav", "C.wav"};
    struct Case {
        const char* what;
        std::set<std::string> before;  // playing uniquely
        std::string request;
        bool played;
        std::set<std::string> after;  // playing uniquely
    };
    const Case cases[] = {
        {"nothing playing", {}, "B.wav", true, {"B.wav"}},
        {"a clip listed before it is stopped", {"A.wav"}, "B.wav", true, {"B.wav"}},
        {"a clip listed after it refuses it", {"C.wav"}, "B.wav", false, {"C.wav"}},
        {"a refusal stops nothing", {"A.wav", "C.wav"}, "B.wav", false, {"A.wav", "C.wav"}},
        {"already playing", {"B.wav"}, "B.wav", false, {"B.wav"}},
        {"not listed: every listed clip stops", {"A.wav", "C.wav"}, "D.wav", true, {"D.wav"}},
        {"no clip: nothing is stopped", {"A.wav"}, "Missing.wav", false, {"A.wav"}},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::shared_ptr<AudioElement>> elements;
        // Started without a priority list, so that listed clips can play side by side before the
        // request is made.
        for (const auto& key : c.before)
            elements[key] = manager->PlayUnique(key, -1, 1, 0);
        // A.wav is listed before the missing clip and would be stopped for it, so this case shows
        // that the clip is looked up before anything is stopped.
        const std::vector<std::string> priorities =
            c.request == "Missing.wav" ? std::vector<std::string>{"A.wav", "Missing.wav"} : list;
        auto e = manager->PlayUnique(c.request, -1, 1, 0, nullptr, priorities);
        EXPECT_EQ(static_cast<bool>(e), c.played) << c.what;
        // A refused request returns none and must not replace the element that was playing, which
        // is checked below as still playing.
        if (e) elements[c.request] = e;
        std::set<std::string> playing;
        for (const char* key : {"A.wav", "B.wav", "C.wav", "D.wav", "Missing.wav"})
            if (manager->IsPlayingUniquely(key)) playing.insert(key);
        EXPECT_EQ(playing, c.after) << c.what;
        // Checks the elements as well as the manager's record: a clip dropped from the record but
        // still sounding would fail here.
        for (const auto& [key, element] : elements)
            EXPECT_EQ(element->IsPlaying(), c.after.count(key) == 1) << c.what << " " << key;
        // Leaves no unique clip playing for the next case, and the frame lets the stopped elements
        // return to the pool.
        manager->StopAllAudio();
        Frames(1);
    }

    // Once its element completes the clip may play uniquely again.
    auto first = manager->PlayUnique("A.wav", -1, 1, 0);
    ASSERT_TRUE(first);
    first->Stop();
    // The unique record goes with completion itself, not with recycling, so the clip can be played
    // again without a frame in between.
    EXPECT_FALSE(manager->IsPlayingUniquely("A.wav"));
    EXPECT_TRUE(manager->PlayUnique("A.wav", -1, 1, 0));
}

TEST_F(AudioManagerTest, DisposalTakesTheElementsAndTheUpdateHandleWithIt) {
    AddClip("Tap.wav", 5);
    auto e = manager->Play("Tap.wav", -1, 1, 0);
    auto handle = manager->UpdateHandle();
    manager->Dispose();
    // Disposal is checked after a frame has run. The local pointers keep the element and the
    // handle alive, so both can still be asked whether they are disposed.
    Frames(1);
    EXPECT_TRUE(handle->IsDisposed());
    EXPECT_TRUE(e->IsDisposed());
    EXPECT_FALSE(e->Source());
    EXPECT_FALSE(Engine::SceneObject::Find("[AUDIO MANAGER]"));
}

TEST_F(AudioManagerTest, PlayingByKeyWithoutALookupIsAWiringFault) {
    AudioManager::SetClipLookup(nullptr);
    // A manager with no lookup throws, unlike a lookup that finds nothing, which makes Play return
    // none. TearDown puts the earlier lookup back.
    EXPECT_THROW(manager->Play("Tap.wav", -1, 1, 0), std::logic_error);
    EXPECT_THROW(manager->PlayUnique("Tap.wav", -1, 1, 0), std::logic_error);
}

// Whoever watches the run hears each clip as it starts, by key (by name when handed over as a clip),
// with whether it is heard, and each change of a group's mute, but not a mute that changes nothing.
TEST_F(AudioManagerTest, StartsAndMuteChangesAreReportedToTheRun) {
    using Tarsil::Core::RunMonitor;
    AddClip("ZMBTN2.wav", 0.5);
    std::vector<std::string> heard;
    RunMonitor::OnSound().Add([&heard](Engine::Object*, const RunMonitor::SoundArgs& a) {
        heard.push_back(a.clipKey + " " + std::to_string(a.groupKey) + (a.muted ? " muted" : ""));
    });
    RunMonitor::OnAudioGroupMuted().Add([&heard](Engine::Object*, const RunMonitor::AudioGroupArgs& a) {
        heard.push_back("group " + std::to_string(a.groupKey) + (a.muted ? " muted" : " unmuted"));
    });
    manager->Play("ZMBTN2.wav", -1, 0, 0);
    manager->SetGroupIsMuted(-2, true);
    // The group is muted already, so this call must add no second entry to the list.
    manager->SetGroupIsMuted(-2, true);
    manager->Play("ZMBTN2.wav", -2, 0, 0);
    manager->PlayUnique("ZMBTN2.wav", -1, 0, 0);
    manager->SetIsMasterMuted(true);
    // Handed over as a clip, it has no key and is reported as ZMBTN2, its clip name. Group -1 is
    // not muted, so the muted mark comes from the master alone.
    manager->Play(clips["ZMBTN2.wav"], -1, 0, 0);
    manager->SetIsMasterMuted(false);
    manager->SetGroupIsMuted(-2, false);
    EXPECT_FALSE(manager->Play("Missing.wav", -1, 0, 0));
    // Six entries for ten calls: the repeated mute, both changes of the master mute and the
    // missing clip leave none.
    EXPECT_EQ(heard, (std::vector<std::string>{"ZMBTN2.wav -1", "group -2 muted", "ZMBTN2.wav -2 muted",
                                               "ZMBTN2.wav -1", "ZMBTN2 -1 muted", "group -2 unmuted"}));
}
