#include "accounts/signin/EnterIntoAppCommand.h"

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/UpdateHandle.h"
#include "server/data/AudioConstants.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/net/InternetConnectionManager.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Login {

using Data::ServerConstants;

void EnterIntoAppCommand::ExecuteActual() {
    auto connection = Net::InternetConnectionManager::Instance();
    if (!connection->IsConnectedToInternet()) {
        connection->UpdateHandle()->CallLaterSeconds(5.0f, Engine::Bound(this, [this] { ExecuteActual(); }));
        return;
    }
    auto app = AppContent::Instance();
    if (!app->PendingLocalLoadUserData) app->PendingLocalLoadUserData = Make<Data::LocalUserVO>();
    auto user = app->PendingLocalLoadUserData;
    const bool isNew = user->GMT.empty();
    user->IsFirstTimeUser = isNew;
    if (isNew) {
        user->IsMusicMuted = false;
        user->IsSFXMuted = false;
    }
    if (const auto& audio = app->AudioManager; audio && !audio->IsDisposed()) {
        audio->SetGroupIsMuted(Data::AudioConstants::GROUP_MUSIC, user->IsMusicMuted);
        audio->SetGroupIsMuted(Data::AudioConstants::GROUP_SFX, user->IsSFXMuted);
    }

    ZombluUserLoginUtil::OnLoginFlowFailure.Add(this, &EnterIntoAppCommand::HandleOnUserLoginFlowFailure);
    ZombluUserLoginUtil::OnLoginFlowSuccess.Add(this, &EnterIntoAppCommand::HandleOnUserLoginFlowSuccess);
    const std::string regPath = ServerConstants::URL_LOTTO_BASE_PATH;
    if (isNew) {
        user->GMT.clear();
        user->IsFirstTimeUser = false;
        ZombluUserLoginUtil::InitialLoginViaGuest(regPath);
    } else if (user->UserType == ServerConstants::USER_TYPE_FB_ONLY) {
        ZombluUserLoginUtil::StoredLoginViaFacebook(regPath);
    } else if (user->UserType != ServerConstants::USER_TYPE_GUEST) {
        ZombluUserLoginUtil::StoredLoginViaVexlo(regPath);
    } else {
        ZombluUserLoginUtil::StoredLoginViaGuest(regPath);
    }
}

void EnterIntoAppCommand::Unsubscribe() {
    ZombluUserLoginUtil::OnLoginFlowFailure.Remove(this, &EnterIntoAppCommand::HandleOnUserLoginFlowFailure);
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(this, &EnterIntoAppCommand::HandleOnUserLoginFlowSuccess);
}

void EnterIntoAppCommand::HandleOnUserLoginFlowSuccess() {
    Unsubscribe();
    CompleteLoginFlow();
}

void EnterIntoAppCommand::CompleteLoginFlow() {
    auto keep = SharedAs<EnterIntoAppCommand>();
    CompleteCommand();
    AppContent::Instance()->HandleEnterIntoAppCommandComplete();
}

void EnterIntoAppCommand::HandleOnUserLoginFlowFailure() {
    Unsubscribe();
    auto app = AppContent::Instance();
    // Only an answer that refused the saved player removes it; after a network failure the next
    // start tries the same player again.
    if (ZombluUserLoginUtil::IdentityRefused()) app->WipeLocalData();
    auto vo = Data::GenericErrorDataVO::Create();
    Data::GenericErrorDataVOExtensions::AddHeader(vo, Data::CopyConstants::CP_FE_HEADER, true);
    Data::GenericErrorDataVOExtensions::AddMessage(vo, Data::CopyConstants::CP_FE_UNABLE_TO_LOGIN, true);
    app->ShowFatalError(vo, "", "", "HandleOnUserLoginFlowFailure", true, false);
    CompleteCommand();
}

void EnterIntoAppCommand::DisposeSelf() {
    Unsubscribe();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Login
