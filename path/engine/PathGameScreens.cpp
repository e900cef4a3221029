#include "path/engine/PathGameScreens.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "path/nodes/LottoCardScreenLink.h"

namespace Vexlo::Lotto::Path {

std::function<void(const std::string&, float)> PathGameScreens::SubmissionNotification =
    [](const std::string& message, float) { Engine::Log::Info("Notification: " + message); };
std::function<std::shared_ptr<Tarsil::Command::ICommand>(const std::shared_ptr<AppLobby::ContestVO>&,
                                                         const std::string&)>
    PathGameScreens::ContestBonusCommand;
std::function<std::shared_ptr<Tarsil::Command::ICommand>(const std::shared_ptr<Data::TokenBonusVO>&,
                                                         const std::string&)>
    PathGameScreens::TokenBonusCommand;
std::function<std::shared_ptr<Tarsil::Command::ICommand>()> PathGameScreens::InterrupterMessageCommand;
std::function<std::shared_ptr<Tarsil::Command::ICommand>(const std::string&)>
    PathGameScreens::GiftPackReceivedCommand;
std::function<std::shared_ptr<IPathScreen>(const std::string&, const std::shared_ptr<Data::UserSelectionVO>&,
                                           bool, const std::string&)>
    PathGameScreens::LottoGameOverScreen = &LottoCardScreenLink::CreateGameOverScreen;

namespace {
const Engine::RestoredOnReset s_Restored{
    PathGameScreens::SubmissionNotification,  PathGameScreens::ContestBonusCommand,
    PathGameScreens::TokenBonusCommand,       PathGameScreens::InterrupterMessageCommand,
    PathGameScreens::GiftPackReceivedCommand, PathGameScreens::LottoGameOverScreen};
}

}  // namespace Vexlo::Lotto::Path
