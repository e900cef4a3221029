/*
 * Drives the create-password modal through the screen harness and checks what it shows, what it
 * sends and how it ends. The fixture puts default copy and a local player on the shared AppContent
 * before a modal is built. Tests then open a modal, fill both fields, press its buttons and read
 * the outcome from the labels, the log and the requests the dev server recorded. One test leaves
 * the opening to the path command and picks the modal up from the active screens instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/GameServer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/modals/ViewCreatePasswordContent.h"
#include "lobby/modals/ViewCreatePasswordController.h"
#include "lobby/modals/ViewCreatePasswordInitData.h"
#include "path/engine/ShowCreatePasswordCommand.h"
#include "server/data/CopyConstants.h"
#include "server/data/LocalUserVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Path::CreatePasswordMode;
using Vexlo::Lotto::Path::ShowCreatePasswordCommand;
using Vexlo::Lotto::UI::ViewCreatePasswordContent;
using Vexlo::Lotto::UI::ViewCreatePasswordController;
using Vexlo::Lotto::UI::ViewCreatePasswordInitData;

constexpr char SET_PASSWORD[] = "/api/2.0/auth/set-password";
constexpr char LOAD_EMAIL_USER[] = "/api/1.0/auth/load-email-user";

class CreatePasswordModalTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->Init();
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        // The copy is written into the manager assigned on the line before, so these two steps
        // cannot swap. The texts the mode test compares depend on this having run before the modal
        // is made.
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        auto local = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // This value is looked for again as gmt=G-77 in the reload request of the submit test, so
        // the two must change together.
        local->GMT = "G-77";
        local->EmailAddress = "local.player@example.com";
        app->PendingLocalLoadUserData = local;
    }
    // Returns the modal once it is loaded and has had up to 3.0 to finish playing in, so that
    // callers can press buttons straight away.
    std::shared_ptr<ViewCreatePasswordController> ShowModal(CreatePasswordMode mode, uint64_t tokens,
                                                            const std::string& layout) {
        auto modal =
            Make<ViewCreatePasswordController>(Make<ViewCreatePasswordInitData>(mode, tokens), layout);
        modal->Show();
        WaitLoaded(modal);
        // The flag is shared and captured by value because the handler stays attached to the modal
        // after this method returns; a reference to a local would dangle if the event were raised
        // later.
        auto played = std::make_shared<bool>(false);
        modal->OnPlayInComplete.Add([played] { *played = true; });
        RunUntil([played] { return *played; }, 3.0);
        return modal;
    }
    // Writes the texts exactly as given, outer spaces included, so that any trimming seen later
    // was done by the content and not by the test.
    static void Enter(const ViewCreatePasswordContent& content, const std::string& password,
                      const std::string& confirmation) {
        content.PasswordField->SetText(password);
        content.PasswordConfirmField->SetText(confirmation);
    }
    // Accepts a modal that has already ended itself, as after a submit, and then skips ClearSelf.
    // Waiting for disposal keeps one case's modal from overlapping the next one.
    void Close(const std::shared_ptr<ViewCreatePasswordController>& modal) {
        if (!modal->IsDisposed()) modal->ClearSelf();
        RunUntil([&] { return modal->IsDisposed(); }, 3.0);
    }
};

// The device-side checks in their order: the first failure shows in its own field's placeholder, in
// red, and empties that field only; the password is trimmed before it is judged.
TEST_F(CreatePasswordModalTest, TheChecksRunInOrderAndShowTheFirstFailureInItsField) {
    struct Case {
        const char* name;
        const char* password;
        const char* confirmation;
        const char* message;  // none: the pair passes
        // Tells which field should show the message and be emptied; it has no meaning for a
        // passing row.
        bool inConfirmation;
    };
    // " abc12 " is seven characters as typed but five once trimmed, so it must fail as too short.
    // " abc123 " against "abc123" passes only if the two are compared after trimming, and "ABC123"
    // shows that the comparison respects letter case.
    const Case cases[] = {
        {"empty password", "", "abc123", ViewCreatePasswordContent::EMPTY_PASSWORD, false},
        {"empty confirmation", "abc123", "", ViewCreatePasswordContent::EMPTY_CONFIRMATION, true},
        {"five characters once trimmed", " abc12 ", " abc12 ", ViewCreatePasswordContent::TOO_SHORT, false},
        {"letter case differs", "abc123", "ABC123", ViewCreatePasswordContent::NOT_IDENTICAL, false},
        {"six characters once trimmed", " abc123 ", "abc123", nullptr, false},
    };
    // A single modal serves all rows, so whatever one row leaves in the fields or placeholders is
    // still there when the next begins.
    auto modal = ShowModal(CreatePasswordMode::LottoCard, 0, ShowCreatePasswordCommand::LAYOUT_LANDSCAPE);
    auto& content = *modal->Content();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous row's message and colour. Without it the first row's red password
        // placeholder would still be red in the second row, where the password field is the one
        // expected to stay white.
        content.PlaceholderPasswordField->SetText("Password");
        content.PlaceholderPasswordConfirmField->SetText("Confirm Password");
        content.PlaceholderPasswordField->SetColor(Engine::Color::white());
        content.PlaceholderPasswordConfirmField->SetColor(Engine::Color::white());
        Enter(content, c.password, c.confirmation);
        EXPECT_EQ(content.Validate(), c.message == nullptr);
        if (!c.message) {
            // The field was given " abc123 ", so the content hands out the trimmed password, not
            // the text as typed.
            EXPECT_EQ(content.Password(), "abc123");
            continue;
        }
        // Both picks are made once here so that the same expectations serve a failure in either
        // field.
        const auto& failed =
            c.inConfirmation ? content.PlaceholderPasswordConfirmField : content.PlaceholderPasswordField;
        const auto& other =
            c.inConfirmation ? content.PlaceholderPasswordField : content.PlaceholderPasswordConfirmField;
        EXPECT_EQ(failed->text(), c.message);
        EXPECT_EQ(failed->color(), Engine::Color::red());
        EXPECT_EQ(other->color(), Engine::Color::white());
        const auto& emptied = c.inConfirmation ? content.PasswordConfirmField : content.PasswordField;
        const auto& kept = c.inConfirmation ? content.PasswordField : content.PasswordConfirmField;
        EXPECT_EQ(emptied->text(), "");
        // Compared with the untrimmed input: in the " abc12 " row the confirmation must still hold
        // its spaces, so judging a pair must not write trimmed text back into the field that is
        // kept.
        EXPECT_EQ(kept->text(), c.inConfirmation ? c.password : c.confirmation);
    }
    // A failing submit through the button keeps the modal open and sends nothing.
    Enter(content, "abc123", "ABC123");
    Tap(content.SubmitBtn);
    // Gives a wrongly started call or play-out time to show itself; checked at once, the next two
    // expectations could pass too early.
    Advance(1);
    EXPECT_FALSE(modal->IsDisposed());
    EXPECT_TRUE(server->Http().ReceivedOn(SET_PASSWORD).empty());
    EXPECT_TRUE(content.PasswordField->isPassword());
    EXPECT_TRUE(content.PasswordConfirmField->isPassword());
    Close(modal);
}

// What each mode and layout shows.
TEST_F(CreatePasswordModalTest, TheModeAndTheLayoutChooseTheSectionAndTexts) {
    struct Case {
        const char* name;
        CreatePasswordMode mode;
        const char* layout;
        bool tokenSection;
        const char* forfeit;
        const char* tokenHeader;
    };
    // The last two rows share a mode and differ in layout, and only the token header changes
    // between them, so that text follows the layout. Headers are compared whole, line break and
    // double space included.
    const Case cases[] = {
        {"lotto card", CreatePasswordMode::LottoCard, ShowCreatePasswordCommand::LAYOUT_LANDSCAPE, false,
         "No Thanks, Forfeit My Numbers",
         "WARNING: You are at risk for forfeiting you Token\nRewards.  Create a password to claim them now."},
        {"instant win, portrait", CreatePasswordMode::InstantWin, ShowCreatePasswordCommand::LAYOUT_PORTRAIT,
         true, "No Thanks, Forfeit My Tokens",
         "WARNING: You are at risk for forfeiting you Token\nRewards.  Create a password to claim them now."},
        {"gift pack", CreatePasswordMode::InstantWin, ShowCreatePasswordCommand::LAYOUT_GIFT_PACK, true,
         "No Thanks, Forfeit My Tokens", "Keep the Magic alive by claiming your Tokens!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row is given 12345 tokens, even the lotto card, whose count is nevertheless
        // expected to read "0".
        auto modal = ShowModal(c.mode, 12345, c.layout);
        const auto& content = *modal->Content();
        // The expectation is tied to the row's name, so renaming the "gift pack" row would break
        // this check.
        EXPECT_EQ(modal->InitData()->IsGiftPack, std::string(c.name) == "gift pack");
        EXPECT_EQ(content.TokenSectionSection->sceneObject()->activeSelf(), c.tokenSection);
        // The two sections are opposites here: for a known mode exactly one of them is active.
        EXPECT_EQ(content.NonTokenSection->sceneObject()->activeSelf(), !c.tokenSection);
        EXPECT_EQ(content.ForfeitBtnLbl->text(), c.forfeit);
        EXPECT_EQ(content.TokenSectionHeader->text(), c.tokenHeader);
        EXPECT_EQ(content.NonTokenHeader->text(), "WARNING:");
        EXPECT_EQ(content.SubmitBtnLbl->text(), "SUBMIT");
        EXPECT_EQ(content.TotalTokenCount->text(), c.tokenSection ? "12345" : "0");
        Close(modal);
    }
    // A mode the modal does not know shows neither section and says so.
    auto modal =
        ShowModal(static_cast<CreatePasswordMode>(7), 0, ShowCreatePasswordCommand::LAYOUT_LANDSCAPE);
    EXPECT_FALSE(modal->Content()->TokenSectionSection->sceneObject()->activeSelf());
    EXPECT_FALSE(modal->Content()->NonTokenSection->sceneObject()->activeSelf());
    // The message ends in the raw number of the mode, so the 7 must match the value cast above.
    EXPECT_TRUE(Engine::Log::Contains("Unsupported ViewCreatePasswordInitData.Mode: 7"));
    Close(modal);
}

// A passing pair goes to the set-password call, then the player's record is reloaded; no input is
// live until both calls have ended. The result is whether the server took the password: a failed
// reload keeps it true, a failed set-password call makes it false and reloads nothing.
TEST_F(CreatePasswordModalTest, APassingPairSetsThePasswordReloadsThePlayerAndReportsTheServersVerdict) {
    struct Case {
        const char* name;
        const char* setPasswordCase;
        const char* reloadCase;
        bool didSet;
        // The expected number of reload requests; zero also skips the query checks, which would
        // have no request to read.
        size_t reloads;
    };
    const Case cases[] = {
        {"both succeed", "", "", true, 1},
        {"the reload fails", "", "server-error", true, 1},
        {"set-password fails", "server-error", "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the requests of the previous pass; otherwise the second pass would count two
        // set-password calls where exactly one is required.
        server->Http().ClearReceived();
        server->SetCase(SET_PASSWORD, c.setPasswordCase);
        server->SetCase(LOAD_EMAIL_USER, c.reloadCase);
        auto modal = ShowModal(CreatePasswordMode::LottoCard, 0, ShowCreatePasswordCommand::LAYOUT_LANDSCAPE);
        const auto content = modal->Content();
        // Captured by reference, which works because the wait further down runs while this local
        // is still in scope.
        bool closed = false;
        modal->OnPlayOutComplete().Add([&] { closed = true; });
        // Only the password carries spaces, yet both query values must come out as abc123.
        Enter(*content, " abc123 ", "abc123");
        Tap(content->SubmitBtn);
        // Read before the wait that lets the calls finish; later the modal would have moved on and
        // the state could not be observed.
        EXPECT_TRUE(modal->IsSubmitting());
        // Neither a second submit nor a forfeit is heard while the calls run.
        Tap(content->SubmitBtn);
        Tap(content->ForfeitBtn);
        Tap(content->CloseBtn);
        WaitUntil([&] { return closed; });
        // Stops the test here if the modal never played out, since the verdict and the recorded
        // requests are only final after that.
        ASSERT_TRUE(closed);
        EXPECT_EQ(modal->DidSetPassword(), c.didSet);
        const auto sets = server->Http().ReceivedOn(SET_PASSWORD);
        // Two submit taps must give one request. The assertion also guards the sets[0] reads
        // below.
        ASSERT_EQ(sets.size(), 1u);
        // The search is case-sensitive, so "password=" cannot be satisfied by the tail of
        // "confirmPassword="; each parameter needs its own match. The masked log checks rely on
        // the same difference.
        EXPECT_NE(sets[0].queryString.find("password=abc123"), std::string::npos) << sets[0].queryString;
        EXPECT_NE(sets[0].queryString.find("confirmPassword=abc123"), std::string::npos)
            << sets[0].queryString;
        // The log names the call with both values masked.
        EXPECT_TRUE(Engine::Log::Contains("password=***"));
        EXPECT_TRUE(Engine::Log::Contains("confirmPassword=***"));
        // Covers the typed form as well, because " abc123 " contains this text.
        EXPECT_FALSE(Engine::Log::Contains("abc123"));
        const auto reloads = server->Http().ReceivedOn(LOAD_EMAIL_USER);
        ASSERT_EQ(reloads.size(), c.reloads);
        if (c.reloads) {
            const auto& query = reloads[0].queryString;
            EXPECT_NE(query.find("gmt=G-77"), std::string::npos) << query;
            // The two flags may be sent as false and still pass, since only "=true" is ruled out,
            // whereas fullName and previousGmt must not occur in the query at all.
            EXPECT_EQ(query.find("mergeAccounts=true"), std::string::npos) << query;
            EXPECT_EQ(query.find("autoLogin=true"), std::string::npos) << query;
            EXPECT_EQ(query.find("fullName"), std::string::npos) << query;
            EXPECT_EQ(query.find("previousGmt"), std::string::npos) << query;
        }
        Close(modal);
        // Takes back the server cases chosen for this row so that an error does not stay set after
        // the pass.
        server->SetCase(SET_PASSWORD, "");
        server->SetCase(LOAD_EMAIL_USER, "");
    }
}

// The path engine's command shows this modal by default; forfeit and close both end it without a
// password and without a call.
TEST_F(CreatePasswordModalTest, ThePathCommandShowsThisModalAndForfeitOrCloseEndItWithoutAPassword) {
    for (bool useClose : {false, true}) {
        SCOPED_TRACE(useClose ? "close" : "forfeit");
        auto command = Make<ShowCreatePasswordCommand>(CreatePasswordMode::LottoCard, 0u, false);
        bool done = false;
        command->OnComplete().Add([&] { done = true; });
        command->Execute();
        // The command creates the modal itself, so the test has to wait for it among the active
        // screens. The cast that follows proves its type, as it gives null for any other class.
        RunUntilNetwork([] { return Active("UGUI MODAL") != nullptr; });
        auto modal = std::dynamic_pointer_cast<ViewCreatePasswordController>(Active("UGUI MODAL"));
        ASSERT_TRUE(modal);
        WaitLoaded(modal);
        auto played = std::make_shared<bool>(false);
        modal->OnPlayInComplete.Add([played] { *played = true; });
        RunUntil([played] { return *played; }, 3.0);
        // The command must still be pending while the modal is open; it completes only through the
        // tap below.
        EXPECT_FALSE(done);
        Tap(useClose ? modal->Content()->CloseBtn : modal->Content()->ForfeitBtn);
        RunUntil([&] { return done; }, 3.0);
        EXPECT_TRUE(done);
        EXPECT_TRUE(server->Http().ReceivedOn(SET_PASSWORD).empty());
    }
}

}  // namespace
