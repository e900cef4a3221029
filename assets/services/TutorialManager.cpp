/*
 * Answers whether a tutorial step has been passed and records changes to it, locally and on the
 * server. The steps live in the app context's user data, which SaveFlag updates before it calls
 * the service, so IsFlagPassed sees the change without waiting for the reply. A successful reply
 * raises OnSaveFlagComplete; a failed one leads to the error dialog instead.
 */
#include "assets/services/TutorialManager.h"

#include "framework/core/EventHandlerExtensions.h"
#include "framework/net/RESTService.h"
#include "framework/net/RESTServiceEventArgs.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/SetTutorialFlagService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Manager {

using Data::CopyConstants;
using Data::GenericErrorDataVOExtensions;

bool TutorialManager::IsFlagPassed(const std::string& flag) const {
    auto app = AppContent::Instance();
    // With the configuration missing or tutorials turned off, each flag counts as passed, so
    // callers do not start a tutorial.
    if (!app->AppData || !app->AppData->Config || !app->AppData->Config->TutorialEnabled) return true;
    const auto& user = app->UserData();
    // With tutorials on but no user loaded, the step counts as not passed.
    return user && user->TutorialStepLookupByValue.count(flag) > 0;
}

void TutorialManager::SaveFlag(const std::string& flag, bool status) {
    auto app = AppContent::Instance();
    const auto& user = app->UserData();
    // Without a user there is no local set to change, but the call to the server is still made.
    if (user) {
        if (status) {
            user->TutorialStepLookupByValue.insert(flag);
        } else {
            user->TutorialStepLookupByValue.erase(flag);
        }
    }

    // The server expects the saved player's e-mail with the call; it is never written to the log.
    std::optional<std::string> gmt = user ? std::optional<std::string>(user->GMT()) : std::nullopt;
    // The address comes from the locally saved user data, not from the user above, so either can
    // be absent without the other.
    std::optional<std::string> email =
        app->PendingLocalLoadUserData
            ? std::optional<std::string>(app->PendingLocalLoadUserData->EmailAddress)
            : std::nullopt;
    auto service = Make<Net::SetTutorialFlagService>(gmt, email, flag, status);
    service->Call(Engine::Bound(this,
                                [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                                    // Raised for success only; a listener waiting for this event
                                    // hears nothing when the save fails.
                                    Dispatch(OnSaveFlagComplete, this);
                                }),
                  Engine::Bound(this, [](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs& args) {
                      // The local flag keeps its new value here; this branch only reports that it
                      // could not be synchronised.
                      auto vo = Data::GenericErrorDataVO::Create();
                      GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_FE_HEADER, true);
                      GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_FE_UNABLE_TO_SYNC, true);
                      // The arguments may carry no service, in which case the log and URL are
                      // passed as empty texts.
                      const auto& failed = args.Service();
                      AppContent::Instance()->ShowFatalError(vo, failed ? failed->DebugLog() : "",
                                                             failed ? failed->CalledURL() : "",
                                                             "HandleSaveFlagFailure", true, false);
                  }));
}

void TutorialManager::DisposeSelf() {
    // Drops the listeners so that none is called through this event after disposal.
    OnSaveFlagComplete.Clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Manager
