/*
 * Creates the consent SDK object in the app context, starts it from the configuration and reports
 * the start to tracking before completing.
 */
#include "shell/app/InitTRUSTeCommand.h"

#include "server/data/ApiVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/TRUSTeSDK.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppTracking.h"

namespace Vexlo::Lotto::Command {

using ::Vexlo::Common::TRUSTe::TRUSTeSDK;

void InitTRUSTeCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    auto app = AppContent::Instance();
    // Without a loaded configuration a default ApiVO supplies the arguments, so InitSDK is called
    // either way.
    const auto api = app->AppData && app->AppData->Api ? app->AppData->Api : Make<Data::ApiVO>();
    app->TRUSTeSDK = Make<TRUSTeSDK>(api->IsTRUSTeEnabled);
    app->TRUSTeSDK->InitSDK(api->TRUSTeAccessTokenProd, api->TRUSTeAppIdProd, api->TRUSTeRefreshTokenProd,
                            std::nullopt, TRUSTeSDK::ENDPOINT_PROD, api->TRUSTeSignedClientIdProd,
                            api->TRUSTeHasClientPrefUrlProd);
    // Sent as soon as InitSDK returns, so the event marks that a start was requested, not how it
    // ended.
    AppTracking::TrackEvent(Data::TrackingConstants::TRUSTE_INITIALIZE);
    CompleteCommand();
}

}  // namespace Vexlo::Lotto::Command
