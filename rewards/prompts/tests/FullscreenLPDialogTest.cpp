#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/TestAssets.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"
#include "platform/android/CustomMessagingStandIn.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/marketing/MarketingSDKStandIn.h"
#include "platform/webview/NativeWebViewStandIn.h"
#include "rewards/prompts/FullscreenLPDialogContent.h"
#include "rewards/prompts/FullscreenLPDialogController.h"
#include "server/data/ApiVO.h"
#include "server/data/AppDataVO.h"
#include "server/tracking/LeanplumManager.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/app/InitLeanplumCommand.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Engine::Vector2;
using Platform::Android::AndroidBridgeStandIn;
using Vexlo::Lotto::UI::FullscreenLPDialogController;

namespace {

// Serves as the trigger's name, as the key of the stored context values and as the name expected
// in the released list, so one constant keeps the three equal.
constexpr char DIALOG[] = "Fullscreen LP Dialog";
constexpr char GROUP[] = "UGUI LEANPLUM DIALOG";

// The marketing service started on an Android device through its start command, whose message
// bridge hands the dialog its arguments; the pictures are files of the test's folder.
class FullscreenLPDialogTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The expected picture sizes rest on this resolution: 2000 x 1000 fits a width of 1920 as
        // 1920 x 960 and is then reduced to the width cap of 1440.
        Engine::Screen::SetResolution(1920, 1080);
        Platform::RuntimePlatform::SetCurrent({Platform::OperatingSystem::Android, false});
        bridge = Make<AndroidBridgeStandIn>();
        Platform::Android::AndroidBridge::SetCurrent(bridge);
        marketing = Make<Platform::Marketing::MarketingSDKStandIn>();
        Platform::Marketing::MarketingSDK::SetCurrent(marketing);
        tracking.emplace(std::vector<std::string>{});
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Api = Make<Vexlo::Lotto::Data::ApiVO>();
        app->AppData->Api->IsLeanplumEnabled = true;
        bool started = false;
        auto start = Make<Vexlo::Lotto::Command::InitLeanplumCommand>();
        start->OnComplete().Add([&started] { started = true; });
        start->Execute();
        RunUntilNetwork([&started] { return started; });
        ASSERT_TRUE(app->LeanplumManager);
        Picture("cta.png", 2000, 1000);
        Picture("close.png", 100, 100);
        Message("cta.png", "close.png", "1", "1", "https://promo.example.test/offer");
    }
    void TearDown() override {
        bridge.reset();
        marketing.reset();
        ScreenTest::TearDown();
    }
    std::string Path(const std::string& name) const { return dir.str() + "/" + name; }
    void Picture(const std::string& name, int w, int h) {
        Engine::Testing::WriteFile(Path(name), Engine::Testing::SolidPng(w, h, 0x3366FFFF));
    }
    // Stores the values without showing anything. A later call writes the same keys again, which
    // is how the loops change the message between passes. A picture's name need not exist on disk,
    // since just its path is stored.
    void Message(const std::string& cta, const std::string& close, const std::string& x, const std::string& y,
                 const std::string& link) {
        auto& side = bridge->CustomMessaging();
        side.SetContextValue(DIALOG, "CTA Image", Path(cta));
        side.SetContextValue(DIALOG, "Close Button Image", Path(close));
        side.SetContextValue(DIALOG, "Close Button Position X", x);
        side.SetContextValue(DIALOG, "Close Button Position Y", y);
        side.SetContextValue(DIALOG, "CTA Web Link", link);
        side.SetContextValue(DIALOG, "Tracking Tag", "TAG-1");
    }
    // Triggers the message and waits for the dialog's layout, played in.
    std::shared_ptr<FullscreenLPDialogController> Trigger() {
        bridge->CustomMessaging().Trigger(DIALOG);
        Frames(1);
        // The group makes it active once its layout is in; the pictures are read on the disk worker.
        std::shared_ptr<FullscreenLPDialogController> dialog;
        // Waits for content or for a clear request, so a dialog that gives up does not hold the
        // wait. The cast yields null while the group is empty or holds another kind of screen, and
        // the result can still be null afterwards, which is why callers assert it.
        RunUntilNetwork(
            [&] {
                dialog = std::dynamic_pointer_cast<FullscreenLPDialogController>(Active(GROUP));
                return dialog && (dialog->IsClearRequested() || dialog->Content());
            },
            10);
        Frames(2);
        return dialog;
    }
    std::vector<std::string> Pages() const {
        auto view = std::dynamic_pointer_cast<Platform::WebView::NativeWebViewStandIn>(
            Platform::WebView::NativeWebView::Current());
        return view ? view->Opened() : std::vector<std::string>{};
    }
    const std::vector<std::string>& Released() const { return bridge->CustomMessaging().ReleasedContexts(); }

    std::shared_ptr<AndroidBridgeStandIn> bridge;
    std::shared_ptr<Platform::Marketing::MarketingSDKStandIn> marketing;
    // Optional so that SetUp can construct it after the base class is set up, and not together
    // with the fixture.
    std::optional<Vexlo::Testing::TrackingRecorder> tracking;
};

TEST(FullscreenLPDialogLayoutTest, ThePictureFitsTheScreenWithinItsCapsAndTheCloseButtonFollowsIt) {
    const struct {
        Vector2 picture, size;
    } cases[] = {
        {{2000, 1000}, {1440, 720}},    // by width to 1920 x 960, then the width cap
        {{600, 900}, {533.333f, 800}},  // by height to 720 x 1080, then the height cap
        {{500, 500}, {800, 800}},       // square: by height, then the height cap
        {{100, 50}, {1440, 720}},
    };
    // The smaller of the two screen ratios scales the picture, upwards too: 100 x 50 grows 19.2
    // times to 1920 x 960, then shrinks by 0.75 to 1440 x 720. For 600 x 900 the ratio is 1080 /
    // 900 = 1.2, and the height cap takes the width from 720 down to 533.333.
    for (const auto& c : cases) {
        const Vector2 size = FullscreenLPDialogController::FitPicture({1920, 1080}, c.picture);
        EXPECT_NEAR(size.x, c.size.x, 0.01f) << c.picture.x << " x " << c.picture.y;
        EXPECT_NEAR(size.y, c.size.y, 0.01f) << c.picture.x << " x " << c.picture.y;
    }
    // (1, 1): 50 left of and 50 below the top-right corner of a 1440 x 720 picture at (10, 20).
    const Vector2 at = FullscreenLPDialogController::ClosePosition({10, 20}, {1440, 720}, 1, 1, {100, 100});
    EXPECT_FLOAT_EQ(at.x, 10 + 720 - 50);
    EXPECT_FLOAT_EQ(at.y, 20 + 360 - 50);
    // At 0.5 the picture's size contributes nothing, so what remains is half of the 100 x 100
    // button, subtracted on both axes just as in the case above.
    const Vector2 centre =
        FullscreenLPDialogController::ClosePosition({0, 0}, {1440, 720}, 0.5f, 0.5f, {100, 100});
    EXPECT_FLOAT_EQ(centre.x, -50);
    EXPECT_FLOAT_EQ(centre.y, -50);
}

TEST_F(FullscreenLPDialogTest, TheMessageOpensTheDialogWhoseCallToActionOpensItsLinkAndReleasesIt) {
    auto dialog = Trigger();
    ASSERT_TRUE(dialog && dialog->Content());
    EXPECT_TRUE(Engine::Log::Contains("Leanplum Manager Custom Message Recieved Fullscreen LP Dialog"));
    const auto& c = *dialog->Content();
    // The texture keeps the file's own size while the rectangle is fitted; 2000 also tells cta.png
    // from close.png, which is 100 wide.
    EXPECT_EQ(c.CTAImage->texture()->width(), 2000);
    const Vector2 size = c.CTAImage->rectTransform()->sizeDelta();
    EXPECT_NEAR(size.x, 1440, 0.01f);
    EXPECT_NEAR(size.y, 720, 0.01f);
    const Vector2 picture = c.CTAImage->rectTransform()->anchoredPosition();
    const auto button = std::dynamic_pointer_cast<Engine::UI::RectTransform>(c.CloseBtn->transform());
    // Taken relative to the picture's position, so the check holds wherever the layout puts the
    // picture: 720 and 360 are half its size, 50 is half the button.
    EXPECT_NEAR(button->anchoredPosition().x, picture.x + 720 - 50, 0.01f);
    EXPECT_NEAR(button->anchoredPosition().y, picture.y + 360 - 50, 0.01f);

    Tap(c.CTABtn);
    Frames(2);
    // Comparing the whole list also proves that the link was opened once and not twice.
    EXPECT_EQ(Pages(), std::vector<std::string>{"https://promo.example.test/offer"});
    EXPECT_EQ(Active(GROUP), nullptr) << "the dialog cleared itself";
    EXPECT_TRUE(dialog->IsControllerDisposed());
    EXPECT_EQ(Released(), std::vector<std::string>{DIALOG});
}

TEST_F(FullscreenLPDialogTest, AnEmptyOrForeignLinkOnlyClosesAndOtherMessagesAreIgnored) {
    for (const std::string link : {"", "market://details?id=other.app", "javascript:alert(1)"}) {
        SCOPED_TRACE(link);
        Message("cta.png", "close.png", "0.5", "0.5", link);
        auto dialog = Trigger();
        ASSERT_TRUE(dialog && dialog->Content());
        Tap(dialog->Content()->CTABtn);
        Frames(2);
        EXPECT_TRUE(Pages().empty()) << "nothing opens";
        EXPECT_EQ(Active(GROUP), nullptr);
    }
    // One release for each of the three links: closing without opening a page still hands the
    // context back.
    EXPECT_EQ(Released().size(), 3u);

    bridge->CustomMessaging().Trigger("Another Message");
    Frames(2);
    EXPECT_EQ(Active(GROUP), nullptr) << "other names are ignored";
    // The log line shows that the manager did receive the message, so the empty group means it was
    // turned down and not lost on the way.
    EXPECT_TRUE(Engine::Log::Contains("Leanplum Manager Custom Message Recieved Another Message"));
}

TEST_F(FullscreenLPDialogTest, APictureThatCannotBeReadClearsTheDialogRightAfterItsPlayIn) {
    Engine::Testing::WriteFile(Path("text.png"), std::vector<uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'});
    // Cut in half, the file still begins as a PNG, so it gets further than the plain text or the
    // missing file before it fails.
    auto png = Engine::Testing::SolidPng(50, 50, 0xFF0000FF);
    png.resize(png.size() / 2);
    Engine::Testing::WriteFile(Path("half.png"), png);
    size_t released = 0;
    for (const auto& [cta, close] : std::vector<std::pair<std::string, std::string>>{
             {"missing.png", "close.png"}, {"cta.png", "text.png"}, {"half.png", "close.png"}}) {
        SCOPED_TRACE(cta + " " + close);
        // Cleared in each pass, or the error logged by the previous one would satisfy the check
        // below.
        Engine::Log::Clear();
        Message(cta, close, "1", "1", "https://promo.example.test/");
        bridge->CustomMessaging().Trigger(DIALOG);
        // It plays in and clears itself in the same step: what is left to see is its release.
        RunUntilNetwork([&] { return Released().size() > released; }, 10);
        released = Released().size();
        EXPECT_TRUE(Engine::Log::Contains("a picture of the message could not be read"));
        EXPECT_EQ(Active(GROUP), nullptr);
        EXPECT_TRUE(Pages().empty());
    }
    EXPECT_EQ(Released().size(), 3u) << "every disposal releases the message";
}

TEST_F(FullscreenLPDialogTest, ASecondMessageDoesNotPushTheShownDialogAside) {
    auto first = Trigger();
    ASSERT_TRUE(first && first->Content());
    // Fired directly, since the Trigger helper would find the first dialog still in the group and
    // return that one.
    bridge->CustomMessaging().Trigger(DIALOG);
    Frames(2);
    // Time for a second dialog's pictures to be read, were it to show.
    for (int i = 0; i < 20; ++i) {
        Engine::WebRequest::WaitForNetwork(0.02);
        Frames(1);
    }
    EXPECT_EQ(Active(GROUP), first) << "not forced: the dialog on screen keeps its place";
    // This release belongs to the second message; the first is still on screen and adds its own
    // when it is closed below.
    EXPECT_EQ(Released().size(), 1u) << "the dialog given up releases its message";
    Tap(first->Content()->CloseBtn);
    Frames(2);
    EXPECT_EQ(Released().size(), 2u);
}

TEST_F(FullscreenLPDialogTest, TheCloseButtonClosesAndTheContextsDisposalUnsubscribes) {
    auto dialog = Trigger();
    ASSERT_TRUE(dialog && dialog->Content());
    Tap(dialog->Content()->CloseBtn);
    Frames(2);
    EXPECT_TRUE(Pages().empty());
    EXPECT_EQ(Active(GROUP), nullptr);
    EXPECT_EQ(Released(), std::vector<std::string>{DIALOG});

    // Kept before the context goes, so that the test can still reach the manager and dispose of it
    // at the end.
    auto manager = AppContent::Instance()->LeanplumManager;
    AppContent::Instance()->Dispose();
    // The first trigger logged the same text, so the log must be emptied for the absence below to
    // mean anything.
    Engine::Log::Clear();
    bridge->CustomMessaging().Trigger(DIALOG);
    Frames(2);
    EXPECT_FALSE(Engine::Log::Contains("Custom Message Recieved")) << "the disposed context hears nothing";
    manager->Dispose();
}

}  // namespace
