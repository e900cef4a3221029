/*
 * Makes one service call with the app's build number and, when it succeeds, passes the
 * configuration and launch data from the app context to the asset manager before completing the
 * command. The handlers take nothing from the event arguments: the results are read from
 * AppContent. The service object is held in m_Service from the call until a handler or the
 * disposal lets it go.
 */
#include "shell/app/LoadServerDataCommand.h"

#include "assets/management/AssetManager.h"
#include "engine/core/Log.h"
#include "framework/net/RESTServiceEventArgs.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LaunchVO.h"
#include "server/net/services/LoadServerDataService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

using Data::CopyConstants;
using Data::GenericErrorDataVOExtensions;
using Tarsil::AssetManagement::AssetManager;

LoadServerDataCommand::LoadServerDataCommand(ProgressCallback progressCallback)
    : m_ProgressCallback(std::move(progressCallback)) {}

void LoadServerDataCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    m_Service = Make<Net::LoadServerDataService>(AppContent::Instance()->BuildNumber);
    m_Service->Call(Engine::Bound(this,
                                  [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                                      HandleLoadServerDataServiceSuccess();
                                  }),
                    Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                        HandleLoadServerDataServiceFailure();
                    }));
}

void LoadServerDataCommand::HandleLoadServerDataServiceSuccess() {
    m_Service.reset();
    const auto& data = AppContent::Instance()->AppData;
    auto assets = AssetManager::Instance();
    // No separator is added between the two parts, so the host URL has to bring its own closing
    // slash. The configuration and the launch data are checked separately, so one of them still
    // applies when the other is absent.
    if (data && data->Config)
        assets->SetDefaultLibraryAssetBundlesURL(data->Config->ExternalBundleHostURL +
                                                 assets->CurrentAssetPlatform() + "/");
    if (data && data->Launch && data->Launch->AggregateLibrariesVO)
        assets->AddAggregateLibrariesVO(data->Launch->AggregateLibrariesVO);
    // The constructor's default leaves the callback empty, and calling an empty std::function
    // would throw.
    if (m_ProgressCallback) m_ProgressCallback(1.0f);
    CompleteCommand();
}

void LoadServerDataCommand::HandleLoadServerDataServiceFailure() {
    Engine::Log::Error("Could not load server data.");
    auto vo = Data::GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_GE_SORRY, true);
    GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_FE_SERVER_MAINT, true);
    // The debug log and the URL are read from the service here, so this has to come before the
    // service is disposed and released.
    AppContent::Instance()->ShowFatalError(vo, m_Service->DebugLog(), m_Service->CalledURL(),
                                           "HandleLoadServerDataServiceFailure", true, false);
    m_Service->Dispose();
    m_Service.reset();
}

void LoadServerDataCommand::DisposeSelf() {
    if (m_Service) m_Service->Dispose();
    m_Service.reset();
    m_ProgressCallback = nullptr;
    OfflineRetryCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
