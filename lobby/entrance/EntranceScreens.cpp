#include "lobby/entrance/EntranceScreens.h"

#include "engine/core/EngineReset.h"
#include "rewards/vip/ShowVIPModalCommand.h"

namespace Vexlo::Lotto::AppLobby {

EntranceScreens::TileCompletionModalFactory& EntranceScreens::TileCompletionModal() {
    static TileCompletionModalFactory factory;
    return factory;
}
EntranceScreens::PartialWinPromptFactory& EntranceScreens::PartialWinPrompt() {
    static PartialWinPromptFactory factory;
    return factory;
}
EntranceScreens::SuperPrizePromotionModalFactory& EntranceScreens::SuperPrizePromotionModal() {
    static SuperPrizePromotionModalFactory factory;
    return factory;
}
EntranceScreens::WelcomeTokensViewFactory& EntranceScreens::WelcomeTokensView() {
    static WelcomeTokensViewFactory factory;
    return factory;
}
EntranceScreens::VIPModalCommandFactory& EntranceScreens::VIPModalCommand() {
    static VIPModalCommandFactory factory = DefaultVIPModalCommand;
    return factory;
}

std::shared_ptr<Tarsil::Command::ICommand> EntranceScreens::DefaultVIPModalCommand(bool handleAcknowledgement,
                                                                                   bool force,
                                                                                   bool autoClose) {
    return Make<Command::ShowVIPModalCommand>(handleAcknowledgement, force, autoClose);
}

namespace {
const Engine::OnEngineReset s_Reset{[] {
    EntranceScreens::TileCompletionModal() = nullptr;
    EntranceScreens::PartialWinPrompt() = nullptr;
    EntranceScreens::SuperPrizePromotionModal() = nullptr;
    EntranceScreens::WelcomeTokensView() = nullptr;
    EntranceScreens::VIPModalCommand() = &EntranceScreens::DefaultVIPModalCommand;
}};
}  // namespace

}  // namespace Vexlo::Lotto::AppLobby
