#include "lobby/entrance/EntranceScreens.h"

#include "engine/core/EngineReset.h"
#include "results/lotto/PartialWinInitData.h"
#include "results/lotto/PartialWinPromptController.h"

namespace Vexlo::Lotto::AppLobby {

namespace {
EntranceScreens::Screen DefaultPartialWinPrompt(const std::shared_ptr<Data::PartialWinDataVO>& wins,
                                                int32_t state) {
    return Make<UI::PartialWinPromptController>(
        Make<UI::PartialWinInitData>(wins, static_cast<UI::PartialWinPromptController::WIN_STATES>(state)));
}
}  // namespace

EntranceScreens::TileCompletionModalFactory& EntranceScreens::TileCompletionModal() {
    static TileCompletionModalFactory factory;
    return factory;
}
EntranceScreens::PartialWinPromptFactory& EntranceScreens::PartialWinPrompt() {
    static PartialWinPromptFactory factory = DefaultPartialWinPrompt;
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
    EntranceScreens::PartialWinPrompt() = DefaultPartialWinPrompt;
    EntranceScreens::SuperPrizePromotionModal() = nullptr;
    EntranceScreens::WelcomeTokensView() = nullptr;
    EntranceScreens::VIPModalCommand() = nullptr;
}};
}  // namespace

}  // namespace Vexlo::Lotto::AppLobby
