/*
 * Tests the generic error dialog: what it shows for a given record, when its callbacks run, and
 * how it leaves when it is pressed, replaced or closed by code. Record builds a dialog record
 * whose callbacks write to the journal, and ShowShown opens it and waits out the load and the
 * slide-in, so the journal tells which callbacks ran and in what order. A closing dialog reports
 * IsClearRequested at once but is disposed only after a 0.5 s slide-out, which is why tests
 * advance that long before they look for the disposal. The last tests cover ShowErrorModalCommand
 * and closing by record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/services/ShowErrorModalCommand.h"
#include "engine/core/ColorUtility.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::Data::GenericErrorDataVO;
using Vexlo::Lotto::Data::GenericErrorDataVOExtensions;
using Vexlo::Lotto::UI::GenericErrorController;

namespace {

using Journal = std::vector<std::string>;

class GenericErrorTest : public ScreenTest {
protected:
    // A dialog whose every callback writes its name into the journal.
    std::shared_ptr<GenericErrorDataVO> Record(int buttons, bool closeButton,
                                               const std::vector<bool>& autoClose = {}) {
        auto vo = GenericErrorDataVO::Create();
        GenericErrorDataVOExtensions::AddHeader(vo, "Header", false);
        GenericErrorDataVOExtensions::AddMessage(vo, "Message", false);
        // Three names, so the button count must lie between 0 and 3.
        const char* names[] = {"one", "two", "three"};
        for (int i = 0; i < buttons; ++i) {
            // Captured by value below, because this local is gone by the time the button is
            // tapped.
            const std::string name = names[i];
            // A flag list shorter than the button count leaves the remaining buttons without
            // auto-close: {false, true} closes on the second button only, and an empty list on
            // none.
            GenericErrorDataVOExtensions::AddButton(
                vo, "Label " + name, [this, name] { journal.push_back(name); }, false,
                i < static_cast<int>(autoClose.size()) && autoClose[i]);
        }
        if (closeButton)
            GenericErrorDataVOExtensions::AddCloseButton(vo, [this] { journal.push_back("close"); });
        return vo;
    }
    // Shows the record through the app context and runs it through its 0.5 s slide.
    std::shared_ptr<GenericErrorController> ShowShown(
        const std::shared_ptr<GenericErrorDataVO>& vo,
        const std::optional<std::string>& group = std::nullopt) {
        // Without a group the dialog goes into its own, "UGUI ERROR".
        auto dialog = AppContent::Instance()->ShowGenericError(vo, group);
        WaitLoaded(dialog);
        Advance(0.5);
        return dialog;
    }
    // Takes the parents into account, so a part that is switched on inside a hidden container
    // counts as not shown.
    static bool Shown(const std::shared_ptr<Engine::SceneObject>& o) { return o->activeInHierarchy(); }
    // Serves components such as labels and buttons; a scene object pointer picks the plain
    // overload above, which is the better match.
    template <typename T>
    static bool Shown(const std::shared_ptr<T>& c) {
        return c->sceneObject()->activeInHierarchy();
    }

    // GoogleTest makes a new fixture for each test, so the journal starts empty there, but the
    // cases looped within one test share it.
    Journal journal;
};

TEST_F(GenericErrorTest, TheDialogShowsWhatItsRecordHolds) {
    struct Case {
        const char* name;
        int buttons;
        bool closeButton;
        bool subHeader;
    };
    for (const Case& c :
         {Case{"three buttons, close, sub-header", 3, true, true},
          Case{"one button, no close", 1, false, false}, Case{"nothing to press", 0, false, false}}) {
        SCOPED_TRACE(c.name);
        auto vo = Record(c.buttons, c.closeButton);
        // A sub-header text without its flag stays hidden.
        vo->SubHeaderKey = "Sub";
        vo->ShouldShowSubHeader = c.subHeader;
        auto dialog = ShowShown(vo);
        EXPECT_EQ(Active("UGUI ERROR"), dialog) << "the dialog's own group";
        auto ui = dialog->Content();
        EXPECT_EQ(ui->HeaderLabel->text(), "Header");
        EXPECT_EQ(ui->MessageLabel->text(), "Message");
        EXPECT_EQ(Shown(ui->SubHeaderLabel), c.subHeader);
        // The hidden label must also be empty, although the record does hold a text for it.
        EXPECT_EQ(ui->SubHeaderLabel->text(), c.subHeader ? "Sub" : "");
        EXPECT_EQ(Shown(ui->CloseButton), c.closeButton);
        const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> buttons[] = {
            ui->ActionButtonOne, ui->ActionButtonTwo, ui->ActionButtonThree};
        const std::shared_ptr<Engine::UI::Label> labels[] = {
            ui->ActionButtonOneLabel, ui->ActionButtonTwoLabel, ui->ActionButtonThreeLabel};
        const std::shared_ptr<Engine::UI::Image> images[] = {
            ui->ActionButtonOneImage, ui->ActionButtonTwoImage, ui->ActionButtonThreeImage};
        const char* names[] = {"one", "two", "three"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(buttons[i]), i < c.buttons) << names[i];
            // For a button the record does not have, only its absence matters; its label and
            // colours are left unchecked.
            if (i >= c.buttons) continue;
            EXPECT_EQ(labels[i]->text(), std::string("Label ") + names[i]);
            EXPECT_EQ(labels[i]->color(), vo->ButtonColor);
            EXPECT_EQ(images[i]->color(), vo->ButtonColor);
        }
        // Header, message and divider share the copy colour, while button labels and images take
        // the button colour.
        for (const auto& graphic : std::vector<std::shared_ptr<Engine::UI::Graphic>>{
                 ui->HeaderLabel, ui->MessageLabel, ui->DividerImage})
            EXPECT_EQ(graphic->color(), vo->CopyColor);
        // The test never assigns CopyColor, so this pins the colour that the record comes with.
        Engine::Color copy;
        ASSERT_TRUE(Engine::ColorUtility::TryParseHtmlString("#F2D596", copy));
        EXPECT_EQ(vo->CopyColor, copy);

        // A tap where no button shows does nothing: a dialog without buttons stays until a caller
        // closes it.
        Engine::Testing::UIDriver::TapAt(
            Engine::Testing::UIDriver::PointOf(*ui->MessageLabel->sceneObject()));
        Advance(1);
        EXPECT_FALSE(dialog->IsClearRequested());
        // Closing from code runs none of the callbacks, the close button's included, so the
        // journal stays empty in each case.
        dialog->CloseGenericError();
        Advance(0.5);
        EXPECT_TRUE(dialog->IsDisposed());
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(GenericErrorTest, AClosingButtonRunsItsCallbackBeforeTheDialogLeaves) {
    // Button one answers without closing and button two closes, so both behaviours can be seen on
    // one dialog.
    auto vo = Record(2, true, {false, true});
    auto dialog = ShowShown(vo);
    auto ui = dialog->Content();
    // The resting height of the panel, against which the callback below can tell that the
    // slide-out has not begun.
    const float panelY = ui->Visuals->anchoredPosition().y;

    Tap(ui->ActionButtonOne);
    Tap(ui->ActionButtonOne);
    EXPECT_EQ(journal, (Journal{"one", "one"})) << "without auto-close the dialog stays and answers again";
    EXPECT_FALSE(dialog->IsClearRequested());

    // The callback sees the dialog still in place: it runs before the slide-out.
    vo->ActionCallbackTwo = [&] {
        // Pushes the same name as the callback it replaces, so the journal check further down
        // reads the same.
        journal.push_back("two");
        EXPECT_FALSE(dialog->IsClearRequested());
        EXPECT_FLOAT_EQ(ui->Visuals->anchoredPosition().y, panelY);
    };
    Tap(ui->ActionButtonTwo);
    EXPECT_TRUE(dialog->IsClearRequested());
    // The dialog is still sliding out and its parts still exist, so these taps test that it has
    // stopped listening, not that it is gone.
    Tap(ui->CloseButton);
    Tap(ui->ActionButtonOne);
    EXPECT_EQ(journal, (Journal{"one", "one", "two"})) << "a closing dialog no longer listens";
    Advance(0.5);
    EXPECT_TRUE(dialog->IsDisposed());
    EXPECT_EQ(Active("UGUI ERROR"), nullptr);
}

TEST_F(GenericErrorTest, TheCloseButtonRunsItsCallbackAndCloses) {
    // The close button takes no auto-close flag: it closes the dialog by itself after its
    // callback.
    auto dialog = ShowShown(Record(1, true), std::string("UGUI NO CONNECTION ERROR"));
    EXPECT_EQ(Active("UGUI NO CONNECTION ERROR"), dialog) << "the caller's group";
    Tap(dialog->Content()->CloseButton);
    EXPECT_EQ(journal, Journal{"close"});
    Advance(0.5);
    EXPECT_TRUE(dialog->IsDisposed());
}

TEST_F(GenericErrorTest, ThePortraitDialogUsesItsOwnLayoutWithTheSameParts) {
    // ShowShown opens the other layout, so the load and the slide are waited out here by hand.
    auto dialog = AppContent::Instance()->ShowGenericErrorPortrait(Record(2, true), std::nullopt);
    EXPECT_EQ(dialog->ContentPrefabID(), "GenericErrorPortrait_TProc.prefab");
    WaitLoaded(dialog);
    Advance(0.5);
    auto ui = dialog->Content();
    // A result of 0 from rfind with position 0 means that the name starts with this text; whatever
    // follows it is ignored.
    EXPECT_EQ(ui->SceneObject()->name().rfind("GenericErrorPortrait", 0), 0u);
    EXPECT_EQ(ui->HeaderLabel->text(), "Header");
    EXPECT_TRUE(ui->ActionButtonTwo->sceneObject()->activeSelf());
    EXPECT_FALSE(ui->ActionButtonThree->sceneObject()->activeSelf());
    // After the slide the panel rests at height 0, give or take 0.01.
    EXPECT_NEAR(ui->Visuals->anchoredPosition().y, 0, 0.01f);
}

TEST_F(GenericErrorTest, AForcedDialogInTheSameGroupReplacesTheFirstWithoutItsCallbacks) {
    // Each button would auto-close and each callback writes to the journal, so a replacement that
    // went through a button or the close button would leave a trace there.
    auto first = ShowShown(Record(3, true, {true, true, true}));
    // Not opened with ShowShown, because the first dialog has to be looked at before any time
    // passes.
    auto second = AppContent::Instance()->ShowGenericError(Record(1, false), std::nullopt);
    EXPECT_FALSE(first->IsDisposed()) << "it slides out before it goes";
    Advance(0.5);
    EXPECT_TRUE(first->IsDisposed()) << "the first slides out and goes";
    WaitLoaded(second);
    Advance(0.5);
    EXPECT_EQ(Active("UGUI ERROR"), second);
    EXPECT_TRUE(journal.empty()) << "none of the first dialog's callbacks ran";
    // The request of the replaced dialog stays in the list, so both are counted.
    EXPECT_EQ(AppContent::Instance()->DialogRequests().size(), 2u);
}

TEST_F(GenericErrorTest, TheErrorModalCommandCompletesOnceTheDialogHasLeft) {
    // Made without a record, the command brings its own texts, which are checked below.
    auto command = Make<Vexlo::Lotto::ShowErrorModalCommand>();
    bool completed = false;
    command->OnComplete().Add([&] { completed = true; });
    command->Execute();
    auto dialog = std::dynamic_pointer_cast<GenericErrorController>(Active("UGUI ERROR"));
    // The dialog is fetched anew on each pass, since it may not be in its group yet, and its
    // content is null until the layout has loaded.
    RunUntilNetwork([&] {
        dialog = std::dynamic_pointer_cast<GenericErrorController>(Active("UGUI ERROR"));
        return dialog && dialog->Content();
    });
    // Ends the test here if no dialog came, as the lines below would use a null pointer.
    ASSERT_TRUE(dialog);
    Advance(0.5);
    auto ui = dialog->Content();
    EXPECT_EQ(ui->HeaderLabel->text(), "ERROR");
    EXPECT_EQ(ui->MessageLabel->text(), "There was an error.");
    EXPECT_EQ(ui->ActionButtonOneLabel->text(), "Close");
    EXPECT_FALSE(Shown(ui->ActionButtonTwo));
    EXPECT_FALSE(completed);
    Tap(ui->ActionButtonOne);
    // The slide-out takes 0.5 s. At 0.4 s the command must still be running and the last 0.1 s
    // completes it, so completion follows the end of the slide and not the tap.
    Advance(0.4);
    EXPECT_FALSE(completed) << "not before the dialog has played out";
    Advance(0.1);
    EXPECT_TRUE(completed);
}

TEST_F(GenericErrorTest, TheErrorModalCommandEndsWhenItsDialogIsReplacedBeforeItLoads) {
    auto command = Make<Vexlo::Lotto::ShowErrorModalCommand>(Record(1, false));
    bool completed = false;
    command->OnComplete().Add([&] { completed = true; });
    command->Execute();
    // Nothing waits for a load between Execute and this call, so the command's dialog is replaced
    // before its layout is there. Completion is expected within the call, with no frame run; a
    // command that missed it would hold up whatever waits for it.
    auto replacing = AppContent::Instance()->ShowGenericError(Record(0, true), std::nullopt);
    EXPECT_TRUE(completed) << "its dialog went without being shown";
    // Lets the replacing dialog finish loading before the test ends.
    WaitLoaded(replacing);
}

// A caller that closes the dialog by its record (the keno path's alerts) takes the screen down, not
// only the note of it; a record whose dialog the player's button already took is left alone.
TEST_F(GenericErrorTest, ClosingByTheRecordTakesTheDialogOffTheScreen) {
    auto app = AppContent::Instance();
    auto vo = Record(1, false, {true});
    auto dialog = ShowShown(vo);
    // The caller holds only the record, and the app context has to find the dialog that belongs to
    // it.
    app->CloseGenericError(vo);
    Advance(0.5);
    EXPECT_TRUE(dialog->IsDisposed());
    // The newest request is the one for this record, and it must be marked closed along with the
    // screen.
    EXPECT_TRUE(app->DialogRequests().back().closed);
    EXPECT_TRUE(journal.empty()) << "no button callback runs";

    auto pressed = Record(1, false, {true});
    auto second = ShowShown(pressed);
    Tap(second->Content()->ActionButtonOne);
    Advance(0.5);
    ASSERT_TRUE(second->IsDisposed());
    // The button has already closed this dialog, so the call finds nothing to take down and must
    // not run the callback again: the journal keeps its single entry.
    app->CloseGenericError(pressed);
    EXPECT_EQ(journal, Journal{"one"});
}

}  // namespace
