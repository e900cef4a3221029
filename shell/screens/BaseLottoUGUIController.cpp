#include "shell/screens/BaseLottoUGUIController.h"

#include "assets/services/IMediator.h"
#include "framework/content/ContentManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

BaseLottoUGUIController::BaseLottoUGUIController(std::string contentGroupID, std::string contentPrefabID,
                                                 std::vector<std::string> contentRequiredLibraries)
    : AbstractContentController(std::move(contentGroupID), std::move(contentPrefabID),
                                std::move(contentRequiredLibraries)) {
    if (AppContent::InstanceExists()) m_ContentManager = AppContent::Instance()->ContentManager;
}

void BaseLottoUGUIController::InitAfterPrefabLoadComplete() {
    AbstractContentController::InitAfterPrefabLoadComplete();
}

void BaseLottoUGUIController::Close() {
    InternalClose();
    ClearSelf();
}

float BaseLottoUGUIController::ReturnContentLoadProgress() const {
    return 0.8f * m_LibraryDownloadToDiskProgress + 0.15f * m_LibraryLoadIntoMemoryProgress +
           0.05f * m_ContentPrefabLoadProgress;
}

bool BaseLottoUGUIController::SendMessage(Mediator::IMediator& mediator, const std::string& message,
                                          const Mediator::MessageData& data) {
    return mediator.DistributeMessage(this, message, data);
}

bool BaseLottoUGUIController::SendMessage(Mediator::IMediator& mediator, const std::string& message) {
    return mediator.DistributeMessage(this, message, Mediator::MessageData{});
}

bool BaseLottoUGUIController::ReceiveMessage(const std::string&, const Mediator::MessageData&) {
    return false;
}

void BaseLottoUGUIController::DisposeSelf() {
    m_ContentManager.reset();
    AbstractContentController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
