/*
 * Exercises the account prompts through their real controllers: a test builds a controller, hooks
 * its events, shows it and waits for its layout, then taps, types or presses keys and reads the
 * result back. Results come from the labels in the screen's content, the events raised, the button
 * sounds heard and whether the screen has asked to be cleared. The address check and the aspect
 * ratio helper are called directly, without a screen. The screen tests share the AppContent
 * singleton, so app data has to be in place before the prompt that reads it is made. Listeners go
 * on before showing, and taps wait until the slide in has ended.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include <memory>
#include <string>
#include <vector>

#include "accounts/browser/InAppBrowserManager.h"
#include "accounts/prompts/AccountSuggestionCell.h"
#include "accounts/prompts/AccountSuggestionModalContent.h"
#include "accounts/prompts/AccountSuggestionModalController.h"
#include "accounts/prompts/EmailAddressCheck.h"
#include "accounts/prompts/EmailConfirmationPromptContent.h"
#include "accounts/prompts/EmailConfirmationPromptController.h"
#include "accounts/prompts/EmailEntryPromptContent.h"
#include "accounts/prompts/EmailEntryPromptController.h"
#include "accounts/prompts/GuestUpgradeErrorContent.h"
#include "accounts/prompts/GuestUpgradeErrorController.h"
#include "accounts/prompts/MergeAccountErrorContent.h"
#include "accounts/prompts/MergeAccountErrorController.h"
#include "devserver/GameServer.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/UGUIInputField.h"
#include "platform/webview/InAppBrowserStandIn.h"
#include "platform/webview/NativeWebViewStandIn.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AccountMergeSuggestionVO.h"
#include "server/data/AccountSuggestionVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "shell/screens/ViewLottoLoaderController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Engine::Testing::UIDriver;
using Vexlo::Lotto::Data::AccountMergeSuggestionVO;
using Vexlo::Lotto::Data::AccountSuggestionVO;
using Vexlo::Lotto::UI::AccountSuggestionModalController;
using Vexlo::Lotto::UI::EmailAddressCheck;
using Vexlo::Lotto::UI::EmailConfirmationPromptController;
using Vexlo::Lotto::UI::EmailEntryPromptController;
using Vexlo::Lotto::UI::GuestUpgradeErrorController;
using Vexlo::Lotto::UI::MergeAccountErrorController;

namespace {

// Checks the address pattern row by row, then the length limit, then the trimming the prompts do
// before they call the check.
TEST(EmailAddressCheckTest, Pattern) {
    struct Case {
        const char* address;
        bool valid;
    };
    // The rows fix the rules by their edges. A last label of two to four letters passes (CO, com,
    // info), while one, five or six letters fail. Dots may not lead, trail or double in the local
    // part. A numeric host needs four groups, so 1.2.3 fails, and a group of four digits fails as
    // well.
    const Case cases[] = {
        {"player@example.com", true},
        {"first.last+tag@mail.example.info", true},
        {"a!#$%&'*+-/=?^_`{|}~z@example.com", true},
        {"player@127.0.0.1", true},
        {"PLAYER@EXAMPLE.CO", true},
        {"jos\xC3\xA9@ex\xC3\xA4mple.de", true},                         // letters beyond ASCII
        {"\xE5\x90\x8D\xE5\x89\x8D@\xE4\xBE\x8B\xE3\x81\x88.jp", true},  // another script
        {"player@example.c", false},                                     // a one-letter last label
        {"player@example.abcde", false},                                 // a five-letter last label
        {"player@example.c0m", false},                                   // a digit in the last label
        {".player@example.com", false},
        {"pla..yer@example.com", false},
        {"player.@example.com", false},
        {"pla yer@example.com", false},
        {"player@example", false},
        {"player@1.2.3", false},
        {"player@1.2.3.4444", false},
        {"player@[127.0.0.1]", false},  // no brackets round an address literal
        {"player@example.museum", false},
        {"@example.com", false},
        {"", false},
        {" player@example.com", false},  // the prompts trim before they check
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the address is
    // streamed to name the row that failed.
    for (const Case& c : cases)
        EXPECT_EQ(EmailAddressCheck::IsEmailAddress(c.address), c.valid) << c.address;
    // The longest address passes; one character more is refused before the pattern runs, however
    // deep its backtracking would go.
    const std::string host =
        "@" + std::string(63, 'b') + "." + std::string(63, 'c') + "." + std::string(60, 'd') + ".com";
    // The host part is 1 + 63 + 1 + 63 + 1 + 60 + 4 = 193 characters, so 61 letters before it make
    // 254 in all.
    EXPECT_TRUE(EmailAddressCheck::IsEmailAddress(std::string(254 - host.size(), 'a') + host));
    // With 62 letters the total is 255. The local part and the labels keep the same shape as in
    // the address that passed, so it is the total length that gets this one refused.
    EXPECT_FALSE(EmailAddressCheck::IsEmailAddress(std::string(255 - host.size(), 'a') + host));
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += "a.";
    // 20000 pairs of "a." and the 13 characters of the tail give 40013 characters, far past the
    // limit. The many dots are what would make a pattern match expensive, so this guards the
    // length test coming first.
    EXPECT_FALSE(EmailAddressCheck::IsEmailAddress(deep + "a@example.com"));
    // Trimming takes tabs and line ends as well as spaces, but keeps the space between the two
    // letters.
    EXPECT_EQ(EmailAddressCheck::Trim(" \t a b \n"), "a b");
    EXPECT_EQ(EmailAddressCheck::Trim("   "), "");
}

TEST(AspectRatioUtilTest, FullScaleFollowsTheScreensShape) {
    struct Case {
        int width, height;
        float scale;
    };
    // Two rows are the ends of the range: 1250x1000 is 5:4 and gives 0.694444, 2000x1000 is 2:1
    // and gives 1. The others lie between, in proportion to the aspect: 1024x768 is 1.3333, a
    // ninth of the way, so 0.694444 + 0.305556 / 9 = 0.7284.
    for (const Case& c : {Case{1024, 768, 0.7284f}, Case{1920, 1080, 0.9095f}, Case{2000, 1000, 1.0f},
                          Case{1250, 1000, 0.694444f}}) {
        // The helper takes no size as an argument, so the resolution has to be set before the
        // scale is asked for.
        Engine::Screen::SetResolution(c.width, c.height);
        EXPECT_NEAR(Vexlo::Lotto::AspectRatioUtil::GetScale(), c.scale, 0.0001f)
            << c.width << "x" << c.height;
    }
}

// The scale and the height follow the aspect on both sides of 5:4 and 2:1, unclamped.
TEST(AspectRatioUtilTest, ScaleAndHeightAcrossAndBeyondTheirRange) {
    using Vexlo::Lotto::AspectRatioUtil;
    struct Case {
        int width, height;
        float percent, scale, height100to50;
    };
    // The percent is (aspect - 1.25) / 0.75. For 2560x1080 that is (2.3704 - 1.25) / 0.75 =
    // 1.4938, and the height from 100 to 50 becomes 100 - 50 * 1.4938 = 25.31. A square screen
    // gives -0.3333, so its height rises above the first bound, to 116.67.
    for (const Case& c :
         {Case{1280, 1024, 0.0f, 0.694444f, 100.0f}, Case{2048, 1024, 1.0f, 1.0f, 50.0f},
          Case{1920, 1080, 0.7037f, 0.9095f, 64.81f}, Case{2560, 1080, 1.4938f, 1.1509f, 25.31f},
          Case{1024, 1024, -0.3333f, 0.5926f, 116.67f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine::Screen::SetResolution(c.width, c.height);
        // The cast comes before the division; two ints would divide to a whole number, and
        // 1280x1024 would be expected as 1.
        EXPECT_FLOAT_EQ(AspectRatioUtil::AspectRatio(), static_cast<float>(c.width) / c.height);
        EXPECT_NEAR(AspectRatioUtil::GetPercent(), c.percent, 0.0001f);
        EXPECT_NEAR(AspectRatioUtil::GetScale(), c.scale, 0.0001f);
        const Engine::Vector3 full = AspectRatioUtil::GetFullScale();
        // The full scale is uniform: x, y and z carry the same factor that GetScale returns.
        for (float component : {full.x, full.y, full.z})
            EXPECT_NEAR(component, c.scale, 0.0001f);
        EXPECT_NEAR(AspectRatioUtil::GetScaledScreenHeight(100, 50), c.height100to50, 0.01f);
    }
}

// Fixture shared by the prompt tests. It supplies the saved user record and the steps that bring a
// screen from Show to the point where it answers taps.
class AccountPromptsTest : public ScreenTest {
protected:
    // Each test gets its own empty user record, so an address written by one test cannot turn up
    // in the prompt of the next.
    void SetUp() override {
        ScreenTest::SetUp();
        AppContent::Instance()->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    }
    // Shows the screen and runs it through its slide in, listeners on.
    template <typename T>
    std::shared_ptr<T> ShowShown(const std::shared_ptr<T>& screen, bool force = false) {
        // The order matters: the layout must have loaded before time is advanced, because the
        // second of engine time is there to play the slide in, after which the buttons have their
        // listeners.
        Manager()->Show(screen, force);
        WaitBehindLoader(screen);
        Advance(1.0);
        return screen;
    }
    // A screen that loads behind the loader: the loader's layout comes, fades in on engine time, and
    // only then does the screen's layout come.
    template <typename T>
    void WaitBehindLoader(const std::shared_ptr<T>& screen) {
        // Disposal counts as done too, so a screen that goes away while loading ends the wait and
        // fails the assertion below instead of waiting for content that will not come.
        const auto done = [&] { return screen->IsDisposed() || screen->Content() != nullptr; };
        // The first wait also stops if the screen already has its content, which covers a screen
        // that did not have to wait for the loader's layout.
        RunUntilNetwork([&] {
            const auto& loader = AppContent::Instance()->ViewLottoLoader();
            return done() || (loader && loader->Content());
        });
        // Waiting on the network does not finish the loader's fade, so engine time is advanced
        // here; the screen's own layout is requested after that.
        Advance(1.0);
        RunUntilNetwork(done);
        // A fatal assertion needs a function that returns void, which is why this wait is apart
        // from ShowShown. It leaves this helper alone, not the test that called it.
        ASSERT_FALSE(screen->IsDisposed());
    }
    // Looks the expected text up by key in the same locale manager the app holds, so the tests
    // check which key a label uses and not its wording.
    static std::string Copy(const char* key) { return AppContent::Instance()->LocaleManager->GetCopy(key); }
    // Asks about the whole hierarchy, so a label whose parent is switched off counts as not shown
    // even if its own flag is on.
    static bool Shown(const std::shared_ptr<Engine::UI::Label>& label) {
        return label->sceneObject()->activeInHierarchy();
    }
    // Enters text through the UI driver, as a player would, for tests that depend on the field
    // being edited. Tests that need just the value call SetText on the input instead.
    static void Type(const std::shared_ptr<Tarsil::UGUI::UGUIInputField>& field, const std::string& text) {
        UIDriver::Type(*field->SceneObject(), text);
    }
};

// The e-mail sign-in prompt.

class EmailEntryPromptTest : public AccountPromptsTest {
protected:
    // Makes a new prompt, counts its two events and returns it ready for taps. The listeners
    // capture the fixture and not the prompt, so the prompt's own events hold no owning reference
    // back to it.
    std::shared_ptr<EmailEntryPromptController> Prompt() {
        auto prompt = Make<EmailEntryPromptController>();
        prompt->OnSubmitted.Add(prompt.get(), [this] { ++submitted; });
        prompt->OnCancelled.Add(prompt.get(), [this] { ++cancelled; });
        return ShowShown(prompt, true);
    }
    // The counters add up over the prompts that one test makes, so a test that loops over cases
    // has to reset what it compares.
    int submitted = 0;
    int cancelled = 0;
};

TEST_F(EmailEntryPromptTest, StartsWithTheSavedAddressAndItsCopy) {
    struct Case {
        const char* confirmed;
        const char* address;
        const char* shown;
    };
    for (const Case& c : {Case{"confirmed@example.com", "saved@example.com", "confirmed@example.com"},
                          Case{"", "saved@example.com", "saved@example.com"}, Case{"", "", ""}}) {
        SCOPED_TRACE(c.shown);
        // The record is filled before the prompt is made, since the prompt takes its starting
        // address from it while it is being shown.
        auto pending = AppContent::Instance()->PendingLocalLoadUserData;
        pending->ConfirmedEmailAddress = c.confirmed;
        pending->EmailAddress = c.address;
        auto prompt = Prompt();
        const auto& ui = *prompt->Content();
        EXPECT_EQ(Active("UGUI USER LOGIN"), prompt);
        EXPECT_EQ(ui.EmailInput->Input()->text(), c.shown);
        EXPECT_EQ(ui.PasswordInput->Input()->text(), "");
        EXPECT_EQ(ui.SignInLbl->text(), Copy("CP_EMAIL_ENTRY_SIGNIN_BTN"));
        EXPECT_EQ(ui.ForgotPassLbl->text(), Copy("CP_EMAIL_ENTRY_FORGOT_PASS"));
        EXPECT_EQ(ui.PrivacyPolicyLbl->text(), Copy("CP_EMAIL_ENTRY_PRIVACY_POLICY"));
        EXPECT_FALSE(Shown(ui.ErrorLbl));
        EXPECT_TRUE(Shown(ui.InfoLbl));
        // The prompt is closed and given a second to leave, so the next round finds its own prompt
        // under the same name and not this one.
        prompt->Close();
        Advance(1.0);
    }
}

TEST_F(EmailEntryPromptTest, SignInChecksTheAddressThenThePassword) {
    struct Case {
        const char* address;
        const char* password;
        const char* error;  // none: submitted
        const char* submittedAddress;
        const char* submittedPassword;
    };
    // Both values are trimmed before they are judged or handed on, but inner spaces stay. The
    // shortest password accepted here has six characters: "secret" passes, while "  12345  " is
    // nine characters as typed, five once trimmed, and is refused. With both values bad, the
    // address is the one reported.
    const Case cases[] = {
        {"  player@example.com  ", " secret ", nullptr, "player@example.com", "secret"},
        {"player@example.com", "se cret", nullptr, "player@example.com", "se cret"},
        {"player@example.com", "12345", "Please enter a valid password", "", ""},
        {"player@example.com", "  12345  ", "Please enter a valid password", "", ""},
        {"player@example", "12345", "Please enter a valid email address", "", ""},
        {"", "secret", "Please enter a valid email address", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / " + c.password);
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        submitted = 0;
        auto prompt = Prompt();
        // Listening starts once the prompt is up, so the list holds the sounds of the presses
        // alone.
        auto heard = HearSounds();
        const auto& ui = *prompt->Content();
        ui.EmailInput->Input()->SetText(c.address);
        ui.PasswordInput->Input()->SetText(c.password);
        Tap(ui.SignInBtn);
        EXPECT_EQ(*heard, std::vector<std::string>{"ZMBTN2.wav"}) << "the press is heard before the check";
        // An accepted case ends here. The prompt has already asked to be cleared, so it gets its
        // second to leave and the retry below is skipped.
        if (!c.error) {
            EXPECT_EQ(submitted, 1);
            EXPECT_EQ(prompt->EmailAddress(), c.submittedAddress);
            EXPECT_EQ(prompt->Password(), c.submittedPassword);
            EXPECT_TRUE(prompt->IsClearRequested());
            Advance(1.0);
            continue;
        }
        EXPECT_EQ(submitted, 0);
        EXPECT_TRUE(prompt->IsError());
        EXPECT_EQ(ui.ErrorLbl->text(), c.error);
        EXPECT_TRUE(Shown(ui.ErrorLbl));
        EXPECT_FALSE(Shown(ui.InfoLbl));
        // Tells the two errors apart by their wording: "email" occurs in the address message and
        // not in the password one. Exactly one of the fields is then expected to be marked.
        const bool addressError = std::string(c.error).find("email") != std::string::npos;
        EXPECT_EQ(ui.EmailInput->HasError(), addressError);
        EXPECT_EQ(ui.PasswordInput->HasError(), !addressError) << "an address error stops the check";
        // The listeners are back: a second press checks again, once.
        ui.PasswordInput->Input()->SetText("secret!");
        // Both fields are replaced, so the retry is valid whichever of them was refused.
        ui.EmailInput->Input()->SetText("player@example.com");
        Tap(ui.SignInBtn);
        // The refused press counted nothing, as checked above, so this 1 belongs to the second
        // press. A 0 would mean that the error had left the button without its listener.
        EXPECT_EQ(submitted, 1);
        Advance(1.0);
    }
}

TEST_F(EmailEntryPromptTest, ReturnMovesToThePasswordThenSubmits) {
    auto prompt = Prompt();
    const auto& ui = *prompt->Content();
    ui.EmailInput->Input()->SetText("");
    Type(ui.EmailInput, " player@example.com ");
    // Return in the address field trims the address, moves selection and focus to the password and
    // changes the info text, but does not submit.
    UIDriver::PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(Engine::UI::EventSystem::currentSelectedGameObject(), ui.PasswordInput->SceneObject());
    EXPECT_TRUE(ui.PasswordInput->Input()->isFocused());
    EXPECT_EQ(ui.EmailInput->Input()->text(), "player@example.com");
    EXPECT_EQ(ui.InfoLbl->text(), Copy("CP_EMAIL_ENTRY_INFO_LBL2"));
    EXPECT_EQ(submitted, 0);
    Type(ui.PasswordInput, "secret");
    // The same key now submits, because the password field is the one being edited.
    UIDriver::PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(prompt->EmailAddress(), "player@example.com");
    EXPECT_EQ(prompt->Password(), "secret");
    Advance(1.0);
}

// Tapping the password field while the address is being typed ends the address and moves on,
// without the address field's own move to the password clashing with the tap's.
TEST_F(EmailEntryPromptTest, TappingThePasswordFieldFromTheAddressMovesOnCleanly) {
    auto prompt = Prompt();
    const auto& ui = *prompt->Content();
    ui.EmailInput->Input()->SetText("");
    Type(ui.EmailInput, "player@example.com");
    // The log is emptied just before the tap, so the check for the message at the end covers this
    // tap and nothing from showing or typing.
    Engine::Log::Clear();
    // The tap both selects the password field and ends the editing of the address, whose own
    // handler also moves on to the password. The two moves must not nest, which the log would
    // report.
    UIDriver::Tap(*ui.PasswordInput->SceneObject());
    EXPECT_EQ(Engine::UI::EventSystem::currentSelectedGameObject(), ui.PasswordInput->SceneObject());
    EXPECT_TRUE(ui.PasswordInput->Input()->isFocused());
    EXPECT_EQ(ui.EmailInput->Input()->text(), "player@example.com");
    EXPECT_FALSE(Engine::Log::Contains("the selection was changed while it was being changed"));
    Advance(1.0);
}

TEST_F(EmailEntryPromptTest, TheKeyboardReturnOnABadAddressOnlyShowsTheError) {
    auto prompt = Prompt();
    const auto& ui = *prompt->Content();
    Type(ui.EmailInput, "player@");
    UIDriver::PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(ui.ErrorLbl->text(), "Please enter a valid email address");
    // Focus must not move on while the address is refused, unlike Return on a valid address.
    EXPECT_FALSE(ui.PasswordInput->Input()->isFocused());
    EXPECT_EQ(submitted, 0);
}

TEST_F(EmailEntryPromptTest, ThePanelMovesToTheEditedFieldInOneSecondInOutQuad) {
    auto prompt = Prompt();
    const auto& ui = *prompt->Content();
    // The distance is taken from the two marker positions in the layout, so the test still holds
    // if the layout is rearranged.
    const float target =
        ui.InputSelectedPosition->anchoredPosition().y - ui.PasswordPosition->anchoredPosition().y;
    // A distance of zero would let the position checks below pass without the panel moving at all.
    ASSERT_NE(target, 0.0f);
    Engine::UI::EventSystem::SetSelectedGameObject(ui.PasswordInput->SceneObject());
    EXPECT_EQ(ui.InfoLbl->text(), Copy("CP_EMAIL_ENTRY_INFO_LBL2"));
    // In-out quad: an eighth of the way at a quarter of the time, half way at half of it.
    Advance(0.25);
    // The first half of the curve is 2 * t * t: 0.125 at t = 0.25 and 0.5 at t = 0.5. The
    // tolerance is two percent of the distance, as engine time may not land exactly on the
    // quarter.
    EXPECT_NEAR(ui.Visuals->anchoredPosition().y, target * 0.125f, std::abs(target) * 0.02f);
    Advance(0.25);
    EXPECT_NEAR(ui.Visuals->anchoredPosition().y, target * 0.5f, std::abs(target) * 0.02f);
    // The steps add up to 0.25 + 0.25 + 0.6 = 1.1 seconds, past the end of the move, so the panel
    // must now rest on the target itself.
    Advance(0.6);
    EXPECT_FLOAT_EQ(ui.Visuals->anchoredPosition().y, target);
    // Leaving the field brings the panel back.
    Engine::UI::EventSystem::SetSelectedGameObject(nullptr);
    Advance(1.1);
    EXPECT_FLOAT_EQ(ui.Visuals->anchoredPosition().y, 0.0f);
}

TEST_F(EmailEntryPromptTest, ForgotPasswordPrivacyAndClose) {
    AppContent::Instance()->AppStatsHex = "7B7D";
    auto app = AppContent::Instance();
    // The two links need more of the app than the other tests: the config holds the privacy
    // address, and the browser manager opens the forgotten password page. They are set up before
    // the prompt is shown.
    app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
    app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    app->AppData->Config->PrivacyPolicyURL = "https://privacy.test/";
    app->InAppBrowserManager = Make<Vexlo::Lotto::Browser::InAppBrowserManager>();
    auto prompt = Prompt();
    auto heard = HearSounds();
    const auto& ui = *prompt->Content();
    ui.EmailInput->Input()->SetText("kept@example.com");
    Tap(ui.ForgotPassBtn);
    // The address is checked while it is still pending, before the loader is up and the page
    // opens. It joins the environment's base address with the AppStatsHex value set above.
    EXPECT_EQ(app->InAppBrowserManager->PendingURL(),
              app->Environment + "forgot-password?serverVersion=1.5&appinfo=7B7D");
    // The page opens over the app once the loader is up; the player leaves it again.
    auto browser = std::dynamic_pointer_cast<Platform::WebView::InAppBrowserStandIn>(
        Platform::WebView::InAppBrowser::Current());
    // Stops at whichever comes first, the open page or the loader's content. In the second case
    // the page opens during the engine time advanced next.
    RunUntilNetwork([&] {
        const auto& loader = app->ViewLottoLoader();
        return browser->IsOpen() || (loader && loader->Content());
    });
    Advance(0.5);
    ASSERT_TRUE(browser->IsOpen());
    browser->CancelByPlayer();
    Frames(1);
    EXPECT_FALSE(browser->IsOpen());
    Advance(0.5);
    EXPECT_FALSE(prompt->IsClearRequested()) << "the prompt stays beneath the page";
    EXPECT_EQ(ui.EmailInput->Input()->text(), "kept@example.com");
    Tap(ui.PrivacyPolicyBtn);
    auto view = std::dynamic_pointer_cast<Platform::WebView::NativeWebViewStandIn>(
        Platform::WebView::NativeWebView::Current());
    // The privacy page goes through the native web view and not the in-app browser, and its
    // address comes unchanged from the config.
    EXPECT_EQ(view->Opened(), std::vector<std::string>{"https://privacy.test/"});
    Tap(ui.CloseBtn);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(submitted, 0);
    EXPECT_TRUE(prompt->IsClearRequested());
    // Pressed again while the prompt is still on its way out, before time is advanced.
    Tap(ui.CloseBtn);
    EXPECT_EQ(cancelled, 1) << "the listeners went with the first press";
    EXPECT_EQ(*heard, std::vector<std::string>{"ZMBTN3.wav"}) << "only the close is heard";
    Advance(1.0);
}

// The e-mail confirmation prompt.

TEST_F(AccountPromptsTest, ConfirmationPromptChecksOneAddress) {
    auto prompt = Make<EmailConfirmationPromptController>();
    int submitted = 0, cancelled = 0;
    prompt->OnSubmitted.Add(prompt.get(), [&] { ++submitted; });
    prompt->OnCancelled.Add(prompt.get(), [&] { ++cancelled; });
    ShowShown(prompt);
    EXPECT_EQ(Active("UGUI USER UPPER LOGIN"), prompt);
    const auto& ui = *prompt->Content();
    EXPECT_EQ(ui.ConfirmLbl->text(), Copy("CP_20_CONFIRM_LBL"));
    EXPECT_EQ(ui.PlaceholderLbl->text(), Copy("CP_20_EMAIL_PLACEHOLDER_LBL"));
    EXPECT_EQ(ui.InfoLbl->text(), Copy("CP_20_EMAIL_CONFIRMATION_BODY"));
    // Selecting the field is enough to swap the info text from the general body to the request to
    // confirm; nothing has to be typed.
    Engine::UI::EventSystem::SetSelectedGameObject(ui.EmailInput->SceneObject());
    EXPECT_EQ(ui.InfoLbl->text(), Copy("CP_20_CONFIRM_EMAIL"));

    // The last label has five letters, one more than the address check accepts.
    ui.EmailInput->Input()->SetText("player@example.abcde");
    Tap(ui.ConfirmEmailBtn);
    EXPECT_EQ(submitted, 0);
    EXPECT_EQ(ui.ErrorLbl->text(), Copy("CP_20_EMAILMISMATCH"));
    EXPECT_TRUE(Shown(ui.ErrorLbl));
    EXPECT_FALSE(Shown(ui.InfoLbl));
    EXPECT_TRUE(ui.EmailInput->HasError());
    // A refusal that hooked the listeners again without taking the old ones off would show 2 here,
    // and one press would then submit twice.
    EXPECT_EQ(ui.ConfirmEmailBtn->OnClick.Count(), 1u) << "every listener is hooked once after a refusal";

    // The trimmed address is both handed on and written back to the field. Its numeric host is
    // valid, as it has four groups of at most three digits.
    ui.EmailInput->Input()->SetText("  player@10.0.0.1 ");
    Tap(ui.ConfirmEmailBtn);
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(prompt->EmailAddress(), "player@10.0.0.1");
    EXPECT_EQ(ui.EmailInput->Input()->text(), "player@10.0.0.1");
    EXPECT_EQ(ui.InfoLbl->text(), Copy("CP_20_CONFIRM_EMAIL")) << "kept after the error cleared";
    EXPECT_EQ(cancelled, 0);
    Advance(1.0);
}

TEST_F(AccountPromptsTest, ConfirmationPromptCloseCancelsEvenWithAnError) {
    auto prompt = Make<EmailConfirmationPromptController>();
    int cancelled = 0;
    prompt->OnCancelled.Add(prompt.get(), [&] { ++cancelled; });
    ShowShown(prompt);
    auto heard = HearSounds();
    const auto& ui = *prompt->Content();
    // Confirming with the field untouched is refused, which puts the prompt into its error state
    // before the close button is tried.
    Tap(ui.ConfirmEmailBtn);
    EXPECT_TRUE(prompt->IsError());
    Tap(ui.CloseBtn);
    EXPECT_EQ(cancelled, 1);
    // The list keeps the order of the presses: first the refused confirm, then the close.
    EXPECT_EQ(*heard, (std::vector<std::string>{"ZMBTN2.wav", "ZMBTN3.wav"}))
        << "a refused confirm is heard too";
    EXPECT_TRUE(prompt->IsClearRequested());
    Advance(1.0);
}

// The merge screen.

std::shared_ptr<AccountMergeSuggestionVO> Account(const std::string& email, int tokens,
                                                  const std::string& type) {
    // The type decides what the merge screen does with the entry: "previous" marks the account
    // that goes, "final" the one that stays.
    auto vo = Make<AccountMergeSuggestionVO>();
    vo->Email = email;
    vo->TokenTotal = tokens;
    vo->Type = type;
    return vo;
}

TEST_F(AccountPromptsTest, MergeScreenShowsBothAccounts) {
    // The list holds two "previous" entries, so the later one must win, and ends with a type the
    // screen does not use, which must replace neither account although it comes last.
    auto screen = Make<MergeAccountErrorController>(std::vector<std::shared_ptr<AccountMergeSuggestionVO>>{
        Account("first@example.com", 1, "previous"), Account("", 1234567, "final"),
        Account("second@example.com", 12345, "previous"), Account("other@example.com", 9, "other")});
    int continued = 0;
    screen->OnContinue.Add(screen.get(), [&] { ++continued; });
    ShowShown(screen);
    const auto& ui = *screen->Content();
    EXPECT_EQ(screen->DeletedAccount()->Email, "second@example.com") << "the last previous entry wins";
    EXPECT_EQ(ui.MessageLbl->text(), "The following accounts will be merged");
    EXPECT_EQ(ui.ContinueBtnLbl->text(), "Continue");
    // The numbers follow the roles and not the list: the account that goes is 1 and the one that
    // stays is 2.
    EXPECT_EQ(ui.DeleteAccountHeaderLbl->text(), "Account 1");
    EXPECT_EQ(ui.FinalAccountHeaderLbl->text(), "Account 2");
    EXPECT_EQ(ui.DeleteAccountEmailLbl->text(), "second@example.com");
    // Token totals are grouped in thousands, so 12345 is shown as 12,345 and 1234567 as 1,234,567.
    EXPECT_EQ(ui.DeleteAccountTokensLbl->text(), "12,345");
    EXPECT_EQ(ui.FinalAccountEmailLbl->text(), "Guest User");
    EXPECT_EQ(ui.FinalAccountTokensLbl->text(), "1,234,567");
    auto heard = HearSounds();
    Tap(ui.ContinueBtn);
    // The second press comes before any time has passed, while the screen is still leaving. It
    // must neither raise the event nor be heard.
    Tap(ui.ContinueBtn);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(*heard, std::vector<std::string>{"ZMBTN2.wav"});
    EXPECT_TRUE(screen->IsClearRequested());
    Advance(1.0);
}

// The suggestion modal.

class SuggestionModalTest : public AccountPromptsTest {
protected:
    // Builds a modal with three suggestions and records what it picks. The full and the masked
    // address differ, so a test can tell which of them is shown and which is handed on.
    std::shared_ptr<AccountSuggestionModalController> Modal() {
        std::vector<std::shared_ptr<AccountSuggestionVO>> list;
        for (int i = 1; i <= 3; ++i) {
            auto vo = Make<AccountSuggestionVO>();
            vo->Email = "player" + std::to_string(i) + "@example.com";
            vo->MaskedEmail = "p*****" + std::to_string(i) + "@e*****.com";
            // Gives 1234, 2234 and 3234: distinct balances, each large enough to need a thousands
            // separator in its cell.
            vo->TokenBalance = 1000 * i + 234;
            list.push_back(vo);
        }
        auto modal = Make<AccountSuggestionModalController>(list);
        // The event carries no address, so the listener reads it from the modal when it fires. It
        // captures a plain pointer, because a shared one stored in the modal's own event would
        // keep the modal alive.
        modal->OnAccountSelected.Add(modal.get(),
                                     [this, m = modal.get()] { selected.push_back(m->ConfirmedEmail()); });
        modal->OnCancelled.Add(modal.get(), [this] { ++cancelled; });
        return ShowShown(modal);
    }
    std::vector<std::string> selected;
    int cancelled = 0;
};

TEST_F(SuggestionModalTest, CellsInListOrderAndAPressPicksTheFullAddress) {
    auto modal = Modal();
    const auto& ui = *modal->Content();
    EXPECT_EQ(ui.FinalHeaderLbl->text(), "ACCOUNT 1: ");
    EXPECT_EQ(ui.CreateAccountLbl->text(), "CREATE NEW ACCOUNT");
    EXPECT_FALSE(ui.AccountSuggestionCell->SceneObject()->activeSelf()) << "the template stays hidden";
    const auto& cells = modal->SuggestionCells();
    ASSERT_EQ(cells.size(), 3u);
    // The cells count from 1 while the list counts from 0: the entry at index 1 reads "Account 2:"
    // with 2,234 tokens and the masked address of player2.
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->HeaderLbl->text(), "Account " + std::to_string(i + 1) + ":");
        EXPECT_EQ(cells[i]->EmailLbl->text(), "p*****" + std::to_string(i + 1) + "@e*****.com");
        EXPECT_EQ(cells[i]->TokenLbl->text(), std::to_string(i + 1) + ",234");
        EXPECT_EQ(cells[i]->transform()->parent(), ui.SuggestionContent);
    }
    // Picks the second suggestion. The masked address on the cell must not be what is selected,
    // and the press on the third cell right after must add nothing.
    Tap(cells[1]);
    Tap(cells[2]);
    EXPECT_EQ(selected, std::vector<std::string>{"player2@example.com"});
    EXPECT_TRUE(modal->IsClearRequested());
    Advance(1.5);
}

TEST_F(SuggestionModalTest, TheCreateAccountPromptReturnsToTheModalOrPicksTheTypedAddress) {
    auto modal = Modal();
    Tap(modal->Content()->CreateAccountBtn);
    // The modal makes its confirmation prompt during the press, so it can be fetched at once,
    // before its layout has loaded.
    auto prompt = modal->EmailConfirmationPrompt();
    ASSERT_TRUE(prompt);
    // The modal shows this prompt itself, so the steps of ShowShown that follow Show are done by
    // hand.
    WaitBehindLoader(prompt);
    Advance(1.0);
    EXPECT_EQ(Active("UGUI USER UPPER LOGIN"), prompt);
    EXPECT_EQ(Active("UGUI USER LOGIN"), modal) << "the modal stays beneath";
    Tap(prompt->Content()->CloseBtn);
    Advance(1.0);
    // After the close the modal holds no prompt, so the next press on the button has to make a new
    // one.
    EXPECT_FALSE(modal->EmailConfirmationPrompt());
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(cancelled, 0) << "closing the modal's own prompt only returns to the modal";
    // The count must be back at exactly one after the return: 0 would leave the cell dead, and 2
    // would pick an account twice on one press.
    for (const auto& cell : modal->SuggestionCells())
        EXPECT_EQ(cell->OnClick.Count(), 1u) << "each cell answers one press";
    EXPECT_EQ(modal->Content()->CreateAccountBtn->OnClick.Count(), 1u);

    Tap(modal->Content()->CreateAccountBtn);
    // Fetched again, because the pointer still held here is the prompt that was closed.
    prompt = modal->EmailConfirmationPrompt();
    WaitBehindLoader(prompt);
    Advance(1.0);
    prompt->Content()->EmailInput->Input()->SetText("new.player@example.com");
    Tap(prompt->Content()->ConfirmEmailBtn);
    // The typed address leaves through the same event as a pressed cell, so a listener on the
    // modal need not know which way it was chosen. Both screens then go together.
    EXPECT_EQ(selected, std::vector<std::string>{"new.player@example.com"});
    EXPECT_TRUE(modal->IsClearRequested());
    EXPECT_TRUE(prompt->IsClearRequested());
    Advance(1.5);
}

TEST_F(SuggestionModalTest, CloseCancels) {
    auto modal = Modal();
    auto heard = HearSounds();
    Tap(modal->Content()->CloseBtn);
    EXPECT_EQ(cancelled, 1);
    // The modal is still sliding out, so its cells exist and can be tapped, but they must no
    // longer answer.
    Tap(modal->SuggestionCells()[0]);
    EXPECT_TRUE(selected.empty()) << "no cell answers after the close";
    EXPECT_EQ(*heard, std::vector<std::string>{"ZMBTN3.wav"});
    Advance(1.5);
}

// The guest reminder.

TEST_F(AccountPromptsTest, GuestUpgradeScreenRunsItsCallbacksThenGoes) {
    struct Case {
        const char* name;
        int button;  // 0 Facebook, 1 e-mail account, 2 close
        const char* ran;
        const char* sound;
    };
    for (const Case& c :
         {Case{"facebook", 0, "facebook", "ZMBTN2.wav"}, Case{"account", 1, "account", "ZMBTN2.wav"},
          Case{"close", 2, "continue", "ZMBTN3.wav"}}) {
        SCOPED_TRACE(c.name);
        // Listening starts before the screen is shown, so the single sound expected below also
        // means that showing it made none.
        auto heard = HearSounds();
        std::vector<std::string> ran;
        // The close button runs the third callback, the one that continues without an upgrade. The
        // callbacks write to a list local to this round, which is why the screen is given time to
        // leave before the round ends.
        auto screen = AppContent::Instance()->ShowGuestUpgradeError([&] { ran.push_back("facebook"); },
                                                                    [&] { ran.push_back("account"); },
                                                                    [&] { ran.push_back("continue"); });
        ASSERT_TRUE(screen);
        WaitBehindLoader(screen);
        Advance(1.0);
        EXPECT_EQ(Active("UGUI USER LOGIN"), screen);
        const auto& ui = *screen->Content();
        EXPECT_EQ(ui.MessageLbl->text(), AppContent::Instance()->LocaleManager->GetCopy("CP_GUE_MESSAGE"));
        EXPECT_EQ(ui.FacebookLoginLbl->text(),
                  AppContent::Instance()->LocaleManager->GetCopy("CP_GUE_FACEBOOKBUTTON"));
        EXPECT_EQ(ui.VexloLoginLbl->text(),
                  AppContent::Instance()->LocaleManager->GetCopy("CP_GUE_VEXLOBUTTON"));
        // The order has to match the button numbers in the case table, which index this array.
        const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> buttons[] = {ui.FacebookLoginBtn,
                                                                              ui.VexloLoginBtn, ui.CloseBtn};
        for (const auto& b : buttons)
            EXPECT_TRUE(b->SceneObject()->activeSelf());
        // The button is pressed twice in a row, with no time between, so the callback must have
        // been used up by the first press.
        Tap(buttons[c.button]);
        Tap(buttons[c.button]);
        EXPECT_EQ(ran, std::vector<std::string>{c.ran});
        EXPECT_EQ(*heard, std::vector<std::string>{c.sound}) << "the second press is not heard";
        EXPECT_TRUE(screen->IsClearRequested());
        Advance(1.0);
    }
}

TEST_F(AccountPromptsTest, GuestUpgradeScreenAlwaysOffersAWayOut) {
    auto vo = Vexlo::Lotto::Data::GenericErrorDataVO::Create();
    // The record names a message and no buttons, and the controller is made directly from it
    // instead of through ShowGuestUpgradeError, which takes the three callbacks.
    vo->MessageKey = "Only a message";
    auto screen = Make<GuestUpgradeErrorController>(vo);
    ShowShown(screen, true);
    const auto& ui = *screen->Content();
    EXPECT_FALSE(ui.FacebookLoginBtn->SceneObject()->activeSelf());
    EXPECT_FALSE(ui.VexloLoginBtn->SceneObject()->activeSelf());
    // Fatal, because the tap that follows makes sense only if the close button is there.
    ASSERT_TRUE(ui.CloseBtn->SceneObject()->activeSelf()) << "a record without buttons still closes";
    Tap(ui.CloseBtn);
    EXPECT_TRUE(screen->IsClearRequested());
    Advance(1.0);
}

}  // namespace
