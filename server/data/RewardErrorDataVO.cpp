/*
 * Builds a reward dialog that can be shown before any text is added.
 */
#include "server/data/RewardErrorDataVO.h"

namespace Vexlo::Lotto::Data {

std::shared_ptr<RewardErrorDataVO> RewardErrorDataVO::Create() {
    // PromptHeight stays 0 here; adding a reward sets it.
    auto vo = Make<RewardErrorDataVO>();
    vo->HeaderKey = PLACEHOLDER_HEADER;
    vo->MessageKey = PLACEHOLDER_MESSAGE;
    vo->SubMessageLbl = "";
    vo->CopyColor = HtmlColor(LOTTO_COPY_COLOR);
    vo->ButtonColor = HtmlColor(LOTTO_BUTTON_COLOR);
    return vo;
}

}  // namespace Vexlo::Lotto::Data
