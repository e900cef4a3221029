#pragma once

namespace Vexlo::Lotto::UI {

// How the token HUD opens: only the keno logo is kept of the four switches.
class LottoHUDInitData {
public:
    LottoHUDInitData() = default;
    LottoHUDInitData(bool /*showMenuButton*/, bool /*showStatusButton*/, bool /*showVipIcon*/,
                     bool showKenoLogo)
        : ShowKenoLogo(showKenoLogo) {}

    bool ShowKenoLogo = false;
};

}  // namespace Vexlo::Lotto::UI
