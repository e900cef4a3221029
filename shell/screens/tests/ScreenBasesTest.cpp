/*
 * Checks the modal, prompt and error base screens with small test screens: how each slides in and
 * out, what happens when it is closed early, and how it sorts, reports progress and passes
 * messages. A screen is shown through the content manager, WaitLoaded waits for its layout, and
 * Advance then plays its tweens. Play-in starts only after the layout is there, so a screen closed
 * or replaced before that has nothing to slide and leaves at once. Later tests cover the null
 * view, the mediator and a library that fails to load.
 */
#include <gtest/gtest.h>

#include <functional>

#include <vector>

#include "assets/services/BaseMediator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "shell/screens/NullViewController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::Mediator::MediatorPriority;

namespace {

// Lets a check stop on the last frame before a tween ends and then step over the end.
constexpr double kFrame = 1.0 / 60.0;

// Where the panel is when play-in starts, where it is at moments during play-in, how long play-in
// takes and where it ends, and where and how fast play-out takes it.
struct Timeline {
    Engine::Vector2 start;
    // Pairs of seconds since play-in started and the expected y. They must be in rising order,
    // because CheckSlide plays the difference from one to the next.
    std::vector<std::pair<double, float>> during;
    double inSeconds;
    float inY;
    float outY;
    double outSeconds;
};

class ScreenBasesTest : public ScreenTest {
protected:
    // Runs one screen through its whole life: load, play-in, close, play-out, disposal. The screen
    // is gone when it returns, so calls can follow one another without a screen left in the group.
    template <typename T>
    void CheckSlide(const std::shared_ptr<T>& screen, const Timeline& t) {
        Manager()->Show(screen, true);
        WaitLoaded(screen);
        EXPECT_NEAR(screen->PanelX(), t.start.x, 0.01f);
        EXPECT_NEAR(screen->PanelY(), t.start.y, 0.01f);
        double at = 0;
        for (const auto& [when, y] : t.during) {
            Advance(when - at);
            at = when;
            // The panel may be moving here, so the tolerance is wider than the 0.01 used where it
            // rests.
            EXPECT_NEAR(screen->PanelY(), y, 0.5f) << "at " << when << " s";
        }
        // Plays what is left up to one frame before the end. For the modal that is 0.7 - 1/60 -
        // 0.45, about 0.233 s; with no moments listed, the whole play-in less a frame.
        Advance(t.inSeconds - kFrame - at);
        EXPECT_EQ(screen->playInCompletions, 0) << "one frame before the end of play-in";
        Advance(kFrame);
        EXPECT_EQ(screen->playInCompletions, 1);
        EXPECT_NEAR(screen->PanelY(), t.inY, 0.01f);

        screen->Close();
        Advance(t.outSeconds - kFrame);
        EXPECT_EQ(screen->playOutCompletions, 0) << "one frame before the end of play-out";
        EXPECT_FALSE(screen->IsDisposed());
        Advance(kFrame);
        EXPECT_EQ(screen->playOutCompletions, 1);
        EXPECT_NEAR(screen->PanelY(), t.outY, 0.01f);
        EXPECT_TRUE(screen->IsDisposed()) << "the group disposes the screen after play-out";
    }
};

TEST_F(ScreenBasesTest, EachBaseSlidesItsPanelOnItsOwnTimeline) {
    {
        SCOPED_TRACE("modal: 900 below its place, 0.2 s pause, 0.5 s out-quad; leaves to -1900");
        // Out-quad at half time has covered three quarters of the way: -780 + 0.75 x 900 = -105.
        CheckSlide(Make<TestModal>(Engine::Vector2{40, 120}),
                   {{40, -780}, {{0.2, -780}, {0.45, -105}}, 0.7, 120, -1900, 0.5});
    }
    {
        SCOPED_TRACE("prompt: one screen height above its place, 0.5 s; leaves one height below");
        // Starts at 50 + 600 = 650. The way out ends at -600 exactly, without the 50 of the
        // panel's place.
        CheckSlide(Make<TestPrompt>(Engine::Vector2{0, 50}, 600.0f), {{0, 650}, {}, 0.5, 50, -600, 0.5});
    }
    {
        SCOPED_TRACE("prompt of height 0: stays, and still takes 0.5 s each way");
        // Start, end and exit coincide, yet both completions must still wait for the full time
        // instead of coming at once.
        CheckSlide(Make<TestPrompt>(Engine::Vector2{0, 0}, 0.0f), {{0, 0}, {{0.25, 0}}, 0.5, 0, 0, 0.5});
    }
    {
        SCOPED_TRACE("error: always from (0, 900) to y 0, whatever its place; leaves to -900");
        // The place of (300, -200) is there to be ignored: x starts at 0 and y ends at 0.
        CheckSlide(Make<TestError>(Engine::Vector2{300, -200}), {{0, 900}, {}, 0.5, 0, -900, 0.5});
    }
}

TEST_F(ScreenBasesTest, AModalClearedDuringItsPlayInLeavesFromWhereItIs) {
    auto modal = Manager()->Show(Make<TestModal>(Engine::Vector2{0, 0}), true);
    WaitLoaded(modal);
    Advance(0.45);
    // Half of the slide is done after the 0.2 s pause: -900 + 0.75 x 900 = -225.
    ASSERT_NEAR(modal->PanelY(), -225, 0.5f);
    modal->Close();
    EXPECT_NEAR(modal->PanelY(), -225, 0.5f) << "the play-in tween is killed where it was";
    Advance(0.25);
    // Play-out starts from -225 and has -1675 to go to -1900. At half time three quarters are
    // covered: -225 - 1256.25 = -1481.25.
    EXPECT_NEAR(modal->PanelY(), -225 + 0.75f * (-1900 + 225), 0.5f);
    Advance(0.25);
    EXPECT_TRUE(modal->IsDisposed());
    // A killed play-in does not count as completed, so only the play-out reports.
    EXPECT_EQ(modal->playInCompletions, 0);
    EXPECT_EQ(modal->playOutCompletions, 1);
}

TEST_F(ScreenBasesTest, AScreenReplacedWhileItsLayoutLoadsGoesAtOnce) {
    // Each base: a screen forced over one whose layout is still on its way.
    const std::function<std::shared_ptr<Tarsil::Content::AbstractContentController>()> makers[] = {
        [] {
            return Make<TestModal>(Engine::Vector2{0, 0});
        },
        [] {
            return Make<TestPrompt>(Engine::Vector2{0, 0}, 600.0f);
        },
        [] {
            return Make<TestError>(Engine::Vector2{0, 0});
        },
    };
    for (const auto& make : makers) {
        auto first = make();
        Manager()->Show(first, true);
        // One frame makes the first screen active while its layout is still loading, the state
        // this test is about.
        Frames(1);
        ASSERT_EQ(Active(first->ContentGroupID()), first) << "the first is loading";
        auto second = make();
        Manager()->Show(second, true);
        // Checked without running a frame, so the forced show has to dispose the first screen
        // itself.
        EXPECT_TRUE(first->IsDisposed()) << "nothing to play out";
        RunUntilNetwork([&] { return Active(second->ContentGroupID()) == second; });
        // One second is longer than any of the three play-ins, and again longer than the
        // play-outs, so the group is empty for the next base.
        Advance(1.0);
        second->Close();
        Advance(1.0);
    }
}

TEST_F(ScreenBasesTest, OnlyAModalThePlayerDismissedReportsItOnceWhileItStillExists) {
    for (bool dismissed : {true, false}) {
        SCOPED_TRACE(dismissed ? "dismissed" : "cleared");
        auto modal = Manager()->Show(Make<TestModal>(Engine::Vector2{0, 0}), true);
        WaitLoaded(modal);
        // Play-in takes 0.7 s, so the modal has come to rest before it is dismissed or closed.
        Advance(0.7);
        int heard = 0;
        bool aliveWhenHeard = false;
        // The lambda captures the modal's pointer by reference, so the handler does not keep the
        // modal alive and the disposal check stays honest.
        modal->OnDismiss.Add([&] {
            ++heard;
            aliveWhenHeard = !modal->IsDisposed();
        });
        if (dismissed)
            modal->Dismiss();
        else
            modal->Close();
        Advance(0.6);
        ASSERT_TRUE(modal->IsDisposed());
        EXPECT_EQ(heard, dismissed ? 1 : 0);
        // The flag keeps its false when nothing was heard, so for the cleared modal this expects
        // false as well.
        EXPECT_EQ(aliveWhenHeard, dismissed);
    }
}

TEST_F(ScreenBasesTest, ACanvasSortsByHowNearItsGroupIsToTheUICamera) {
    struct Case {
        const char* name;
        float cameraZ;
        bool error;  // the error screen (depth -99), else the modal (depth -5)
        float planeDistance;
    };
    // The plane distance is the group's depth less the camera's z: -5 + 500 = 495, -99 + 500 = 401
    // and -99 + 99 = 0. The sorting order is its negative, so the error at -401 draws over the
    // modal at -495.
    for (const Case& c : {Case{"modal", -500, false, 495}, Case{"error, nearer", -500, true, 401},
                          Case{"error at the camera's depth", -99, true, 0}}) {
        SCOPED_TRACE(c.name);
        auto camera = Engine::SceneObject::Create("UI Camera")->AddComponent<Engine::Camera>();
        camera->transform()->SetPosition({0, 0, c.cameraZ});
        // Set before the screen is shown, so that the canvas finds this case's camera when it is
        // prepared.
        AppContent::Instance()->Camera2D_UGUI = camera;
        // The two screens have different types, so their common base and their content are kept
        // for the checks both cases share.
        std::shared_ptr<Vexlo::Lotto::UI::BaseLottoUGUIController> screen;
        std::shared_ptr<Vexlo::Lotto::UI::GenericErrorContent> content;
        if (c.error) {
            auto error = Manager()->Show(Make<TestError>(Engine::Vector2{0, 0}), true);
            WaitLoaded(error);
            screen = error;
            content = error->Content();
        } else {
            auto modal = Manager()->Show(Make<TestModal>(Engine::Vector2{0, 0}), true);
            WaitLoaded(modal);
            screen = modal;
            content = modal->Content();
        }
        auto canvas = content->SceneObject()->GetComponent<Engine::UI::Canvas>();
        ASSERT_TRUE(canvas);
        EXPECT_EQ(canvas->worldCamera(), camera);
        EXPECT_FALSE(canvas->pixelPerfect());
        EXPECT_FLOAT_EQ(canvas->planeDistance(), c.planeDistance);
        EXPECT_EQ(canvas->sortingOrder(), -static_cast<int32_t>(c.planeDistance));
        EXPECT_EQ(content->transform()->localPosition(), Engine::Vector3::zero())
            << "it keeps its group's place";
        // The screen has to be gone before the camera its canvas uses is destroyed.
        screen->Close();
        Advance(1);
        Engine::Runtime::Destroy(camera->sceneObject());
        Frames(1);
    }
}

// Writes the three progress fields directly, so that their weights can be checked without a load.
class ProgressModal : public TestModal {
public:
    ProgressModal() : TestModal({0, 0}) {}
    void Set(float download, float load, float layout) {
        m_LibraryDownloadToDiskProgress = download;
        m_LibraryLoadIntoMemoryProgress = load;
        m_ContentPrefabLoadProgress = layout;
    }
};

TEST_F(ScreenBasesTest, LoadProgressWeighsDownloadLoadAndLayout) {
    struct Case {
        float download, load, layout, expected;
    };
    auto screen = Make<ProgressModal>();
    // The weights are 0.8 for the download, 0.15 for the load into memory and 0.05 for the layout.
    // With the first two finished that makes 0.95, and with all three at half it makes 0.5.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 0, 0, 0.8f}, Case{1, 1, 0, 0.95f}, Case{1, 1, 1, 1},
                          Case{0.5f, 0.5f, 0.5f, 0.5f}}) {
        screen->Set(c.download, c.load, c.layout);
        EXPECT_FLOAT_EQ(screen->ReturnContentLoadProgress(), c.expected)
            << c.download << " " << c.load << " " << c.layout;
    }

    // A fresh screen, so the 1 at the end comes from loading and not from values set above.
    auto shown = Make<ProgressModal>();
    EXPECT_FLOAT_EQ(shown->ReturnContentLoadProgress(), 0);
    Manager()->Show(shown, true);
    WaitLoaded(shown);
    EXPECT_FLOAT_EQ(shown->ReturnContentLoadProgress(), 1) << "a real load ends at 1";
}

TEST_F(ScreenBasesTest, ClosingANullViewThatWasNeverShownLoadsNothing) {
    auto view = Make<Vexlo::Lotto::UI::NullViewController>();
    EXPECT_EQ(view->ContentGroupID(), "NULL");
    EXPECT_EQ(view->ContentPrefabID(), "ViewNull_TProc.prefab");
    EXPECT_TRUE(view->ContentRequiredLibraries().empty());
    EXPECT_EQ(view->ContentManager(), Manager());
    view->Close();
    EXPECT_TRUE(view->IsClearRequested());
    // A few frames give a load time to begin if closing had wrongly started one; the group must
    // stay empty and the log without errors.
    Frames(3);
    EXPECT_EQ(Active("NULL"), nullptr);
    EXPECT_EQ(ErrorLines(), 0);
}

class ListeningModal : public TestModal {
public:
    ListeningModal() : TestModal({0, 0}) {}
    int received = 0;
    bool ReceiveMessage(const std::string& message, const Vexlo::Lotto::Mediator::MessageData&) override {
        // Counts a message whether or not it is handled. The returned true is what tells the
        // sender that somebody took it.
        ++received;
        return message == "PING";
    }
};

TEST_F(ScreenBasesTest, MessagesReachOtherClientsOnlyAndPromptsRankAboveViews) {
    auto bus = Make<Vexlo::Lotto::Mediator::BaseMediator>();
    auto listener = Make<ListeningModal>();
    auto view = Make<TestModal>(Engine::Vector2{0, 0});
    auto prompt = Make<TestPrompt>(Engine::Vector2{0, 0}, 100.0f);
    for (const auto& client :
         std::vector<std::shared_ptr<Vexlo::Lotto::Mediator::IMediatorClient>>{listener, view, prompt})
        bus->Register(client);
    EXPECT_EQ(view->Priority(), MediatorPriority::View);
    EXPECT_EQ(prompt->Priority(), MediatorPriority::Prompt);
    // The prompt was registered last yet comes first, so the order follows priority. The cast is
    // needed because the list holds interface pointers, whose address can differ from that of the
    // whole object.
    EXPECT_EQ(bus->ClientList().front().get(),
              static_cast<Vexlo::Lotto::Mediator::IMediatorClient*>(prompt.get()));

    // Only the listener answers PING, so false here means that the bus passed over the sender.
    EXPECT_FALSE(listener->SendMessage(*bus, "PING")) << "not delivered back to its sender";
    EXPECT_EQ(listener->received, 0);
    EXPECT_TRUE(view->SendMessage(*bus, "PING"));
    EXPECT_EQ(listener->received, 1);
    EXPECT_FALSE(view->SendMessage(*bus, "OTHER", std::string("data"))) << "nobody handles it";
    for (const auto& client :
         std::vector<Vexlo::Lotto::Mediator::IMediatorClient*>{listener.get(), view.get(), prompt.get()})
        bus->Unregister(client);
}

}  // namespace

namespace {

// A sliding screen whose library the server does not have.
template <typename Base>
class UnloadableScreen : public Base {
public:
    // The group is a parameter so that one template can stand in for each of the three bases.
    explicit UnloadableScreen(std::string group)
        : Base(std::move(group), "ViewIWGameOverBG_TProc.prefab", {"LibraryViewInterrupterMessageAssets"}) {}
};

// The library's failure clears the screen before it has a layout: each base leaves its group at once
// and nothing is slid.
TEST_F(ScreenBasesTest, AScreenWhoseLibraryFailsLeavesItsGroupWithoutAPanelToSlide) {
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    // Points this one library at a folder the local server does not have, so its download must
    // fail.
    assets->SetLibraryAssetBundlesURL("LibraryViewInterrupterMessageAssets", server->BaseURL() + "missing/");
    int libraryErrors = 0;
    assets->OnLibraryError.Add([&libraryErrors] { ++libraryErrors; });  // as the app object does
    const std::vector<std::pair<std::string, std::shared_ptr<Tarsil::Content::AbstractContentController>>>
        screens = {
            {"UGUI MODAL", Make<UnloadableScreen<Vexlo::Lotto::UI::AbstractModalController>>("UGUI MODAL")},
            {"UGUI PROMPT",
             Make<UnloadableScreen<Vexlo::Lotto::UI::AbstractPromptController>>("UGUI PROMPT")},
            {"UGUI ERROR", Make<UnloadableScreen<Vexlo::Lotto::UI::AbstractErrorController>>("UGUI ERROR")},
        };
    for (const auto& entry : screens) {
        const std::string& group = entry.first;
        const auto screen = entry.second;
        SCOPED_TRACE(group);
        // Cleared for each screen, so that a logged exception is blamed on the base that caused
        // it.
        Engine::Log::Clear();
        Manager()->Show(screen, true);
        RunUntilNetwork([&screen] { return screen->IsDisposed(); }, 10);
        EXPECT_TRUE(screen->IsDisposed());
        EXPECT_EQ(Active(group), nullptr);
        EXPECT_FALSE(Engine::Log::Contains("threw")) << "no tween on a missing panel";
    }
    // One error for each screen: the failure is reported again every time and not only for the
    // first that asks.
    EXPECT_EQ(libraryErrors, 3);
}

}  // namespace
