/*
 * Checks that AppContent makes its navigation bar through a registered factory, shows it in its
 * own content group and passes requests on to it. Without a factory InitNavBar only logs and
 * leaves NavController null, so the test covers that case before it registers one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/content/AbstractContent.h"
#include "shell/screens/BaseLottoUGUIController.h"
#include "shell/screens/INavBarController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;

namespace {

// A bar on the generic dialog's layout that notes what it is asked.
class TestNavBar : public Vexlo::Lotto::UI::BaseLottoUGUIController,
                   public Vexlo::Lotto::UI::INavBarController {
public:
    // Borrows an existing dialog layout and its library, so the bar goes through a real load
    // without a layout of its own.
    TestNavBar()
        : BaseLottoUGUIController("UGUI NAVBAR", "GenericError_TProc.prefab", {"LibraryGenericErrorAssets"}) {
    }
    void ShowNavBar() override { asked.push_back("show"); }
    void HideNavBar() override { asked.push_back("hide"); }
    void ShowVipBadges() override { asked.push_back("vip"); }
    void UpdateUniNav() override { asked.push_back("update"); }
    std::vector<std::string> asked;
};

class NavBarStartTest : public ScreenTest {};

TEST_F(NavBarStartTest, TheBarIsMadeOnceShownInItsGroupAndTakesTheForwardedRequests) {
    auto app = AppContent::Instance();
    // Must pass quietly while NavController is null.
    app->ShowNavbar();  // nothing to forward to yet
    app->InitNavBar();
    EXPECT_EQ(app->NavController, nullptr) << "no bar screen registered";
    EXPECT_TRUE(Engine::Log::Contains("InitNavBar: no navigation bar screen"));

    int made = 0;
    AppContent::SetNavBarFactory([&made] {
        ++made;
        return Make<TestNavBar>();
    });
    app->InitNavBar();
    auto bar = std::dynamic_pointer_cast<TestNavBar>(app->NavController);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(made, 1);
    // The bar has to be active in its group and also have its content.
    RunUntilNetwork([&] {
        return Active("UGUI NAVBAR") == bar && bar->GetContent<Tarsil::Content::AbstractContent>() != nullptr;
    });

    app->ShowNavbar();
    app->HideNavbar();
    app->ShowVipStatus();
    app->UpdateNav();
    // One comparison checks that each request arrived once and in order.
    EXPECT_EQ(bar->asked, (std::vector<std::string>{"show", "hide", "vip", "update"}));
}

}  // namespace
