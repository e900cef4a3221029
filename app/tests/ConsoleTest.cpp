/*
 * Tests the console that turns typed lines into taps, drags, text and key presses, using a small
 * canvas built by hand. A test writes commands into a pipe, then steps frames; in each one the
 * console reads and acts first and the engine runs after it. What is checked is the text printed
 * during those frames along with click and key counters. Time moves only by these steps, a
 * sixtieth of a second each, so waits are exact frame counts: 60 frames make one second.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/ScreenPrinter.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vexlo::Run::Console;
using Vexlo::Run::ScreenPrinter;

// Counts the frames in which the back key went down.
class BackWatcher : public Component {
public:
    int presses = 0;
    void OnFrame() override {
        if (Input::GetKeyDown(KeyCode::Escape)) ++presses;
    }
};

// A canvas with a button "PLAY" and a field whose placeholder reads "E-MAIL", side by side, and a
// console reading from a pipe the test writes to. Frames run by hand, the console first, as the
// executable runs them.
class ConsoleTest : public Testing::EngineTest {
protected:
    // Both ends of the pipe belong to the fixture; the console is only handed the read end. The
    // closing Frames(1) is not the Frame helper below: it leaves the console's clock at 0, so no
    // command time has passed when a test begins.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(pipe(fds), 0);
        canvas = SceneObject::CreateWithTransform<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        auto panel = Rect("Panel", canvas, {0, 0}, {1000, 600}, false);
        auto play = Rect("Play", panel, {-300, 0}, {200, 80});
        button = play->AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
        Rect("Label", play, {0, 0}, {200, 80}, false)->AddComponent<Label>()->SetText("PLAY");
        auto email = Rect("Email", panel, {300, 0}, {300, 80});
        field = email->AddComponent<InputField>();
        auto text = Rect("Text", email, {0, 0}, {300, 80}, false)->AddComponent<Label>();
        auto placeholder = Rect("Placeholder", email, {0, 0}, {300, 80}, false)->AddComponent<Label>();
        placeholder->SetText("E-MAIL");
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        watcher = canvas->AddComponent<BackWatcher>();
        console = ::Make<Console>(fds[0], ::Make<ScreenPrinter>());
        Frames(1);
    }
    // The shared pointers are dropped before the base class tears down, so the fixture keeps no
    // scene object alive past that point.
    void TearDown() override {
        close(fds[0]);
        close(fds[1]);
        console.reset();
        button.reset();
        field.reset();
        watcher.reset();
        canvas.reset();
        EngineTest::TearDown();
    }

    // Makes a child of the given parent. The labels and the panel pass false for the image, which
    // leaves Play and Email as the only ones in the fixture with an Image.
    static std::shared_ptr<SceneObject> Rect(const std::string& name,
                                             const std::shared_ptr<SceneObject>& parent, Vector2 position,
                                             Vector2 size, bool image = true) {
        auto o = SceneObject::CreateWithTransform<RectTransform>(name, parent->transform());
        auto rect = std::dynamic_pointer_cast<RectTransform>(o->transform());
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        if (image) o->AddComponent<Image>();
        return o;
    }

    // Returns void because ASSERT_EQ can only be used in a function that returns nothing.
    void Type(const std::string& text) {
        ASSERT_EQ(write(fds[1], text.data(), text.size()), ssize_t(text.size()));
    }
    // Frames as the executable runs them; returns what the console printed meanwhile.
    std::string Frame(int n = 1) {
        // GoogleTest allows one stdout capture at a time, so Frame must not be called while a test
        // captures output itself. The clock advances after the step: from a fresh start, Frame(59)
        // shows the console times 0 to 58/60.
        testing::internal::CaptureStdout();
        for (int i = 0; i < n; ++i) {
            console->BeforeFrame(time);
            Runtime::Step(1.0 / 60);
            time += 1.0 / 60;
        }
        return testing::internal::GetCapturedStdout();
    }

    int fds[2] = {-1, -1};
    double time = 0;
    int clicks = 0;
    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<Button> button;
    std::shared_ptr<InputField> field;
    std::shared_ptr<BackWatcher> watcher;
    std::shared_ptr<Console> console;
};

TEST_F(ConsoleTest, TapPressesInOneFrameAndReleasesInTheNextByTextOrPath) {
    for (const std::string target : {"PLAY", "Canvas/Panel/Play", "Canvas/Panel/Play/Label"}) {
        SCOPED_TRACE(target);
        clicks = 0;
        Type("tap " + target + "\n");
        // The text "PLAY" sits on the label, yet the tap resolves to the button above it and
        // prints the button's path. Only the label's full path keeps the label as target, and the
        // click still reaches the button.
        EXPECT_EQ(
            Frame(),
            "tap " + std::string(target == "Canvas/Panel/Play/Label" ? target : "Canvas/Panel/Play") + "\n");
        EXPECT_EQ(clicks, 0) << "the finger is still down";
        Frame();
        EXPECT_EQ(clicks, 1);
        Frame(3);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(ConsoleTest, ADisabledOrHiddenControlIsNoTargetAndTheRunGoesOnPastTheWait) {
    console->SetTapWait(1);
    button->SetInteractable(false);
    Type("tap PLAY\n");
    // After 59 frames the tap has waited 58/60 s, just short of the limit. The next two frames
    // reach 60/60 s, where the console gives up.
    EXPECT_EQ(Frame(59), "");
    EXPECT_EQ(Frame(2), "tap: \"PLAY\" does not take taps now (not interactive) (waited 1 s)\n");
    EXPECT_EQ(clicks, 0) << "a disabled button takes no click";
    button->SetInteractable(true);
    // An inactive button is reported as not on screen, unlike the disabled one above, which is
    // found but refused.
    button->sceneObject()->SetActive(false);
    Type("tap PLAY\nback\n");
    EXPECT_EQ(Frame(62), "tap: nothing on screen is named or labelled \"PLAY\" (waited 1 s)\nback\n");
    EXPECT_EQ(clicks, 0);
}

// A control that is not there yet, cannot take the tap yet or has nobody listening yet is waited
// for; once it can take the tap the console says how long it waited.
TEST_F(ConsoleTest, ATapWaitsForItsTargetToShowAndTakeTaps) {
    // Each case takes away one condition of a successful tap and then restores it, so the next
    // case starts from a working button.
    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    const std::vector<Case> cases = {
        {"not there yet", [&] { button->sceneObject()->SetActive(false); },
         [&] { button->sceneObject()->SetActive(true); }},
        {"disabled", [&] { button->SetInteractable(false); }, [&] { button->SetInteractable(true); }},
        {"nobody listens", [&] { button->onClick.Clear(); },
         [&] { button->onClick.Add([this] { ++clicks; }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        c.block();
        Type("tap PLAY\nback\n");
        // 90 frames are 1.5 s, so the 91st is the first to see the button ready and prints that
        // wait. No limit is set here, so the default one must be longer than 1.5 s.
        EXPECT_EQ(Frame(90), "") << "the next command waits behind it";
        c.unblock();
        EXPECT_EQ(Frame(1), "tap: waited 1.5 s for \"PLAY\"\ntap Canvas/Panel/Play\n");
        EXPECT_EQ(Frame(2), "back\n");
        EXPECT_EQ(clicks, 1);
    }
}

// A text in another case names the one control that reads so; the exact text wins, and a text
// that several controls read in some case names none of them.
TEST_F(ConsoleTest, TextMatchingIgnoresCaseWhenOnlyOneControlReadsSo) {
    // With no wait allowed, a failed match is reported at once.
    console->SetTapWait(0);
    Type("tap play\n");
    EXPECT_EQ(Frame(2), "tap Canvas/Panel/Play\n");
    EXPECT_EQ(clicks, 1);

    // Placed clear of Play, so that a tap on one button cannot land on the other.
    auto other = Rect("Other", canvas->transform()->GetChild(0)->sceneObject(), {0, 200}, {200, 80});
    int others = 0;
    other->AddComponent<Button>()->onClick.Add([&] { ++others; });
    Rect("Label", other, {0, 0}, {200, 80}, false)->AddComponent<Label>()->SetText("Play");
    Frame(1);
    Type("tap Play\ntap PLAY\n");
    // Two taps at two frames each, press and release. "Play" and "PLAY" each match one label
    // exactly, so the other spelling does not make them ambiguous.
    EXPECT_EQ(Frame(4), "tap Canvas/Panel/Other\ntap Canvas/Panel/Play\n");
    EXPECT_EQ(others, 1);
    EXPECT_EQ(clicks, 2);
    Type("tap pLAY\n");
    EXPECT_EQ(Frame(2),
              "tap: 2 controls read \"pLAY\" when case is ignored (\"PLAY\", \"Play\"): give the exact text "
              "or a path\n");
    EXPECT_EQ(clicks + others, 3);
}

// Until the app is ready, commands wait, but for quit, help and a tap on something on screen.
TEST_F(ConsoleTest, BeforeTheAppIsReadyOnlyTapsOnWhatIsOnScreenRun) {
    bool ready = false;
    console->SetReady([&] { return ready; });
    Type("tap PLAY\nback\ntap PLAY\n");
    // The first tap runs, but the second stays queued behind "back" although its button is on
    // screen: commands keep their order.
    EXPECT_EQ(Frame(30), "tap Canvas/Panel/Play\n");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watcher->presses, 0) << "back waits for the app";
    ready = true;
    EXPECT_EQ(Frame(5), "back\ntap Canvas/Panel/Play\n");
    EXPECT_EQ(watcher->presses, 1);
    EXPECT_EQ(clicks, 2);
}

// A drag waits until something at its first point takes a finger; past the wait it drags anyway.
TEST_F(ConsoleTest, ADragWaitsForSomethingAtItsFirstPoint) {
    console->SetTapWait(1);
    Vector2 at;
    ASSERT_TRUE(EventSystem::ScreenPointOf(*button->sceneObject(), at));
    // Whole pixels, since the same strings are expected back in the console's message. Start and
    // end are equal, which still makes a drag of 2 points.
    const std::string x = std::to_string(static_cast<int>(at.x)), y = std::to_string(static_cast<int>(at.y));
    const std::string drag = "drag " + x + "," + y + " " + x + "," + y + "\n";
    canvas->SetActive(false);
    Type(drag);
    EXPECT_EQ(Frame(30), "");
    canvas->SetActive(true);
    EXPECT_EQ(Frame(1), "drag along 2 points\n");
    // Lets the first drag finish before the canvas is hidden again.
    Frame(3);
    canvas->SetActive(false);
    Type(drag);
    EXPECT_EQ(Frame(62), "drag: nothing at " + x + "," + y +
                             " takes a finger after 1 s; dragging there anyway\ndrag along 2 points\n");
}

TEST_F(ConsoleTest, TypeFocusesTheFieldByItsPlaceholderAndEntersTheText) {
    Type("type E-MAIL player@example.com\n");
    Frame(3);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "player@example.com");
    Type("type PLAY words\n");
    // The control is found and its path printed before the console notices that it cannot hold
    // text.
    EXPECT_EQ(Frame(3), "type Canvas/Panel/Play\ntype: the control is no input field\n");
}

TEST_F(ConsoleTest, ATargetOfSeveralWordsIsNamedInQuotes) {
    std::dynamic_pointer_cast<Label>(field->placeholder())->SetText("Your E-MAIL");
    // The quotes mark where the target ends and the text to enter begins.
    Type("type \"Your E-MAIL\" player@example.com\n");
    Frame(3);
    EXPECT_EQ(field->text(), "player@example.com");
}

// The app adds names a tap may use; paths and control texts come first.
TEST_F(ConsoleTest, ATapNamesWhatTheAppsFindersKnow) {
    std::vector<std::string> asked;
    // The list is local to the test, which is fine only because no frame runs after the body ends.
    console->AddTargetFinder([&](const std::string& name) -> std::shared_ptr<SceneObject> {
        asked.push_back(name);
        return name == "the first game" ? button->sceneObject() : nullptr;
    });
    Type("tap the first game\ntap PLAY\ntap \"the first game\"\n");
    Frame(9);
    EXPECT_EQ(clicks, 3) << "a name in quotes is the same name";
    // Two entries for three taps: "PLAY" was matched by its text, so the finder was not asked.
    // Checked before the failing tap below, which would ask it again.
    EXPECT_EQ(asked, (std::vector<std::string>{"the first game", "the first game"}));
    console->SetTapWait(0);
    Type("tap nothing here\n");
    EXPECT_EQ(Frame(3), "tap: nothing on screen is named or labelled \"nothing here\"\n");
}

TEST_F(ConsoleTest, BackPressesTheBackKeyOnce) {
    Type("back\n");
    Frame(4);
    EXPECT_EQ(watcher->presses, 1);
}

TEST_F(ConsoleTest, WaitHoldsTheNextCommandForThatLongOnTheRunClock) {
    Type("wait 1\ntap PLAY\n");
    Frame(59);
    EXPECT_EQ(clicks, 0);
    // The wait ends at 60/60 s, the second of these four frames; the tap then needs one frame to
    // press and another to release.
    Frame(4);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ConsoleTest, ALineRunsOnlyOnceItsLineBreakArrivesAndOneCommandAtATime) {
    // The unfinished line must be kept between reads and joined with "AY" from the next write.
    Type("tap PL");
    EXPECT_EQ(Frame(3), "");
    Type("AY\ntap PLAY\n");
    Frame(1);
    EXPECT_EQ(clicks, 0);
    Frame(1);
    EXPECT_EQ(clicks, 1) << "the second tap waits for the first one's release";
    Frame(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ConsoleTest, QuitAsksTheRunToEndAndTheEndOfInputDoesNot) {
    close(fds[1]);
    // TearDown closes this slot again, and the pipe opened below may have been given the same
    // number.
    fds[1] = -1;
    Frame(2);
    EXPECT_FALSE(console->QuitRequested());
    // A pipe whose writer has closed always polls as ready, so the console must stop offering it
    // to wait on.
    EXPECT_EQ(console->WaitDescriptor(), -1);

    int more[2];
    ASSERT_EQ(pipe(more), 0);
    auto other = ::Make<Console>(more[0], ::Make<ScreenPrinter>());
    const std::string text = "quit";  // the last line may lack its line break
    ASSERT_EQ(write(more[1], text.data(), text.size()), ssize_t(text.size()));
    close(more[1]);
    testing::internal::CaptureStdout();
    // A single call has to read the text, meet the end of input and run the unfinished last line.
    other->BeforeFrame(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "quit\n");
    EXPECT_TRUE(other->QuitRequested());
    close(more[0]);
}

}  // namespace
