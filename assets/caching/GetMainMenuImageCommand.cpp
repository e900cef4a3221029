#include "assets/caching/GetMainMenuImageCommand.h"

#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

GetMainMenuImageCommand::GetMainMenuImageCommand() {
    SetWillDisposeOnComplete(false);
}

void GetMainMenuImageCommand::ExecuteActual() {
    const auto& appData = AppContent::Instance()->AppData;
    const auto config = appData ? appData->Config : nullptr;
    // With the feature on but no URL configured there is nothing to fetch either.
    if (!config || !config->IsMainMenuDynamicImageEnabled ||
        config->MainMenuDynamicImageURL.value_or("").empty()) {
        CompleteCommand();
        return;
    }
    m_URL = *config->MainMenuDynamicImageURL;
    FetchURLImage(m_URL);
}

}  // namespace Vexlo::Lotto::Command
