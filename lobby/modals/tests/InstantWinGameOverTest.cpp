/*
 * Opens the instant-win game-over modal with chosen amounts, labels and logo, and checks its
 * texts, visible blocks, count-up, exits and logo fit; a last test does the same in brief for the
 * double-currency modal. The fixture sets up copy, a named local player and the asset cache group
 * that the game-over modals are given. Results come back in two ways: the content's labels and
 * objects are read directly, while an exit is seen through the selection object the test shares
 * with the modal and through the modal's events. Modals are run to disposal before the next one
 * opens.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/modals/DoubleCurrencyInitDataVO.h"
#include "lobby/modals/InstantWinGameOverInitDataVO.h"
#include "lobby/modals/ViewDoubleCurrencyContent.h"
#include "lobby/modals/ViewDoubleCurrencyController.h"
#include "lobby/modals/ViewInstantWinGameOverContent.h"
#include "lobby/modals/ViewInstantWinGameOverController.h"
#include "path/engine/PathGameScreens.h"
#include "path/engine/UserSelectionVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/LocalUserVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::UserSelection;
using Vexlo::Lotto::Data::UserSelectionVO;
using Vexlo::Lotto::Path::PathGameScreens;
using Vexlo::Lotto::UI::InstantWinGameOverInitDataVO;
using Vexlo::Lotto::UI::ViewInstantWinGameOverController;

// The same name is registered in SetUp and handed to each game-over modal, so a modal refers to a
// group that already exists.
constexpr char GROUP[] = "CG_ScratchCards";

class InstantWinGameOverTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->Init();
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        auto local = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // Two words on purpose: the labels are expected to show just "Ann", the part before the
        // space.
        local->SetFullName(std::string("Ann Lee"));
        app->PendingLocalLoadUserData = local;
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            GROUP, Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
            Tarsil::Caching::CachingConstants::EXPIRY_THIRTY_DAYS(), false);
    }
    // Returns as soon as the modal is loaded, without waiting for the play-in, so that the
    // count-up can be stepped from near its start. Tests that press buttons call WaitPlayedIn
    // afterwards.
    std::shared_ptr<ViewInstantWinGameOverController> ShowModal(
        std::shared_ptr<InstantWinGameOverInitDataVO> data) {
        auto modal = Make<ViewInstantWinGameOverController>(std::move(data));
        modal->Show();
        WaitLoaded(modal);
        return modal;
    }
    // Must be called soon after ShowModal, because a handler added after the event was raised
    // would not hear it and the wait would run to its limit.
    void WaitPlayedIn(const std::shared_ptr<ViewInstantWinGameOverController>& modal) {
        auto played = std::make_shared<bool>(false);
        modal->OnPlayInComplete.Add([played] { *played = true; });
        RunUntil([played] { return *played; }, 3.0);
    }
    static std::string Text(const std::shared_ptr<Engine::UI::Label>& label) { return label->text(); }
    // Reads the object's own flag and not its parents', so a true here does not prove that the
    // object is visible on screen.
    static bool Shown(const std::shared_ptr<Engine::SceneObject>& object) { return object->activeSelf(); }
    static bool Shown(const std::shared_ptr<Engine::UI::Label>& label) {
        return label->sceneObject()->activeSelf();
    }
    std::string Logo() const { return server->BaseURL() + "media/scratch/card-logo.png"; }
};

// The header, the blocks shown and the count-up's end follow the amounts; whole 64-bit amounts
// reach the labels unrounded and a cash fraction is dropped.
TEST_F(InstantWinGameOverTest, TheAmountsChooseTheHeaderAndBlocksAndCountUpToTheirWholeValues) {
    struct Case {
        const char* name;
        uint64_t tokens;
        double cash;
        const char* claim;
        const char* header;
        bool tokensShown, cashShown, claimShown;
        const char* tokensAtEnd;
        const char* cashAtEnd;
        const char* claimText;
    };
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; counted in floats it would
    // end as 16,777,216. 3000000000 is above 2,147,483,647, the signed 32-bit limit. 25.9 must end
    // as $25, where rounding would give $26. The claim line needs both cash and a code: "neither"
    // has a code without cash, "both" has cash without a code, and it stays hidden in each.
    const Case cases[] = {
        {"tokens only", 1500, 0, "", "YOU SCORED TOKENS", true, false, false, "1,500", "$0", ""},
        {"cash with a fraction", 0, 25.9, "AB12", "YOU WON CASH", false, true, true, "0", "$25",
         "Ref # AB12"},
        {"both, no claim code", 200, 5, "", "You WON CASH and SCORED TOKENS!", true, true, false, "200", "$5",
         ""},
        {"neither", 0, 0, "AB12", "GAME OVER", false, false, false, "0", "$0", ""},
        {"past a float's whole numbers", 16777217, 0, "", "YOU SCORED TOKENS", true, false, false,
         "16,777,217", "$0", ""},
        {"past 32 bits", 3000000000ull, 0, "", "YOU SCORED TOKENS", true, false, false, "3,000,000,000", "$0",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto modal = ShowModal(Make<InstantWinGameOverInitDataVO>(
            Make<UserSelectionVO>("", "CONTINUE", false), c.tokens, c.cash, c.claim, "", GROUP));
        const auto& content = modal->Content();
        ASSERT_TRUE(content);
        EXPECT_EQ(Text(content->m_HeaderMessage), c.header);
        EXPECT_EQ(Shown(content->m_TokensContainer), c.tokensShown);
        EXPECT_EQ(Shown(content->m_CashContainer), c.cashShown);
        EXPECT_EQ(Shown(content->m_ClaimCodeLbl), c.claimShown);
        // The text is compared only when the label is shown; what a hidden label holds is left
        // open.
        if (c.claimShown) {
            EXPECT_EQ(Text(content->m_ClaimCodeLbl), c.claimText);
        }
        EXPECT_EQ(Text(content->m_PlayerName), "Ann");
        // Counting from zero: halfway the tokens are on their way, after 2 s at their whole value.
        Advance(1.0);
        // Rows without tokens start and end at "0", so there is no midway value to look for. With
        // 1500 tokens the label must have left "0" but not yet reached "1,500".
        if (c.tokens > 0) {
            EXPECT_NE(Text(content->m_TokensAmount), c.tokensAtEnd);
            EXPECT_NE(Text(content->m_TokensAmount), "0");
        }
        // Together with the first step this makes 2.1 s, just past the end of the 2 s count.
        Advance(1.1);
        EXPECT_EQ(Text(content->m_TokensAmount), c.tokensAtEnd);
        EXPECT_EQ(Text(content->m_CashAmount), c.cashAtEnd);
        modal->ClearSelf();
        // Lets the modal finish disposing before the next row opens its own.
        RunUntil([&] { return modal->IsDisposed(); }, 3.0);
    }
}

// Each exit writes its choice before its event; close records Back like the back button but raises
// its own event; the caller's flags decide which buttons show, and the first press is the only one.
TEST_F(InstantWinGameOverTest, EachExitWritesItsChoiceThenRaisesItsOwnEventOnce) {
    struct Case {
        const char* name;
        // An index into the buttons array built in the loop, so the order there must stay the same
        // as here.
        int button;  // 0 continue, 1 back, 2 close
        UserSelection choice;
        const char* event;
    };
    const Case cases[] = {{"continue", 0, UserSelection::Continue, "continue"},
                          {"back", 1, UserSelection::Back, "back"},
                          {"close", 2, UserSelection::Back, "close"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test keeps its own pointer to the object the modal writes into, which is how the
        // choice can be read during and after the events. Two non-empty labels and the true flag
        // make all three buttons available.
        auto selection = Make<UserSelectionVO>("BACK HOME", "PLAY AGAIN", true);
        auto modal = ShowModal(Make<InstantWinGameOverInitDataVO>(selection, 10, 0, "", "", GROUP));
        const auto& content = modal->Content();
        EXPECT_EQ(Text(content->m_BackHomeButtonLbl), "BACK HOME");
        EXPECT_EQ(Text(content->m_PlayAgainButtonLbl), "PLAY AGAIN");
        EXPECT_TRUE(content->m_BackButton->SceneObject()->activeSelf());
        EXPECT_TRUE(content->m_ContinueButton->SceneObject()->activeSelf());
        EXPECT_TRUE(content->m_CloseButton->SceneObject()->activeSelf());
        std::string events;
        // Starts at a value that no row expects. Each handler copies the choice at the moment its
        // event is raised, so an event raised before the write would be caught even if the choice
        // were right later.
        UserSelection seenAtEvent = UserSelection::Unspecified;
        modal->OnContinue.Add([&] { events += "continue;", seenAtEvent = selection->UserSelection; });
        modal->OnBack.Add([&] { events += "back;", seenAtEvent = selection->UserSelection; });
        modal->OnClose.Add([&] { events += "close;", seenAtEvent = selection->UserSelection; });
        WaitPlayedIn(modal);
        const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> buttons[] = {
            content->m_ContinueButton, content->m_BackButton, content->m_CloseButton};
        Tap(buttons[c.button]);
        // A press that reaches another exit while the modal plays out.
        auto press = Make<Engine::UI::PointerEventData>();
        // Calls the click handler directly. The modulo picks the next exit: continue is followed
        // by back, back by close, and close wraps round to continue.
        buttons[(c.button + 1) % 3]->HandlePointerClick(*press);
        // The whole string is compared, so a missing event, a second one or the wrong one all
        // fail. After back this is what catches a late close, since both record the same choice.
        EXPECT_EQ(events, std::string(c.event) + ";");
        EXPECT_EQ(seenAtEvent, c.choice);
        // Checked again after the second press: following continue, a back that was still heard
        // would have changed the choice to Back.
        EXPECT_EQ(selection->UserSelection, c.choice);
        RunUntil([&] { return modal->IsDisposed(); }, 3.0);
        EXPECT_TRUE(modal->IsDisposed());
    }
    // Empty labels hide their buttons, and no close is offered unless asked for.
    auto modal = ShowModal(Make<InstantWinGameOverInitDataVO>(Make<UserSelectionVO>("", "CONTINUE", false),
                                                              10, 0, "", "", GROUP));
    EXPECT_FALSE(modal->Content()->m_BackButton->SceneObject()->activeSelf());
    EXPECT_TRUE(modal->Content()->m_ContinueButton->SceneObject()->activeSelf());
    EXPECT_FALSE(modal->Content()->m_CloseButton->SceneObject()->activeSelf());
    modal->ClearSelf();
    RunUntil([&] { return modal->IsDisposed(); }, 3.0);
}

// The path's factory gives this modal by default; its logo, loaded before the layout, fits its
// container in its own proportions; a name that holds a tag cannot open one.
TEST_F(InstantWinGameOverTest, ThePathsScreenIsThisModalWithItsLogoFittedAndTheNameEscaped) {
    // Has to be set before the modal is built from the pending user. The first name is everything
    // up to the space, so the tags around "Ann" stay in it.
    AppContent::Instance()->PendingLocalLoadUserData->SetFullName(std::string("<b>Ann</b> Lee"));
    auto selection = Make<UserSelectionVO>("", "CONTINUE", false);
    // The factory returns a general screen, so the cast below is what proves which modal was made.
    auto screen = PathGameScreens::InstantWinGameOverScreen(selection, 1500, 0, "", Logo(), GROUP);
    auto modal = std::dynamic_pointer_cast<ViewInstantWinGameOverController>(screen);
    ASSERT_TRUE(modal);
    modal->Show();
    WaitLoaded(modal);
    Frames(2);
    const auto& content = modal->Content();
    // The three bytes are the UTF-8 form of a zero-width space, placed after each "<" so that rich
    // text sees no tag. The literal is split before "b" because b is a hex digit and would
    // otherwise be read as part of the \x8B escape.
    EXPECT_EQ(Text(content->m_PlayerName),
              "<\xE2\x80\x8B"
              "b>Ann<\xE2\x80\x8B/b>");
    ASSERT_TRUE(content->m_GameLogo->sceneObject()->activeSelf());
    const auto texture = content->m_GameLogo->texture();
    ASSERT_TRUE(texture);
    const auto logo = content->m_GameLogo->rectTransform()->rect();
    const auto box = content->m_GameLogoContainer->rect();
    // Cast before dividing, since dividing whole numbers would drop the fraction of the ratio.
    const float ratio = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    EXPECT_NEAR(logo.width / logo.height, ratio, 0.01f);
    EXPECT_LE(logo.width, box.width + 0.5f);
    EXPECT_LE(logo.height, box.height + 0.5f);
    // At least one side must meet the container's. A square logo in a 200 by 100 box should become
    // 100 by 100, touching in height; at 50 by 50 it would keep its ratio and stay inside, yet
    // fail here.
    EXPECT_TRUE(std::abs(logo.width - box.width) < 0.5f || std::abs(logo.height - box.height) < 0.5f)
        << "fitted, not merely inside";
    EXPECT_EQ(content->m_GameLogo->color(), Engine::Color::white());
    modal->ClearSelf();
    RunUntil([&] { return modal->IsDisposed(); }, 3.0);
}

// Runs twice with a fresh modal, because one press ends it and each of the two buttons has to be
// tried. The token amount is above the signed 32-bit range and must still show in full, with
// separators.
TEST_F(InstantWinGameOverTest, TheDoubleCurrencyModalShowsItsTextsAndClosesOnEitherButton) {
    for (int button = 0; button < 2; ++button) {
        auto modal = Make<Vexlo::Lotto::UI::ViewDoubleCurrencyController>(
            Make<Vexlo::Lotto::UI::DoubleCurrencyInitDataVO>("Ann", 3000000000ull));
        Manager()->Show(modal, false);
        WaitLoaded(modal);
        const auto& content = modal->Content();
        EXPECT_EQ(Text(content->m_Title), "Great job,");
        EXPECT_EQ(Text(content->m_TokensOnlyLbl), "TOKENS EARNED");
        EXPECT_EQ(Text(content->m_ContinueButtonLbl), "CONTINUE");
        EXPECT_EQ(Text(content->m_PlayerName), "Ann");
        EXPECT_EQ(Text(content->m_TokensOnlyAmount), "3,000,000,000");
        auto played = std::make_shared<bool>(false);
        modal->OnPlayInComplete.Add([played] { *played = true; });
        RunUntil([played] { return *played; }, 3.0);
        Tap(button == 0 ? content->m_ContinueButton : content->m_CloseButton);
        RunUntil([&] { return modal->IsDisposed(); }, 3.0);
        EXPECT_TRUE(modal->IsDisposed());
    }
}

}  // namespace
