/*
 * Opens real screens through the developer menu's cheat items and closes them again by tapping.
 * The fixture signs in on the local game server, builds the menu, and offers helpers that find an
 * item by label, press it with the menu open, and wait for the resulting screen's content. The
 * tests then compare the copy, layout and visible controls with what the item should have set up,
 * and finish by checking that the closed screen is disposed and its group is empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/locale/LocaleManager.h"
#include "games/lotto/card/VevazEdedeEncouragementPromptContent.h"
#include "games/lotto/card/VevazEdedeEncouragementPromptController.h"
#include "lobby/giftpack/ViewGiftPackModalContent.h"
#include "lobby/giftpack/ViewGiftPackModalController.h"
#include "server/data/ApiVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/LocalUserVO.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/ViewAppMenuController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::AppMenu::AppMenuItemVO;
using Vexlo::Lotto::Cards::VevazEdedeEncouragementPromptController;
using Vexlo::Lotto::Data::CopyConstants;
using Vexlo::Lotto::GiftPack::ViewGiftPackModalController;

// The developer menu of a context on the local game server (not production: every section shows),
// with the app's screens: its items open real screens, which a finger closes.
class DeveloperMenuScreensTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->Init();
        SignIn();
        app->BuildNumber = "1.0.0";
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Api = Make<Vexlo::Lotto::Data::ApiVO>();
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // The menu is built last, after the build number, the app data and the local user are in
        // place for its items to use.
        app->InitAppMenu();
    }
    // Only the cheats section is searched, so an item with the same label elsewhere is not found;
    // the answer is then null.
    static std::shared_ptr<AppMenuItemVO> Cheat(const std::string& label) {
        for (const auto& section : AppContent::Instance()->AppMenuController()->MenuItemVOs())
            if (section->Label == "CHEATS" && section->Children)
                for (const auto& item : *section->Children)
                    if (item->Label == label) return item;
        return nullptr;
    }
    // Taps the item; true when it hid the menu.
    static bool Press(const std::string& label) {
        auto item = Cheat(label);
        EXPECT_TRUE(item) << label;
        // A missing item has already been recorded as a failure above; returning false keeps the
        // test running instead of calling through a null pointer.
        if (!item || !item->Callback) return false;
        auto app = AppContent::Instance();
        // The menu is opened first so that its being hidden afterwards can be credited to the
        // item's callback.
        app->ShowAppMenu();
        item->Callback(item);
        return !app->IsAppMenuShowing();
    }
    template <typename T>
    static std::shared_ptr<T> WaitShown(const std::string& group) {
        // The group is asked again on each round because the screen appears some time after the
        // tap, and its content may load later than the controller. After the wait the same test
        // decides between the screen and null, so callers assert on the pointer.
        RunUntilNetwork([&] {
            auto shown = std::dynamic_pointer_cast<T>(Active(group));
            return shown && shown->Content();
        });
        auto shown = std::dynamic_pointer_cast<T>(Active(group));
        return shown && shown->Content() ? shown : nullptr;
    }
};

TEST_F(DeveloperMenuScreensTest, PortraitPowerPrizeShowsThePortraitPromptWithItsOneNumberPicked) {
    EXPECT_TRUE(Press("Portrait Power Prize"));
    auto prompt = WaitShown<VevazEdedeEncouragementPromptController>("UGUI PROMPT");
    ASSERT_TRUE(prompt);
    // The portrait layout is a choice of the item: the same controller is used, but it must load
    // the prefab named by its portrait constant.
    EXPECT_EQ(prompt->ContentPrefabID(),
              std::string(VevazEdedeEncouragementPromptController::PORTRAIT_LAYOUT) + ".prefab");
    const auto& ui = *prompt->Content();
    EXPECT_EQ(ui.InfoLbl->text(),
              "Play all your lotto cards today to take a shot with your power number for up to $10,000.00!");
    EXPECT_EQ(ui.ContinueBtnLbl->text(), "OK");
    // One number with one pick, quick-selected: the number is 1.
    EXPECT_EQ(prompt->VevazEdedeNumber(), 1);
    EXPECT_EQ(ui.PowerNumberLbl->text(), "1");
    EXPECT_TRUE(ui.PowerNumberImage->sceneObject()->activeSelf());

    Advance(0.6);
    // Listening starts before the tap, and the result is read through a pointer afterwards, so the
    // button's sound is caught while sounds made on opening are left out.
    auto heard = HearSounds();
    Tap(ui.ContinueBtn);
    EXPECT_EQ(*heard, std::vector<std::string>{"ZMBTN3.wav"});
    Advance(0.6);
    EXPECT_TRUE(prompt->IsDisposed()) << "its completion does nothing, the prompt closes";
    EXPECT_EQ(Active("UGUI PROMPT"), nullptr);
}

TEST_F(DeveloperMenuScreensTest, TheGiftPackItemsOpenTheModalWithTheCopyOfTheTap) {
    struct Case {
        const char* label;
        const char* header;
        const char* subText;
        const char* message;  // empty: hidden
        bool social;          // the share buttons, else the continue button
    };
    const Case cases[] = {
        {"Show Gift Pack Modal + Social", "But you can still win big with Quibbo!", "SHARE THE MAGIC!",
         "When your friends win, you win too!", true},
        {"Show Gift Pack Modal + Continue", "A link that has gone", "MORE WAYS TO WIN", "", false},
    };
    // The copy is read when the item is tapped, not when the menu was built.
    AppContent::Instance()->LocaleManager->SetCopy(CopyConstants::CP_GIFT_PACK_MODAL_LINK_NOT_AVAILABLE,
                                                   "A link that has gone");
    // Each round ends with its modal disposed and the group empty; otherwise the next wait could
    // pick up the modal of the previous case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(Press(c.label));
        auto modal = WaitShown<ViewGiftPackModalController>("UGUI MODAL");
        ASSERT_TRUE(modal);
        const auto& ui = *modal->Content();
        EXPECT_EQ(ui.m_headerText->text(), c.header);
        EXPECT_EQ(ui.m_subText->text(), c.subText);
        EXPECT_TRUE(ui.m_subText->sceneObject()->activeSelf());
        EXPECT_EQ(ui.m_messageText->sceneObject()->activeSelf(), *c.message != '\0');
        if (*c.message) {
            EXPECT_EQ(ui.m_messageText->text(), c.message);
        }
        // The two layouts exclude each other: with sharing on, the continue button is hidden, and
        // the reverse.
        EXPECT_EQ(ui.SocialObject->activeSelf(), c.social);
        EXPECT_EQ(ui.ContinueButton->SceneObject()->activeSelf(), !c.social);

        WaitUntil([&] { return !modal->IsInTransition(); });
        // The social layout has no visible continue button, so it is left through the close
        // button. The wait above keeps the tap from falling into the opening transition.
        Tap(c.social ? ui.CloseButton : ui.ContinueButton);
        WaitUntil([&] { return modal->IsDisposed(); });
        EXPECT_TRUE(modal->IsDisposed());
        EXPECT_EQ(Active("UGUI MODAL"), nullptr);
    }
}

}  // namespace
