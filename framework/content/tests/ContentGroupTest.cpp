/*
 * Runs whole screen lives through a ContentManager, with layouts fetched from a local game server,
 * and checks the exact order of steps each screen goes through. A typical test requests a screen
 * with Show, pumps frames with WaitShown or Wait, then compares Steps(name) with the expected
 * lines. The screens of a test write to one shared journal, so their short names keep them apart.
 * Requests only become active when frames run, which is why many checks sit deliberately before or
 * after a RunFrames call. The later tests cover failed loads and the text dump of what is on
 * screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "assets/management/AssetManager.h"
#include "assets/management/LibraryHandle.h"
#include "assets/management/LibraryHandleErrorEventArgs.h"
#include "assets/management/PackageHandle.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/content/ScreenDump.h"
#include "framework/content/tests/ContentTestSupport.h"
#include "framework/core/Settings.h"
#include "tools/packer/BundlePacker.h"

using namespace ContentTesting;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

// The complete journal of a watched screen that loaded and played in. Each event comes before the
// matching init hook. The two On... lines are written by the handlers that Watch() adds, so an
// unwatched screen never has them.
const Lines kShown = {"Preload", "OnLoadContentSuccess", "InitAfterPrefabLoadComplete",
                      "PlayIn",  "OnPlayInComplete",     "InitAfterPlayInComplete"};

TEST_F(ContentTest, AScreenLoadsItsLayoutIntoItsGroupAndPlaysIn) {
    auto screen = manager->Show(Screen("A"));
    EXPECT_EQ(Active(), nullptr) << "the group loads one frame after the request";
    WaitShown(screen);

    EXPECT_EQ(Steps("A"), kShown);
    EXPECT_EQ(Active(), screen);
    auto content = screen->GetContent<DemoContent>();
    ASSERT_NE(content, nullptr);
    // The lookup goes by type: the one loaded content answers as DemoContent and gives null when
    // asked for as OtherContent. The way back from content to controller follows the same rule.
    EXPECT_EQ(screen->GetContent<OtherContent>(), nullptr);
    EXPECT_EQ(content->GetController<JournalController>(), screen);
    EXPECT_EQ(content->GetController<OtherController>(), nullptr);
    EXPECT_FLOAT_EQ(screen->DownloadProgress(), 1);
    EXPECT_FLOAT_EQ(screen->LoadProgress(), 1);
    EXPECT_FLOAT_EQ(screen->PrefabProgress(), 1);

    // Whatever the layout's own placement, the content sits at the group's origin.
    auto t = content->transform();
    EXPECT_EQ(t->parent(), manager->GetContentGroup("UGUI VIEW")->transform());
    // Demo_TProc.prefab is placed at 5, 6, 7, turned by 30 degrees and scaled by 2, so zero,
    // identity and one can only come from a reset on attaching.
    EXPECT_EQ(t->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(t->localRotation(), Engine::Quaternion::identity());
    EXPECT_EQ(t->localScale(), Engine::Vector3::one());
    EXPECT_TRUE(Engine::Log::Contains("<color=#FF0000>Showing JournalController on UGUI VIEW</color>"));
}

TEST_F(ContentTest, ClosingPlaysOutAndEmptiesTheGroup) {
    auto screen = manager->Show(Screen("A"));
    WaitShown(screen);
    screen->Close();
    // No frame runs between Close and these checks. Play-out is not held, so PlayOut completes
    // inside the Close call and the whole chain down to the disposal has finished when it returns.
    EXPECT_TRUE(screen->IsClearRequested());
    EXPECT_TRUE(screen->IsDisposed());
    EXPECT_EQ(Active(), nullptr);
    Lines expected = kShown;
    expected.insert(expected.end(), {"OnRequestClear", "PlayOut", "OnPlayOutComplete", "Dispose"});
    EXPECT_EQ(Steps("A"), expected);
    Engine::Runtime::RunFrames(1);
    // The instance goes by Demo although its document is named Demo_TProc; the screen dump below
    // prints the same short name. A search for the long name would prove nothing.
    EXPECT_EQ(Engine::SceneObject::Find("Demo"), nullptr) << "the layout goes with its controller";
}

TEST_F(ContentTest, ShowingTheActiveScreenAgainDoesNothing) {
    auto screen = manager->Show(Screen("A"));
    WaitShown(screen);
    // Force lifts the same-class rule but not this one: a request for the very object that is
    // already active changes nothing with either value.
    for (bool force : {false, true}) {
        manager->Show(screen, force);
        Engine::Runtime::RunFrames(2);
        EXPECT_EQ(Steps("A"), kShown) << "force " << force;
        EXPECT_EQ(Active(), screen);
    }
}

TEST_F(ContentTest, ASecondScreenOfTheSameClassNeedsForce) {
    auto first = manager->Show(Screen("A"));
    WaitShown(first);
    auto ignored = Screen("B");
    bool ignoredEnded = false;
    // OnControllerDisposed is not among the four events that Watch() follows, so it needs its own
    // handler here and leaves no line in the journal.
    ignored->OnControllerDisposed.Add([&] { ignoredEnded = true; });
    manager->Show(ignored);
    EXPECT_TRUE(ignoredEnded) << "whoever waits on the ignored screen is told at once that it went";
    Engine::Runtime::RunFrames(3);
    EXPECT_EQ(Active(), first);
    EXPECT_EQ(Steps("B"), Lines{"Dispose"}) << "never loaded, never played in";
    EXPECT_EQ(Mode()->PendingController(), nullptr);
    EXPECT_EQ(Steps("A"), kShown);

    // C has the class of the active screen A, so it gets in only because of the force flag. A's
    // play-out completes inside this call, which is why A is already disposed before a frame has
    // run.
    auto forced = manager->Show(Screen("C"), true);
    EXPECT_TRUE(first->IsDisposed()) << "the first plays out and goes before the second loads";
    WaitShown(forced);
    EXPECT_EQ(Active(), forced);
    EXPECT_EQ(Steps("C"), kShown);
}

TEST_F(ContentTest, OfThreeRequestsInOneFrameOnlyTheLastLoadsAndTheOthersGoSilently) {
    auto a = manager->Show(Screen("A"));
    // Screen() builds only JournalController, so a screen of the other class is made directly and
    // watched by hand. Without Watch() an event raised on B would go unnoticed, and the silence
    // claimed for it would not be tested.
    auto b = manager->Show(Make<OtherController>("B", journal));
    b->Watch();
    auto c = manager->Show(Screen("C"));
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_TRUE(b->IsDisposed());
    EXPECT_EQ(Mode()->PendingController(), c);
    WaitShown(c);
    EXPECT_EQ(Steps("A"), Lines{"Dispose"});
    EXPECT_EQ(Steps("B"), Lines{"Dispose"});
    EXPECT_EQ(Steps("C"), kShown);
}

TEST_F(ContentTest, ARequestDuringPlayOutReplacesThePendingOneWhichLoadsInThePlayOutCallback) {
    auto first = Screen("A");
    // The held play-out keeps A active and disposing until FinishPlayOut is called, which opens
    // the window in which the next two requests arrive.
    first->holdPlayOut = true;
    manager->Show(first);
    WaitShown(first);

    // B is of another class, so it starts A's play-out without force. C shares A's class and is
    // forced.
    auto second = manager->Show(Make<OtherController>("B", journal));
    EXPECT_TRUE(Mode()->IsActiveDisposing());
    auto third = manager->Show(Screen("C"), true);
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_EQ(Mode()->PendingController(), third);
    EXPECT_EQ(Steps("A").back(), "PlayOut") << "play-out is asked for once";

    first->FinishPlayOut();
    // No frame has run: the pending screen started loading inside the play-out callback.
    EXPECT_EQ(Active(), third);
    // Only the preload hook has run so far, because the library still has to arrive over the
    // following frames.
    EXPECT_EQ(Steps("C"), Lines{"Preload"});
    EXPECT_THAT(Steps("B"), ElementsAre("Dispose"));
    WaitShown(third);
    EXPECT_EQ(Steps("C"), kShown);
}

TEST_F(ContentTest, AScreenClosedWhileLoadingIsInitialisedThenDisposedWithoutPlayIn) {
    struct Case {
        const char* name;
        bool closeBeforeLoad;  // else during InitAfterPrefabLoadComplete
    };
    for (const Case& k : {Case{"closed while loading", true}, Case{"closed in its init", false}}) {
        SCOPED_TRACE(k.name);
        // Both cases name their screen A, so the lines of the first would otherwise be counted in
        // the second.
        journal.clear();
        auto screen = Screen("A");
        screen->closeInInitAfterPrefabLoad = !k.closeBeforeLoad;
        manager->Show(screen);
        // One frame moves the request from pending to active and starts its load. Closing earlier
        // would test a waiting request, not a loading screen.
        Engine::Runtime::RunFrames(1);
        ASSERT_EQ(Active(), screen);
        if (k.closeBeforeLoad) screen->Close();
        EXPECT_EQ(Active(), screen) << "the group waits for the layout";
        // WaitShown would also stop as soon as the content exists, so disposal alone is awaited
        // here.
        Wait([&] { return screen->IsDisposed(); });
        const auto steps = Steps("A");
        EXPECT_NE(std::find(steps.begin(), steps.end(), "InitAfterPrefabLoadComplete"), steps.end());
        EXPECT_EQ(std::find(steps.begin(), steps.end(), "PlayIn"), steps.end());
        // The screen is dropped after its init without a completed play-out, since it was never
        // played in.
        EXPECT_EQ(std::find(steps.begin(), steps.end(), "OnPlayOutComplete"), steps.end());
        EXPECT_EQ(Active(), nullptr);
        Engine::Runtime::RunFrames(1);
    }
}

TEST_F(ContentTest, ClearOnAWaitingOrEmptyGroupChangesNothing) {
    manager->Clear("UGUI VIEW");
    // Clear accepts an unknown group ID quietly, whereas Show throws for one, as the routing test
    // checks.
    manager->Clear("NO SUCH GROUP");
    EXPECT_EQ(Active(), nullptr);

    auto screen = manager->Show(Screen("A"));
    // The request is still waiting and nothing is active, so there is nothing to play out. Clear
    // passes a null request to the group, and that must not push out the pending screen.
    manager->Clear("UGUI VIEW");
    EXPECT_EQ(Mode()->PendingController(), screen);
    Engine::Runtime::RunFrames(1);
    EXPECT_EQ(Active(), screen) << "the screen loads one frame after its request";
    WaitShown(screen);
    EXPECT_EQ(Steps("A"), kShown);
}

TEST_F(ContentTest, GroupsAreIndependent) {
    auto view = manager->Show(Screen("V"));
    auto modal = manager->Show(Screen("M", "UGUI MODAL"));
    WaitShown(view);
    WaitShown(modal);
    manager->Clear("UGUI MODAL");
    EXPECT_TRUE(modal->IsDisposed());
    EXPECT_FALSE(view->IsDisposed());
    EXPECT_EQ(Active("UGUI VIEW"), view);
}

TEST_F(ContentTest, DisposingTheManagerEndsEveryShownScreenThroughItsContent) {
    auto view = manager->Show(Screen("V"));
    auto modal = manager->Show(Screen("M", "UGUI MODAL"));
    WaitShown(view);
    WaitShown(modal);
    manager->Dispose();
    // TearDown skips its own Dispose when the pointer is empty, so the manager is disposed once.
    manager.reset();
    Engine::Runtime::RunFrames(1);
    for (const auto& c : {view, modal}) {
        EXPECT_TRUE(c->IsDisposed());
        EXPECT_EQ(Steps(c == view ? "V" : "M").back(), "Dispose");
    }
    EXPECT_EQ(Engine::SceneObject::Find("[CG] - UGUI VIEW"), nullptr);
}

TEST_F(ContentTest, ContentAndControllerDisposeEachOtherOnce) {
    for (bool contentFirst : {true, false}) {
        SCOPED_TRACE(contentFirst ? "content first" : "controller first");
        journal.clear();
        auto screen = manager->Show(Screen("A"));
        WaitShown(screen);
        auto content = screen->GetContent<DemoContent>();
        ASSERT_NE(content, nullptr);
        // Whichever side is disposed first has to take the other along, and the call coming back
        // must stop there. A count of exactly one Dispose line shows both: zero would mean the
        // controller was not reached, two that it was torn down again on the way back.
        if (contentFirst) {
            content->Dispose();
        } else {
            screen->Dispose();
        }
        EXPECT_TRUE(content->IsDisposed());
        EXPECT_TRUE(screen->IsDisposed());
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "A:Dispose"), 1);
        Engine::Runtime::RunFrames(1);
        EXPECT_TRUE(content->IsDestroyed());
        // The group still names the disposed screen until something asks it to go.
        manager->Clear("UGUI VIEW");
    }
}

TEST_F(ContentTest, RoutingFailuresNameTheController) {
    struct Case {
        std::string group;
        std::string message;
    };
    // The errors give the class with its namespace, unlike the log line in the first test, which
    // shows JournalController alone.
    const std::string name = "ContentTesting::JournalController";
    for (const Case& k :
         {Case{"", "[Content] - Controller " + name +
                       " doesn't have a Content Group ID. Did you add the ContentGroupAttribute or set the "
                       "ContentGroupID?"},
          Case{"UGUI NOWHERE",
               "[Content] - Tried to show " + name +
                   " with Content Group ID of UGUI NOWHERE but no group exists with that ID!"}}) {
        auto screen = Make<JournalController>("A", journal, k.group);
        try {
            manager->Show(screen);
            ADD_FAILURE() << "no error for group '" << k.group << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), k.message);
        }
        // A refused screen stays in the hands of the caller: Show throws without disposing it, so
        // the test does that itself.
        EXPECT_FALSE(screen->IsDisposed());
        screen->Dispose();
    }
}

TEST_F(ContentTest, ARepeatedGroupIdIsRefusedAndTheRegistryKept) {
    auto before = manager->GetContentGroup("UGUI VIEW");
    try {
        manager->CreateNewContentGroup(ContentGroupDataVO::Create("UGUI VIEW"));
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "[Content] - Tried to add existing group with id UGUI VIEW but it already exists!");
    }
    // The refusal must not replace the registered group or add an entry. The count of two is the
    // view and modal groups from SetUp.
    EXPECT_EQ(manager->GetContentGroup("UGUI VIEW"), before);
    EXPECT_EQ(manager->ContentGroups().size(), 2u);
    // Looking up an unknown ID gives null and does not throw.
    EXPECT_EQ(manager->GetContentGroup("UGUI ELSEWHERE"), nullptr);
}

TEST_F(ContentTest, TopLevelGroupsAndTheirScreensSurviveSceneLoads) {
    auto parent = Engine::SceneObject::Create("UI Root");
    parent->KeepAcrossSceneLoads();
    // This group gets a parent and an offset, so it hangs below that object at 1, 2, -3. The two
    // groups from SetUp are created with a null parent.
    auto nested = manager->CreateNewContentGroup(
        ContentGroupDataVO::Create("UGUI NESTED", ContentGroupMode::SINGLE, parent->transform(), {1, 2, -3}));
    EXPECT_EQ(nested->transform()->parent(), parent->transform());
    EXPECT_EQ(nested->transform()->localPosition(), (Engine::Vector3{1, 2, -3}));
    EXPECT_EQ(nested->SceneObject()->name(), "[CG] - UGUI NESTED");

    auto screen = manager->Show(Screen("A"));
    WaitShown(screen);
    // The stray object is the control: its destruction proves that the load really swept the
    // scene, so the survival of the group and its screen means something.
    auto stray = Engine::SceneObject::Create("Stray");
    Engine::SceneManager::Register("SceneNext", [] { Engine::SceneObject::Create("Next"); });
    Engine::SceneManager::LoadSceneAsync("SceneNext");
    Engine::Runtime::RunFrames(2);
    EXPECT_TRUE(stray->IsDestroyed());
    EXPECT_NE(Engine::SceneObject::Find("Next"), nullptr);
    auto view = manager->GetContentGroup("UGUI VIEW");
    EXPECT_TRUE(Engine::IsAlive(view));
    EXPECT_EQ(view->SceneObject()->name(), "[CG] - UGUI VIEW");
    EXPECT_FALSE(screen->IsDisposed());
    EXPECT_TRUE(Engine::IsAlive(screen->GetContent<DemoContent>()));
    // The parent was kept across scene loads, so the test removes it by hand.
    parent->Destroy();
}

TEST_F(ContentTest, GroupsOfOtherModesShowNothing) {
    auto stack =
        manager->CreateNewContentGroup(ContentGroupDataVO::Create("UGUI STACK", ContentGroupMode::STACK));
    // A group in STACK mode has no mode object. Show still accepts the screen without an error,
    // but no step of it runs, not even a disposal, so the test disposes it below.
    EXPECT_EQ(stack->GroupMode(), nullptr);
    auto screen = manager->Show(Screen("A", "UGUI STACK"));
    Engine::Runtime::RunFrames(3);
    EXPECT_THAT(Steps("A"), IsEmpty());
    screen->Dispose();
}

TEST_F(ContentTest, DeactivatingAllGroupsKeepsTheirScreens) {
    auto screen = manager->Show(Screen("A"));
    WaitShown(screen);
    manager->SetActiveOnAllContentGroupSceneObjects(false);
    // The switch acts on the group objects, and the content turns inactive through the hierarchy.
    // The controller's state is untouched, so the screen is still the active one afterwards.
    EXPECT_FALSE(screen->GetContent<DemoContent>()->SceneObject()->activeInHierarchy());
    manager->SetActiveOnAllContentGroupSceneObjects(true);
    EXPECT_TRUE(screen->GetContent<DemoContent>()->SceneObject()->activeInHierarchy());
    EXPECT_EQ(Active(), screen);
}

// Mended: a screen whose library fails does not stay loading; the asset manager's relay reports
// the error and the screen closes.
TEST_F(ContentTest, AScreenWhoseLibraryFailsClosesAfterTheError) {
    int relayed = 0;
    Tarsil::AssetManagement::AssetManager::Instance()->OnLibraryError.Add([&] { ++relayed; });
    // Made directly, since Screen() always uses the default layout and library. The bundle of
    // LibraryBroken is deleted in SetUp, so its download fails.
    auto screen = Make<JournalController>("A", journal, "UGUI VIEW", "Broken_TProc.prefab",
                                          std::vector<std::string>{"LibraryBroken"});
    screen->Watch();
    manager->Show(screen);
    Wait([&] { return screen->IsDisposed(); });
    EXPECT_EQ(relayed, 1);
    EXPECT_TRUE(screen->IsClearRequested());
    EXPECT_TRUE(screen->IsLoadFailed());
    // No layout came, so neither the load event nor the init hook appears. The screen closes
    // itself through the normal play-out, unlike one closed while loading, which waits for its
    // layout.
    EXPECT_EQ(Steps("A"), (Lines{"Preload", "OnRequestClear", "PlayOut", "OnPlayOutComplete", "Dispose"}));
    EXPECT_EQ(Active(), nullptr);

    auto next = manager->Show(Screen("B"));
    WaitShown(next);
    EXPECT_EQ(Steps("B"), kShown) << "the group shows the next screen";
}

// Mended: a layout that arrives after its controller was disposed does not stay in the scene.
TEST_F(ContentTest, ALayoutDeliveredAfterItsControllerWentIsDestroyed) {
    auto screen = manager->Show(Screen("A"));
    // The frame has to come first: before the load starts there is no preparing command either, so
    // the wait below would end at once.
    Engine::Runtime::RunFrames(1);
    Wait([&] { return !screen->IsPreparing(); });
    // This pins the narrow window under test, with the assets ready but the layout not yet
    // delivered. If the layout came earlier, the rest would only repeat an ordinary close.
    ASSERT_EQ(screen->GetContent<AbstractContent>(), nullptr) << "the layout is still being made";
    manager->Clear("UGUI VIEW");
    ASSERT_TRUE(screen->IsDisposed());
    // Ten frames give the late layout time to arrive, so that an instance left behind would be
    // found.
    Engine::Runtime::RunFrames(10);
    EXPECT_EQ(Engine::SceneObject::Find("Demo"), nullptr);
    // OnRequestClear is absent because the group was cleared from outside; it appears when the
    // screen itself calls Close.
    EXPECT_EQ(Steps("A"), (Lines{"Preload", "PlayOut", "OnPlayOutComplete", "Dispose"}));
}

// Mended: a layout that gives no content object (none in it, a refused document, an entry over the
// bundle's limit) closes the screen and takes the library error path, so that the app shows the
// failure instead of waiting for a screen that will not come.
TEST_F(ContentTest, ALayoutWithoutContentClosesTheScreenAndRaisesALibraryError) {
    struct Case {
        const char* layout;
        const char* entryLimit;  // the bundle's entry limit setting, or none
        const char* logged;
    };
    // The first layout is valid but has no content component, the second has a key that is
    // refused, and the third is the good Demo layout, made to fail only by a limit of 64, which
    // its document exceeds by far.
    const Case cases[] = {
        {"Bare_TProc.prefab", nullptr, "found no content object in its layout Bare_TProc.prefab"},
        {"Refused_TProc.prefab", nullptr, "Couldn't load Refused_TProc.prefab at Refused_TProc: unknown key"},
        {"Demo_TProc.prefab", "64", "Couldn't load Demo_TProc.prefab at (document): its entry declares"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        if (c.entryLimit)
            Tarsil::Core::Settings::Set(Tarsil::AssetManagement::PackageHandle::SETTING_MAX_ENTRY_BYTES,
                                        c.entryLimit);
        std::vector<std::string> reasons;
        auto assets = Tarsil::AssetManagement::AssetManager::Instance();
        // The handler captures a list local to this pass, while the asset manager outlives it. The
        // token lets the handler be removed before the list goes out of scope.
        auto token = assets->OnLibraryError.Add(
            [&](Engine::Object*, const Tarsil::AssetManagement::LibraryHandleErrorEventArgs& args) {
                reasons.push_back(args.LibraryHandle ? args.LibraryHandle->ErrorReason() : "");
            });
        auto screen = Make<JournalController>("A", journal, "UGUI VIEW", c.layout);
        manager->Show(screen);
        Wait([&] { return screen->IsDisposed(); });
        EXPECT_EQ(Active(), nullptr);
        EXPECT_TRUE(screen->IsLoadFailed());
        EXPECT_TRUE(Engine::Log::Contains(c.logged));
        // Each failure must be reported once, and the assertion also guards the access to the
        // first element below.
        ASSERT_EQ(reasons.size(), 1u);
        // The reported reason has the same form in all three cases; the particular cause, such as
        // the unknown key, is only looked for in the log.
        EXPECT_NE(reasons[0].find("found no content object in its layout " + std::string(c.layout)),
                  std::string::npos);
        assets->OnLibraryError.Remove(token);
        // The limit is a global setting, so it is lifted before the next case or test loads a
        // layout.
        Tarsil::Core::Settings::Unset(Tarsil::AssetManagement::PackageHandle::SETTING_MAX_ENTRY_BYTES);
        Engine::Runtime::RunFrames(1);
        // The bundle closes two seconds after the screen let go; the next case opens it again.
        Advance(3);
        // An old message left in the log could satisfy the next case's check.
        Engine::Log::Clear();
        journal.clear();
    }
}

TEST_F(ContentTest, TheScreenDumpListsShownScreensBottomFirstWithTheirLabels) {
    EXPECT_EQ(ScreenDump::Describe(*manager), "");
    // The modal screen is requested first but expected last, which shows that the dump follows the
    // order of the groups and not that of the requests.
    auto modal = manager->Show(Screen("M", "UGUI MODAL"));
    auto view = manager->Show(Make<OtherController>("V", journal));
    WaitShown(modal);
    WaitShown(view);
    // Body has no label and appears by name alone, with its labelled child indented below it.
    const std::string tree = "    Title: \"Hello\"\n    Body\n      Line: \"Second\"\n";
    EXPECT_EQ(ScreenDump::Describe(*manager), "[UGUI VIEW] OtherController\n  Demo\n" + tree +
                                                  "[UGUI MODAL] JournalController\n  Demo\n" + tree);
    // Child 1 is Body. Switching it off removes Body and the Line below it from the view's entry,
    // while the modal's own copy of the layout is still listed in full.
    view->GetContent<DemoContent>()->transform()->GetChild(1)->sceneObject()->SetActive(false);
    EXPECT_EQ(ScreenDump::Describe(*manager),
              "[UGUI VIEW] OtherController\n  Demo\n    Title: \"Hello\"\n[UGUI MODAL] JournalController\n  "
              "Demo\n" +
                  tree);
}

}  // namespace
