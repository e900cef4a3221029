#pragma once

namespace Vexlo::Lotto::UI {

// What the app context asks of the navigation bar. The bar's screen implements it beside its
// content-controller base, through which the app context shows it.
class INavBarController {
public:
    virtual ~INavBarController() = default;

    virtual void ShowNavBar() = 0;
    virtual void HideNavBar() = 0;
    virtual void ShowVipBadges() = 0;
    virtual void UpdateUniNav() = 0;
};

}  // namespace Vexlo::Lotto::UI
