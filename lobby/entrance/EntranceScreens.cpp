#include "lobby/entrance/EntranceScreens.h"

#include "engine/core/EngineReset.h"
#include "rewards/modals/ModuleCompleteModalController.h"
#include "rewards/modals/ModuleCompleteModalInitData.h"

namespace Vexlo::Lotto::AppLobby {

namespace {
// The module-complete modal is the tile completion modal unless a test puts another in its place.
EntranceScreens::Screen DefaultTileCompletionModal(
    const std::shared_ptr<Path::PathCompletionBonusVO>& bonus) {
    return Make<UI::ModuleCompleteModalController>(Make<UI::ModuleCompleteModalInitData>(bonus));
}
}  // namespace

EntranceScreens::TileCompletionModalFactory& EntranceScreens::TileCompletionModal() {
    static TileCompletionModalFactory factory = &DefaultTileCompletionModal;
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
    EntranceScreens::TileCompletionModal() = &DefaultTileCompletionModal;
    EntranceScreens::PartialWinPrompt() = nullptr;
    EntranceScreens::SuperPrizePromotionModal() = nullptr;
    EntranceScreens::WelcomeTokensView() = nullptr;
    EntranceScreens::VIPModalCommand() = nullptr;
}};
}  // namespace

}  // namespace Vexlo::Lotto::AppLobby
