/*
 * Checks what the console shows of the UI and when it takes a tap. The fixture writes two small
 * prefabs, shows them through the content manager and captures standard output around the
 * printer's calls. AfterFrame reports what has changed since the last look, while PrintAll prints
 * what stands on screen at that moment. The last test adds a Console on a pipe and taps one button
 * through a held play-in, a standing screen and a held play-out.
 */
#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "app/Console.h"
#include "app/ScreenPrinter.h"
#include "devserver/GameServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIQuery.h"
#include "framework/content/tests/ContentTestSupport.h"
#include "shell/context/AppContent.h"
#include "tools/packer/BundlePacker.h"

namespace {

using ContentTesting::JournalController;
using Vexlo::Run::ScreenPrinter;

// The content test's screens, plus a dialog with its own canvas: a title, a button with its label
// and a hidden line.
class ScreenPrinterTest : public ContentTesting::ContentTest {
protected:
    // The prefab files are written before the base SetUp runs, so they are in the folder when it
    // starts. The test's manager becomes the application's content manager before the printer is
    // made.
    void SetUp() override {
        Write(dir.str() + "/gamedata/libraries/LibraryScreens/PackageCommon/Dialog_TProc.prefab", R"({
            "name": "Dialog_TProc",
            "transform": {"type": "Engine.UI.RectTransform", "fields": {"sizeDelta": [800, 600]}},
            "components": [{"type": "Engine.UI.Canvas"}, {"type": "Tests.Content.DemoContent"}],
            "children": [
              {"name": "Title", "transform": {"type": "Engine.UI.RectTransform"},
               "components": [{"type": "Engine.UI.Label", "fields": {"text": "Sorry!"}}]},
              {"name": "Hidden", "active": false, "transform": {"type": "Engine.UI.RectTransform"},
               "components": [{"type": "Engine.UI.Label", "fields": {"text": "not shown"}}]},
              {"name": "Ok", "transform": {"type": "Engine.UI.RectTransform"},
               "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}],
               "children": [{"name": "Text", "transform": {"type": "Engine.UI.RectTransform"},
                             "components": [{"type": "Engine.UI.Label", "fields": {"text": "OK"}}]}]}]})");
        // Gives the printer two things to tidy: a title with markup tags, and a masked part of
        // height 0 whose 40-high item is cut away entirely.
        Write(dir.str() + "/gamedata/libraries/LibraryScreens/PackageCommon/Menu_TProc.prefab", R"({
            "name": "Menu_TProc",
            "transform": {"type": "Engine.UI.RectTransform", "fields": {"sizeDelta": [800, 600]}},
            "components": [{"type": "Engine.UI.Canvas"}, {"type": "Tests.Content.DemoContent"}],
            "children": [
              {"name": "Title", "transform": {"type": "Engine.UI.RectTransform"},
               "components": [{"type": "Engine.UI.Label",
                               "fields": {"text": "<color=#4cea69>WIN</color> <b>BIG</b> <size=40>NOW</size>"}}]},
              {"name": "Folded", "transform": {"type": "Engine.UI.RectTransform", "fields": {"sizeDelta": [800, 0]}},
               "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Mask"}],
               "children": [{"name": "Item", "transform": {"type": "Engine.UI.RectTransform",
                                                          "fields": {"sizeDelta": [800, 40]}},
                             "components": [{"type": "Engine.UI.Label", "fields": {"text": "MUSIC"}}]}]}]})");
        ContentTest::SetUp();
        Vexlo::Lotto::AppContent::Instance()->ContentManager = manager;
        printer = Make<ScreenPrinter>();
    }

    // Each call uses up the changes it prints: what one look has reported is missing from the
    // next. A test can therefore call it just to discard an opening it does not care about.
    std::string Look() {
        testing::internal::CaptureStdout();
        printer->AfterFrame();
        return testing::internal::GetCapturedStdout();
    }

    // Makes a new controller on each call, so two calls give two separate screens of the same
    // class, group and prefab.
    std::shared_ptr<JournalController> Dialog() {
        return Make<JournalController>("D", journal, "UGUI MODAL", "Dialog_TProc.prefab");
    }

    std::shared_ptr<ScreenPrinter> printer;
};

// Four steps: nothing is open and nothing prints, the dialog opens and prints, it stays and is
// silent, it closes and prints one line. The expected text also shows that the name loses its
// "_TProc" ending and that the inactive Hidden line is left out.
TEST_F(ScreenPrinterTest, AScreenPrintsOnceWhenItOpensWithItsTextsAndButtonsAndOnceWhenItCloses) {
    EXPECT_EQ(Look(), "");
    auto dialog = manager->Show(Dialog());
    WaitShown(dialog);
    EXPECT_EQ(Look(),
              "screen [UGUI MODAL] JournalController\n"
              "Dialog\n"
              "  Title \"Sorry!\"\n"
              "  Ok [button]\n"
              "    Text \"OK\"\n");
    EXPECT_EQ(Look(), "") << "a screen that stays is not printed again";

    manager->Clear("UGUI MODAL");
    // Clear does not finish the closing by itself, so the test waits until the group has no active
    // screen before it looks.
    Wait([&] { return Active("UGUI MODAL") == nullptr; });
    EXPECT_EQ(Look(), "closed [UGUI MODAL] JournalController\n");
    EXPECT_EQ(Look(), "");
}

// Both controllers use the same group and the same prefab, so the controller alone tells the
// screens apart. One look must report the old one closed and the new one open; the order of the
// two lines is left free.
TEST_F(ScreenPrinterTest, AnotherControllerInTheSameGroupIsANewScreen) {
    auto first = manager->Show(Dialog());
    WaitShown(first);
    // Discards the first dialog's opening, which leaves the later look with the exchange alone.
    Look();
    auto second = manager->Show(
        Make<ContentTesting::OtherController>("E", journal, "UGUI MODAL", "Dialog_TProc.prefab"));
    WaitShown(second);
    Wait([&] { return Active("UGUI MODAL") == second; });
    const std::string out = Look();
    EXPECT_NE(out.find("closed [UGUI MODAL] JournalController\n"), std::string::npos) << out;
    EXPECT_NE(out.find("screen [UGUI MODAL] OtherController\n"), std::string::npos) << out;
}

// PrintAll starts one level higher than a look does, at the group's object. The dialog is
// therefore indented by one step, and its group and controller stand on its own line, not on a
// "screen" line above it.
TEST_F(ScreenPrinterTest, PrintAllMarksEachScreenWithItsGroupAndController) {
    auto dialog = manager->Show(Dialog());
    WaitShown(dialog);
    testing::internal::CaptureStdout();
    printer->PrintAll();
    // The whole UI, from the group's object down.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "on screen:\n"
              "[CG] - UGUI MODAL\n"
              "  Dialog [UGUI MODAL] JournalController\n"
              "    Title \"Sorry!\"\n"
              "    Ok [button]\n"
              "      Text \"OK\"\n");
}

// Raw output changes the tags alone: "<b>BIG</b>" prints as BIG in a look and with its tags in
// raw. The folded item stays out of both, though its parent Folded is printed in the look.
TEST_F(ScreenPrinterTest, TextsPrintAsReadAndAFoldedPartIsLeftOutUnlessRawIsAsked) {
    auto menu = manager->Show(Make<JournalController>("M", journal, "UGUI MODAL", "Menu_TProc.prefab"));
    WaitShown(menu);
    EXPECT_EQ(Look(),
              "screen [UGUI MODAL] JournalController\n"
              "Menu\n"
              "  Title \"WIN BIG NOW\"\n"
              "  Folded\n");
    testing::internal::CaptureStdout();
    printer->PrintAll(true);
    const std::string raw = testing::internal::GetCapturedStdout();
    EXPECT_NE(raw.find("Title \"<color=#4cea69>WIN</color> <b>BIG</b> <size=40>NOW</size>\""),
              std::string::npos)
        << raw;
    EXPECT_EQ(raw.find("MUSIC"), std::string::npos) << "folded away, raw or not";
}

// A screen still playing in, or already playing out, may not have wired its buttons: the console refuses a
// tap on a button nobody answers and says why, and takes it once the button is wired or the screen stands.
TEST_F(ScreenPrinterTest, AnUnwiredButtonTakesNoTapWhetherItsScreenPlaysInOrOutOrStands) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    auto console = Make<Vexlo::Run::Console>(fds[0], printer);
    // The tap helper must run longer than this wait, or a refusal would not be printed in time: 40
    // frames of 1/60 s are about 0.67 s, against 0.5 s.
    console->SetTapWait(0.5);
    // A tap given time to act or to give up; nothing moves meanwhile.
    double time = 0;
    // Calls the console without stepping the engine, so the screen's state stays as the test set
    // it during the tap. `time` is captured by reference and keeps rising from one tap to the
    // next.
    auto tap = [&] {
        const std::string line = "tap OK\n";
        EXPECT_EQ(write(fds[1], line.data(), line.size()), ssize_t(line.size()));
        testing::internal::CaptureStdout();
        for (int i = 0; i < 40; ++i, time += 1.0 / 60)
            console->BeforeFrame(time);
        return testing::internal::GetCapturedStdout();
    };
    const std::string refused =
        "tap: \"OK\" does not take taps now (mid-animation: [UGUI MODAL] JournalController is still playing "
        "in or out) (waited 0.5 s)\n";
    const std::string taken = "tap [CG] - UGUI MODAL/Dialog/Ok\n";

    auto dialog = Dialog();
    // Both animations are held until the test finishes them by hand, so the transition cannot end
    // while a tap waits.
    dialog->holdPlayIn = true;
    dialog->holdPlayOut = true;
    manager->Show(dialog);
    Wait([&] { return dialog->IsInTransition(); });
    EXPECT_EQ(tap(), refused);

    auto ok = Engine::UI::UIQuery::Find("[CG] - UGUI MODAL/Dialog/Ok");
    ASSERT_TRUE(ok);
    auto button = ok->GetComponent<Engine::UI::Button>();
    // An empty listener is enough to make the button count as answered. The token is kept to take
    // it away again, as the next phase needs the button unwired.
    const auto token = button->onClick.Add([] {});
    EXPECT_EQ(tap(), taken) << "wired while it plays in";
    button->onClick.Remove(token);

    // With the play-in over, the tap is still refused but for another reason: the message now says
    // that nothing answers the button, not that the screen is mid-animation.
    dialog->FinishPlayIn();
    EXPECT_FALSE(dialog->IsInTransition());
    EXPECT_EQ(tap(), "tap: \"OK\" does not take taps now (nothing answers it yet) (waited 0.5 s)\n")
        << "the screen stands, but nobody listens to its button";
    const auto wired = button->onClick.Add([] {});
    EXPECT_EQ(tap(), taken) << "the screen stands";
    button->onClick.Remove(wired);

    manager->Clear("UGUI MODAL");
    // The same refusal must come back while the screen plays out, with the button unwired once
    // more.
    Wait([&] { return dialog->IsInTransition(); });
    EXPECT_EQ(tap(), refused);
    // Releases the held play-out, so the dialog is not left in mid-transition when the fixture is
    // torn down.
    dialog->FinishPlayOut();
    close(fds[0]);
    close(fds[1]);
}

}  // namespace
