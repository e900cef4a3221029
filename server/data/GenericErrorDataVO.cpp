#include "server/data/GenericErrorDataVO.h"

#include "engine/core/ColorUtility.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Data {

std::shared_ptr<GenericErrorDataVO> GenericErrorDataVO::Create() {
    auto vo = Make<GenericErrorDataVO>();
    const auto& locale = AppContent::Instance()->LocaleManager;
    vo->HeaderKey = locale ? locale->GetCopy(CopyConstants::CP_GE_HEADER) : CopyConstants::CP_GE_HEADER;
    vo->MessageKey = locale ? locale->GetCopy(CopyConstants::CP_GE_MESSAGE) : CopyConstants::CP_GE_MESSAGE;
    vo->CopyColor = HtmlColor(LOTTO_COPY_COLOR);
    vo->ButtonColor = HtmlColor(LOTTO_BUTTON_COLOR);
    return vo;
}

Engine::Color GenericErrorDataVO::HtmlColor(const char* html) {
    Engine::Color color;
    Engine::ColorUtility::TryParseHtmlString(html, color);
    return color;
}

void GenericErrorDataVO::DisposeSelf() {
    ActionCallbackOne = nullptr;
    ActionCallbackTwo = nullptr;
    ActionCallbackThree = nullptr;
    ActionCallbackClose = nullptr;
    TAbstractDataVO::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Data
