#include "lobby/entrance/EntranceScreens.h"

#include "engine/core/EngineReset.h"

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
    static VIPModalCommandFactory factory;
    return factory;
}

namespace {
const Engine::OnEngineReset s_Reset{[] {
    EntranceScreens::TileCompletionModal() = nullptr;
    EntranceScreens::PartialWinPrompt() = nullptr;
    EntranceScreens::SuperPrizePromotionModal() = nullptr;
    EntranceScreens::WelcomeTokensView() = nullptr;
    EntranceScreens::VIPModalCommand() = nullptr;
}};
}  // namespace

}  // namespace Vexlo::Lotto::AppLobby
