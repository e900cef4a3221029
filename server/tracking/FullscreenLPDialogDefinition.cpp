/*
 * Builds the definition of the full-screen dialog: a name, a kind and six arguments with their
 * defaults, ready to be serialized and sent.
 */
#include "server/tracking/FullscreenLPDialogDefinition.h"

#include "framework/core/Settings.h"

namespace Vexlo::Common::SDK {

std::shared_ptr<LPDefineActionVO> FullscreenLPDialogDefinition::Build() {
    auto vo = Make<LPDefineActionVO>();
    vo->Name = NAME;
    // Both flag bits are set: 1 | 2 gives 3.
    vo->Kind =
        static_cast<int32_t>(LPActionKindEnum::MESSAGE) | static_cast<int32_t>(LPActionKindEnum::ACTION);

    // The returned pointer shares the argument already stored in the list, so a default set on it
    // afterwards lands in the definition.
    auto add = [&](const char* name, LPActionTypeEnum type) {
        auto arg = Make<LPActionArgVO>(name, type);
        vo->Args.push_back(arg);
        return arg;
    };
    add(CTA_IMAGE, LPActionTypeEnum::FILE)->DFile = "CTA Image File";
    add(CLOSE_BUTTON_IMAGE, LPActionTypeEnum::FILE)->DFile = "Close Button Image File";
    // The positions keep their float default of 0; their file default names them.
    add(CLOSE_BUTTON_POSITION_X, LPActionTypeEnum::FLOAT)->DFile = CLOSE_BUTTON_POSITION_X;
    add(CLOSE_BUTTON_POSITION_Y, LPActionTypeEnum::FLOAT)->DFile = CLOSE_BUTTON_POSITION_Y;
    // With the setting missing, the link defaults to the empty text.
    add(CTA_WEB_LINK, LPActionTypeEnum::STRING)->DString =
        Tarsil::Core::Settings::Get(CTA_WEB_LINK_SETTING, "");
    add(TRACKING_TAG, LPActionTypeEnum::STRING)->DString = "TEMP TAG";
    return vo;
}

}  // namespace Vexlo::Common::SDK
