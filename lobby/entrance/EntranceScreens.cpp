/*
 * Holds the factories through which entrance commands obtain screens that belong to other
 * subsystems, so a command that uses one needs no include of that screen's own header. An accessor
 * returns a reference to a function-local static that starts out as the default built here, and
 * assigning through the reference replaces the factory for later callers. The reset hook at the
 * end assigns the defaults again. The commands look a factory up when they execute, so a
 * replacement has to be in place by then.
 */
#include "lobby/entrance/EntranceScreens.h"

#include "engine/core/EngineReset.h"
#include "results/lotto/PartialWinInitData.h"
#include "results/lotto/PartialWinPromptController.h"
#include "rewards/banners/ViewWelcomeTokensController.h"
#include "rewards/banners/ViewWelcomeTokensInitData.h"
#include "rewards/modals/ModuleCompleteModalController.h"
#include "rewards/modals/ModuleCompleteModalInitData.h"
#include "rewards/prompts/SuperPrizePromotionInitData.h"
#include "rewards/prompts/SuperPrizePromotionModalController.h"
#include "rewards/vip/ShowVIPModalCommand.h"

namespace Vexlo::Lotto::AppLobby {

namespace {
// The token bonus modal itself, for the lobby and the path alike.
EntranceScreens::Screen MakeSuperPrizePromotionModal(const std::string& header, const std::string& subheader,
                                                     int32_t tokens, const std::string& layout) {
    return Make<UI::SuperPrizePromotionModalController>(
        Make<UI::SuperPrizePromotionInitData>(header, subheader, tokens), layout);
}
// The welcome-tokens banner itself.
EntranceScreens::Screen MakeWelcomeTokensView(uint64_t tokens, const std::string& description, float delay) {
    return Make<Notification::ViewWelcomeTokensController>(
        Make<Notification::ViewWelcomeTokensInitData>(tokens, description, delay));
}
// The module-complete modal is the tile completion modal unless a test puts another in its place.
EntranceScreens::Screen DefaultTileCompletionModal(
    const std::shared_ptr<Path::PathCompletionBonusVO>& bonus) {
    return Make<UI::ModuleCompleteModalController>(Make<UI::ModuleCompleteModalInitData>(bonus));
}
// The state crosses as a plain number and is cast unchecked, so the values of
// ShowPartialWinsCommand::State (0, 1, 2) have to stay in step with WIN_STATES.
EntranceScreens::Screen DefaultPartialWinPrompt(const std::shared_ptr<Data::PartialWinDataVO>& wins,
                                                int32_t state) {
    return Make<UI::PartialWinPromptController>(
        Make<UI::PartialWinInitData>(wins, static_cast<UI::PartialWinPromptController::WIN_STATES>(state)));
}
}  // namespace

// The factory is built on the first call, so a static initialiser in another file can use or
// replace it whatever the order of initialisation. An emptied factory is tolerated: the command
// tests it before calling and completes without a modal.
EntranceScreens::TileCompletionModalFactory& EntranceScreens::TileCompletionModal() {
    static TileCompletionModalFactory factory = &DefaultTileCompletionModal;
    return factory;
}
EntranceScreens::PartialWinPromptFactory& EntranceScreens::PartialWinPrompt() {
    static PartialWinPromptFactory factory = DefaultPartialWinPrompt;
    return factory;
}
EntranceScreens::SuperPrizePromotionModalFactory& EntranceScreens::SuperPrizePromotionModal() {
    static SuperPrizePromotionModalFactory factory = &MakeSuperPrizePromotionModal;
    return factory;
}
EntranceScreens::WelcomeTokensViewFactory& EntranceScreens::WelcomeTokensView() {
    static WelcomeTokensViewFactory factory = &MakeWelcomeTokensView;
    return factory;
}
EntranceScreens::VIPModalCommandFactory& EntranceScreens::VIPModalCommand() {
    static VIPModalCommandFactory factory = DefaultVIPModalCommand;
    return factory;
}

// Only makes the command; the caller has to execute it. The three flags are all bool, so a swapped
// pair would still compile.
std::shared_ptr<Tarsil::Command::ICommand> EntranceScreens::DefaultVIPModalCommand(bool handleAcknowledgement,
                                                                                   bool force,
                                                                                   bool autoClose) {
    return Make<Command::ShowVIPModalCommand>(handleAcknowledgement, force, autoClose);
}

namespace {
// A factory added to the class needs a line here as well as its accessor, or a replacement made
// during one run would survive the reset.
const Engine::OnEngineReset s_Reset{[] {
    EntranceScreens::TileCompletionModal() = &DefaultTileCompletionModal;
    EntranceScreens::PartialWinPrompt() = &DefaultPartialWinPrompt;
    EntranceScreens::SuperPrizePromotionModal() = &MakeSuperPrizePromotionModal;
    EntranceScreens::WelcomeTokensView() = &MakeWelcomeTokensView;
    EntranceScreens::VIPModalCommand() = &EntranceScreens::DefaultVIPModalCommand;
}};
}  // namespace

}  // namespace Vexlo::Lotto::AppLobby
