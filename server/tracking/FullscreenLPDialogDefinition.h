#pragma once

#include <memory>

#include "server/tracking/LPDefineActionVO.h"

namespace Vexlo::Common::SDK {

// The one custom message the app defines with the marketing service: the full-screen dialog.
class FullscreenLPDialogDefinition {
public:
    FullscreenLPDialogDefinition() = delete;

    static constexpr char NAME[] = "Fullscreen LP Dialog";
    static constexpr char CTA_IMAGE[] = "CTA Image";
    static constexpr char CLOSE_BUTTON_IMAGE[] = "Close Button Image";
    static constexpr char CLOSE_BUTTON_POSITION_X[] = "Close Button Position X";
    static constexpr char CLOSE_BUTTON_POSITION_Y[] = "Close Button Position Y";
    static constexpr char CTA_WEB_LINK[] = "CTA Web Link";
    static constexpr char TRACKING_TAG[] = "Tracking Tag";
    // The setting that holds the dialog's default link (the maker's web address).
    static constexpr char CTA_WEB_LINK_SETTING[] = "LeanplumManager.CTAWebLink";

    static std::shared_ptr<LPDefineActionVO> Build();
};

}  // namespace Vexlo::Common::SDK
