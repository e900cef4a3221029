/*
 * Puts four screens on through the screen manager, one after another, and checks what the printer
 * writes to standard output for each. The fixture first fills the shared app content with empty
 * data objects, then makes the printer. For each case the test shows the screen, runs frames until
 * its content exists, and searches the captured text for a group header and one text of the
 * screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ScreenPrinter.h"
#include "devserver/GameServer.h"
#include "devtools/legacy/DisclaimerBarUGUIController.h"
#include "devtools/legacy/MiniRegEntryPromptController.h"
#include "devtools/legacy/ViewLoginController.h"
#include "devtools/legacy/ViewMainMenuController.h"
#include "framework/content/AbstractContent.h"
#include "lobby/records/MainMenuDataVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using ScreenTesting::AppContent;
using Vexlo::Run::ScreenPrinter;

// The screens the app carries but never opens, shown as an owner would: the run's printer shows
// each in its group with its texts.
class LegacyScreensPrinterTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        // Config hangs on AppData, so AppData has to be assigned first.
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        printer = Make<ScreenPrinter>();
    }
    // The capture spans a single AfterFrame call, so the result holds what that call prints and
    // nothing from earlier frames.
    std::string Look() {
        testing::internal::CaptureStdout();
        printer->AfterFrame();
        return testing::internal::GetCapturedStdout();
    }
    // Frames until the screen is on and its play-in has run, then what the printer shows.
    std::string Shown(const std::shared_ptr<Tarsil::Content::AbstractContentController>& screen) {
        Manager()->Show(screen, true);
        WaitUntil([&] {
            // A screen that is disposed before it has content also ends the wait; the text checks
            // then decide the case.
            return screen->IsDisposed() || screen->GetContent<Tarsil::Content::AbstractContent>() != nullptr;
        });
        Advance(3.0);
        return Look();
    }
    std::shared_ptr<ScreenPrinter> printer;
};

TEST_F(LegacyScreensPrinterTest, EachScreenPrintsInItsGroupWithItsTexts) {
    struct Case {
        std::shared_ptr<Tarsil::Content::AbstractContentController> screen;
        const char* header;
        const char* text;
    };
    auto menuData = Make<Vexlo::Lotto::Data::MainMenuDataVO>();
    menuData->ShouldShowLotto = true;
    // All four controllers exist before the first is shown, so menuData has to be filled in above.
    const Case cases[] = {
        {Make<Vexlo::Lotto::UI::DisclaimerBarUGUIController>(),
         "screen [UGUI DISCLAIMER] DisclaimerBarUGUIController",
         "Apple is not a sponsor nor is involved in any way with these contests or sweepstakes"},
        {Make<Vexlo::Lotto::UI::MiniRegEntryPromptController>(),
         "screen [UGUI USER LOGIN] MiniRegEntryPromptController",
         "Please enter your Email Address and select a password"},
        {Make<Vexlo::Lotto::UI::ViewLoginController>(), "screen [UGUI VIEW] ViewLoginController",
         "SIGN IN WITH FACEBOOK"},
        {Make<Vexlo::Lotto::UI::ViewMainMenuController>(menuData),
         "screen [UGUI VIEW] ViewMainMenuController", "PLAY NOW"},
    };
    for (const Case& c : cases) {
        // Two cases share the group UGUI VIEW, so the trace uses the whole header, whose
        // controller name tells them apart.
        SCOPED_TRACE(c.header);
        const std::string shown = Shown(c.screen);
        // These are substring searches, so other screens in the same print do not disturb them.
        EXPECT_NE(shown.find(c.header), std::string::npos) << shown;
        EXPECT_NE(shown.find(c.text), std::string::npos) << shown;
    }
    // Screens are not cleared between cases, only here after the last one.
    for (const char* group : {"UGUI DISCLAIMER", "UGUI USER LOGIN", "UGUI VIEW", "UGUI HUD"})
        Manager()->Clear(group);
    Advance(2.0);
}

}  // namespace
