/*
 * Exercises the registration prompt by filling its fields, pressing Return or its buttons, and
 * reading back errors, focus, sounds and the panel's height. Two kinds of check are told apart:
 * the register button trims the entries and runs the full set, while Return inside a field judges
 * that field, then moves the focus on or gives up. Submitting and cancelling are observed through
 * counters in the fixture, and either one ends the prompt's listening. Panel movement is compared
 * against marker positions in the content once its one-second tween has had time to finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/legacy/MiniRegEntryPromptContent.h"
#include "devtools/legacy/MiniRegEntryPromptController.h"
#include "devtools/legacy/tests/LegacyScreenTest.h"
#include "engine/core/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "platform/webview/NativeWebViewStandIn.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"

using namespace LegacyTesting;
using Engine::Testing::UIDriver;
using Tarsil::UGUI::UGUIInputField;
using Vexlo::Lotto::UI::MiniRegEntryPromptController;

namespace {

// The counters are fed by the prompt's events and add up over a test, so a test that shows several
// prompts has to reset them itself.
class MiniRegEntryPromptTest : public LegacyScreenTest {
protected:
    // Listeners are attached before the prompt is shown, with the prompt itself as the key they
    // are registered under.
    std::shared_ptr<MiniRegEntryPromptController> Prompt() {
        auto prompt = Make<MiniRegEntryPromptController>();
        prompt->OnSubmitted.Add(prompt.get(), [this] { ++submitted; });
        prompt->OnCancelled.Add(prompt.get(), [this] { ++cancelled; });
        return ShowShown(prompt);
    }
    // Sets the texts directly, without selecting a field or pressing Return, so no field check
    // runs and the panel does not move.
    static void Fill(const MiniRegEntryPromptController& prompt, const std::string& email,
                     const std::string& confirmEmail, const std::string& password,
                     const std::string& confirmPassword) {
        const auto& ui = *prompt.Content();
        ui.EmailInput->Input()->SetText(email);
        ui.ConfirmEmailInput->Input()->SetText(confirmEmail);
        ui.PasswordInput->Input()->SetText(password);
        ui.ConfirmPasswordInput->Input()->SetText(confirmPassword);
    }
    // The height at which the panel has to rest for a field's marker to sit at the selected
    // position. If that position is at 100 and the marker at -50, the panel goes up by 150.
    static float Lift(const MiniRegEntryPromptController& prompt,
                      const std::shared_ptr<Engine::UI::RectTransform>& marker) {
        const auto& ui = *prompt.Content();
        return ui.InputSelectedPosition->anchoredPosition().y - marker->anchoredPosition().y;
    }
    int submitted = 0;
    int cancelled = 0;
};

TEST_F(MiniRegEntryPromptTest, SetUpShowsTheCopyAndTheHint) {
    auto prompt = Prompt();
    const auto& ui = *prompt->Content();
    EXPECT_EQ(Active("UGUI USER LOGIN"), prompt);
    EXPECT_EQ(ui.RegisterLbl->text(), "REGISTER");
    EXPECT_EQ(ui.PrivacyPolicyLbl->text(), "Privacy Policy");
    EXPECT_EQ(ui.InfoLbl->text(), "Please enter your Email Address and select a password");
    const std::pair<std::shared_ptr<UGUIInputField>, const char*> placeholders[] = {
        {ui.EmailInput, "Enter Email"},
        {ui.ConfirmEmailInput, "Confirm Email"},
        {ui.PasswordInput, "Enter Password"},
        {ui.ConfirmPasswordInput, "Confirm Password"}};
    for (const auto& [field, text] : placeholders) {
        // The field exposes its placeholder by a more general type; the cast is asserted because
        // the text is read through it next.
        auto placeholder = std::dynamic_pointer_cast<Engine::UI::Label>(field->Input()->placeholder());
        ASSERT_TRUE(placeholder);
        EXPECT_EQ(placeholder->text(), text);
        EXPECT_FALSE(field->Input()->shouldHideMobileInput()) << "the layout hides it; the prompt shows it";
    }
    EXPECT_TRUE(Shown(ui.InfoLbl));
    EXPECT_FALSE(Shown(ui.ErrorLbl));
    EXPECT_FALSE(prompt->IsError());
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown()) << "the loader goes at play-in";
}

TEST_F(MiniRegEntryPromptTest, RegisterRunsTheFourChecksInOrder) {
    // 250 letters and the 12 characters of the domain make 262, well formed but too long to be
    // accepted.
    const std::string longAddress = std::string(250, 'a') + "@example.com";
    // Each failing row breaks one rule and names the message and the one field to be marked. Rows
    // that succeed leave both null and give the trimmed values to be reported instead.
    struct Case {
        std::string email, confirmEmail, password, confirmPassword;
        const char* error;  // none: submitted
        const char* marked;
        const char* submittedEmail = "";
        const char* submittedPassword = "";
    };
    // Blanks at the ends never count: " 123456 " matches "123456", and " 12345 " is refused
    // because five characters remain. Six are enough. A numeric host is accepted, while the
    // six-letter ending "museum" is not.
    const Case cases[] = {
        {" first.last@mail.example.co ", "first.last@mail.example.co ", "secret", "secret", nullptr, nullptr,
         "first.last@mail.example.co", "secret"},
        {"player@127.0.0.1", "player@127.0.0.1", "123456", " 123456 ", nullptr, nullptr, "player@127.0.0.1",
         "123456"},
        {"player@example.museum", "player@example.museum", "secret", "secret",
         "Please enter a valid email address", "EmailInput"},
        {longAddress, longAddress, "secret", "secret", "Please enter a valid email address", "EmailInput"},
        {"", "", "secret", "secret", "Please enter a valid email address", "EmailInput"},
        {"player@example.com", "other@example.com", "secret", "secret",
         "Please enter matching confirmation email", "ConfirmEmailInput"},
        {"player@example.com", "player@example.com", "12345", "12345", "Please enter a valid password",
         "PasswordInput"},
        {"player@example.com", "player@example.com", " 12345 ", "12345", "Please enter a valid password",
         "PasswordInput"},
        {"player@example.com", "player@example.com", "secret", "secret!",
         "Please enter matching confirmation password", "ConfirmPasswordInput"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email + " / " + c.confirmEmail + " / " + c.password + " / " + c.confirmPassword);
        submitted = 0;
        auto prompt = Prompt();
        // Listening begins after the prompt is up, so the list holds just the sound of the press
        // that follows. That sound is heard whether or not the entries pass.
        auto heard = HearSounds();
        const auto& ui = *prompt->Content();
        Fill(*prompt, c.email, c.confirmEmail, c.password, c.confirmPassword);
        Tap(ui.RegisterBtn);
        EXPECT_EQ(*heard, std::vector<std::string>{"ZMBTN2.wav"});
        if (!c.error) {
            EXPECT_EQ(submitted, 1);
            EXPECT_EQ(prompt->EmailAddress(), c.submittedEmail);
            EXPECT_EQ(ui.EmailInput->Input()->text(), c.submittedEmail) << "the field shows the trimmed text";
            EXPECT_EQ(prompt->Password(), c.submittedPassword);
            EXPECT_TRUE(prompt->IsClearRequested());
            // The accepted prompt has asked to be cleared; this gives it time to leave before the
            // next row shows a new one.
            Advance(1.0);
            continue;
        }
        EXPECT_EQ(submitted, 0);
        EXPECT_FALSE(prompt->IsClearRequested());
        EXPECT_EQ(ui.ErrorLbl->text(), c.error);
        EXPECT_TRUE(Shown(ui.ErrorLbl));
        EXPECT_FALSE(Shown(ui.InfoLbl));
        const std::pair<std::shared_ptr<UGUIInputField>, std::string> fields[] = {
            {ui.EmailInput, "EmailInput"},
            {ui.ConfirmEmailInput, "ConfirmEmailInput"},
            {ui.PasswordInput, "PasswordInput"},
            {ui.ConfirmPasswordInput, "ConfirmPasswordInput"}};
        // All four fields are compared, so an error mark on a second field fails as well. The
        // marked name is null for accepted rows, which have already left the loop body above.
        for (const auto& [field, name] : fields)
            EXPECT_EQ(field->HasError(), name == c.marked) << name;
        // The listeners are back: corrected entries register on the next press.
        Fill(*prompt, "player@example.com", "player@example.com", "secret", "secret");
        Tap(ui.RegisterBtn);
        // Still one in total: the refused press did not count, and the corrected one counts once.
        EXPECT_EQ(submitted, 1);
        Advance(1.0);
    }
}

TEST_F(MiniRegEntryPromptTest, ReturnWalksThroughTheFieldsAndRegisters) {
    auto prompt = Prompt();
    auto heard = HearSounds();
    const auto& ui = *prompt->Content();
    Type(ui.EmailInput, " player@example.com ");
    // Return trims the address in the field itself before moving on, so the blanks typed around it
    // are gone from the text.
    UIDriver::PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(ui.EmailInput->Input()->text(), "player@example.com");
    EXPECT_TRUE(ui.ConfirmEmailInput->Input()->isFocused());
    EXPECT_EQ(prompt->ActiveInput(), ui.ConfirmEmailInput);
    // Slightly more than the tween's one second, so the panel has landed and can be compared
    // exactly.
    Advance(1.1);
    EXPECT_FLOAT_EQ(ui.Visuals->anchoredPosition().y, Lift(*prompt, ui.ConfirmEmailPosition));

    Type(ui.ConfirmEmailInput, "player@example.com");
    UIDriver::PressKey(Engine::KeyCode::Return);
    EXPECT_TRUE(ui.PasswordInput->Input()->isFocused());
    Type(ui.PasswordInput, "secret");
    // The password steps follow without a wait, since focus moves at once and does not depend on
    // the panel having arrived.
    UIDriver::PressKey(Engine::KeyCode::Return);
    EXPECT_TRUE(ui.ConfirmPasswordInput->Input()->isFocused());
    Advance(1.1);
    EXPECT_FLOAT_EQ(ui.Visuals->anchoredPosition().y, Lift(*prompt, ui.ConfirmPasswordPosition));
    EXPECT_EQ(submitted, 0);
    // Walking from field to field is silent; the first sound comes with the registration itself.
    EXPECT_TRUE(heard->empty());

    Type(ui.ConfirmPasswordInput, "secret");
    UIDriver::PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(submitted, 1) << "a matching confirmation registers as the button does";
    EXPECT_EQ(*heard, std::vector<std::string>{"ZMBTN2.wav"});
    EXPECT_EQ(prompt->EmailAddress(), "player@example.com");
    EXPECT_EQ(prompt->Password(), "secret");
    EXPECT_TRUE(prompt->IsClearRequested());
    // Both buttons are pressed while the prompt is on its way out, where a listener left behind
    // would submit twice or cancel after submitting.
    Tap(ui.RegisterBtn);
    Tap(ui.CloseBtn);
    EXPECT_EQ(submitted, 1) << "the listeners went with the submission";
    EXPECT_EQ(cancelled, 0);
    Advance(1.0);
}

TEST_F(MiniRegEntryPromptTest, FieldSubmissionsThatGiveUp) {
    auto prompt = Prompt();
    const auto& ui = *prompt->Content();

    // An empty address: no message, no focus, the panel back at rest.
    Engine::UI::EventSystem::SetSelectedGameObject(ui.EmailInput->SceneObject());
    Advance(1.1);
    // Makes sure the panel really was lifted, since the return to 0 checked further down would
    // otherwise prove nothing.
    ASSERT_NE(ui.Visuals->anchoredPosition().y, 0.0f);
    UIDriver::PressKey(Engine::KeyCode::Return);
    EXPECT_FALSE(prompt->IsError());
    EXPECT_FALSE(Shown(ui.ErrorLbl));
    // An empty address drops the active field altogether instead of keeping the player in it.
    EXPECT_FALSE(prompt->ActiveInput());
    for (const auto& field : {ui.EmailInput, ui.ConfirmEmailInput, ui.PasswordInput, ui.ConfirmPasswordInput})
        EXPECT_FALSE(field->Input()->isFocused());
    Advance(1.1);
    EXPECT_FLOAT_EQ(ui.Visuals->anchoredPosition().y, 0.0f);

    // A confirmation with a trailing blank differs as typed, though the register press trims it.
    ui.EmailInput->Input()->SetText("player@example.com");
    Engine::UI::EventSystem::SetSelectedGameObject(ui.EmailInput->SceneObject());
    // A filled address passes this time and hands the focus to the confirmation field.
    UIDriver::PressKey(Engine::KeyCode::Return);
    Type(ui.ConfirmEmailInput, "player@example.com ");
    UIDriver::PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(ui.ErrorLbl->text(), "Emails don't match");
    EXPECT_TRUE(ui.ConfirmEmailInput->HasError());
    // A mismatch also stops the walk, so the password field must not receive the focus.
    EXPECT_FALSE(ui.PasswordInput->Input()->isFocused());

    // Differing passwords mark the password field, not the confirmation.
    ui.PasswordInput->Input()->SetText("secret");
    Engine::UI::EventSystem::SetSelectedGameObject(ui.ConfirmPasswordInput->SceneObject());
    EXPECT_FALSE(prompt->IsError()) << "a selection clears the error";
    // Only the case of the last letter differs, which is enough: passwords are compared exactly.
    Type(ui.ConfirmPasswordInput, "secreT");
    UIDriver::PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(ui.ErrorLbl->text(), "Passwords don't match");
    EXPECT_TRUE(ui.PasswordInput->HasError());
    EXPECT_FALSE(ui.ConfirmPasswordInput->HasError());
    EXPECT_EQ(submitted, 0);

    // The entries as they stand pass on register: the checks trim.
    ui.ConfirmPasswordInput->Input()->SetText("secret");
    // The confirmation address still ends in its blank from above; only the password has been
    // corrected. Trimmed, both pairs match and the press goes through.
    Tap(ui.RegisterBtn);
    EXPECT_EQ(submitted, 1);
    Advance(1.0);
}

TEST_F(MiniRegEntryPromptTest, SelectingAnotherFieldLiftsThePanelToItOnly) {
    auto prompt = Prompt();
    const auto& ui = *prompt->Content();
    Engine::UI::EventSystem::SetSelectedGameObject(ui.EmailInput->SceneObject());
    // Half way through the first lift, so the next selection interrupts a running tween. The new
    // one has to start from this in-between height without a jump.
    Advance(0.5);
    Engine::UI::EventSystem::SetSelectedGameObject(ui.PasswordInput->SceneObject());
    EXPECT_EQ(prompt->ActiveInput(), ui.PasswordInput);
    const float target = Lift(*prompt, ui.PasswordPosition);
    const float from = ui.Visuals->anchoredPosition().y;
    // Start and target must differ, or the half-way check would pass for a panel that never moves.
    ASSERT_NE(target, from);
    // One second, in-out quad, from where the panel was: half way at half the time.
    Advance(0.5);
    // An in-out quad is symmetric, so half the time gives half the way. It is also fastest there,
    // at twice the average speed, so the 3% allowance covers a timing error of about 15
    // milliseconds.
    EXPECT_NEAR(ui.Visuals->anchoredPosition().y, from + (target - from) * 0.5f,
                std::abs(target - from) * 0.03f);
    Advance(0.6);
    // Landing exactly on the password field's height shows that the interrupted tween to the email
    // field no longer pulls on the panel.
    EXPECT_FLOAT_EQ(ui.Visuals->anchoredPosition().y, target);
    // With nothing selected no field is active, and the panel returns to its rest at 0.
    Engine::UI::EventSystem::SetSelectedGameObject(nullptr);
    EXPECT_FALSE(prompt->ActiveInput());
    Advance(1.1);
    EXPECT_FLOAT_EQ(ui.Visuals->anchoredPosition().y, 0.0f);
}

TEST_F(MiniRegEntryPromptTest, PrivacyLinkAndClose) {
    auto app = AppContent::Instance();
    // The prompt's privacy link takes its address from this configuration, which this test has to
    // create for itself.
    app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
    app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    auto prompt = Prompt();
    auto heard = HearSounds();
    const auto& ui = *prompt->Content();
    // The cast reaches the list of opened addresses, which the general web view type does not
    // offer here.
    auto view = std::dynamic_pointer_cast<Platform::WebView::NativeWebViewStandIn>(
        Platform::WebView::NativeWebView::Current());
    ASSERT_TRUE(view);
    Tap(ui.PrivacyPolicyBtn);
    EXPECT_TRUE(view->Opened().empty()) << "an empty address opens nothing";
    // Assigned while the prompt is already showing, so the link must read the address at each
    // press and not keep the one it found at set-up.
    app->AppData->Config->PrivacyPolicyURL = "https://privacy.test/";
    Tap(ui.PrivacyPolicyBtn);
    EXPECT_EQ(view->Opened(), std::vector<std::string>{"https://privacy.test/"});
    // Opening the policy leaves the prompt in place; closing it is what asks for the clear.
    EXPECT_FALSE(prompt->IsClearRequested());
    Tap(ui.CloseBtn);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(prompt->IsClearRequested());
    // After the first close the buttons are dead: neither a second cancel nor a submission may
    // follow.
    Tap(ui.CloseBtn);
    Tap(ui.RegisterBtn);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(submitted, 0);
    // One sound for five presses: the link presses add none to the list, and neither do the two
    // made after closing.
    EXPECT_EQ(*heard, std::vector<std::string>{"ZMBTN3.wav"});
    Advance(1.0);
}

}  // namespace
