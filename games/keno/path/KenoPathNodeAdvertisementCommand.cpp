/*
 * Plays an ad as one step of the path. ExecuteActual looks up the node's placement, gets an ad
 * handle for its waterfall and runs a short sequence, loader first and ad second, whose end
 * completes the node. The handle and the sequence are kept as members so that DisposeSelf can end
 * both, even while the ad is still running.
 */
#include "games/keno/path/KenoPathNodeAdvertisementCommand.h"

#include "ads/app/ShowAdHandleCommand.h"
#include "ads/framework/AdWaterfallVO.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/IAdHandle.h"
#include "ads/framework/WaterfallHandle.h"
#include "engine/core/Log.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "path/data/PathElementDataVO.h"
#include "server/data/AppDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

void KenoPathNodeAdvertisementCommand::ExecuteActual() {
    Engine::Log::Info("KenoPathNodeAdvertisementCommand - EXECUTE");
    auto app = Lotto::AppContent::Instance();
    const std::string placement = m_PathNodeData->NodeData->AdPlacement().value_or("");
    // Without app data no placement is configured: the same empty waterfall a missing one gives.
    auto waterfall = app->AppData ? app->AppData->GetPlacement(placement)
                                  : Make<Tarsil::Ads::Data::AdWaterfallVO>(
                                        placement, Tarsil::Ads::Data::AdWaterfallVO::NetworkList{},
                                        Tarsil::Ads::Data::AdType::Null);
    // Both branches start from the same waterfall, so the sequence below is built the same way
    // with or without an ads controller.
    if (const auto& controller = app->AdsController())
        m_AdHandle = controller->GetWaterfallHandle(waterfall);
    else
        m_AdHandle = Make<Tarsil::Ads::Handle::WaterfallHandle>(waterfall);
    m_Sequence =
        Make<Tarsil::Command::SequentialCommand>(std::vector<std::shared_ptr<Tarsil::Command::ICommand>>{
            Make<Tarsil::Command::ExecuteActionCommand>(
                [] { Lotto::AppContent::Instance()->ShowViewLottoLoader(); }),
            Make<Vexlo::Lotto::ShowAdHandleCommand>(m_AdHandle, false)});
    m_Sequence->OnComplete().Add(this, [this] {
        Engine::Log::Info("KenoPathNodeAdvertisementCommand - COMPLETE");
        CompleteCommand();
    });
    m_Sequence->Execute();
}

void KenoPathNodeAdvertisementCommand::DisposeSelf() {
    // The sequence goes first because its ad command was given the handle disposed next.
    if (auto sequence = std::move(m_Sequence)) sequence->Dispose();
    // The handle's interface does not promise disposal, so the cast decides whether there is
    // anything to dispose.
    if (auto handle = std::dynamic_pointer_cast<Tarsil::Core::TAbstractDisposable>(std::move(m_AdHandle)))
        handle->Dispose();
    // A failed cast can leave the pointer in the member, so it is cleared here in either case.
    m_AdHandle.reset();
    AbstractKenoPathNodeCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
