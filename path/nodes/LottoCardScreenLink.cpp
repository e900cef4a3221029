#include "path/nodes/LottoCardScreenLink.h"

#include "engine/core/EngineReset.h"

namespace Vexlo::Lotto::Path {

std::function<std::shared_ptr<ViewPathGameController>(const std::shared_ptr<ViewLottoCardsInitData>&,
                                                      const std::string&)>
    LottoCardScreenLink::CreateScreen;
std::function<LottoCardScreenLink::SubmitEvent*(ViewPathGameController&)> LottoCardScreenLink::OnSubmit;

namespace {
const Engine::RestoredOnReset s_Restored{LottoCardScreenLink::CreateScreen, LottoCardScreenLink::OnSubmit};
}

}  // namespace Vexlo::Lotto::Path
