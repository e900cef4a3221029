/*
 * Gives the screen and command factories their default functions, taken from two link classes, and
 * registers the factories for restoring on an engine reset. Callers go through the static members,
 * so assigning another function to one changes what the nodes show from then on.
 */
#include "path/engine/PathGameScreens.h"

#include "engine/core/EngineReset.h"
#include "path/nodes/LottoCardScreenLink.h"
#include "path/nodes/PathGameScreenLink.h"

namespace Vexlo::Lotto::Path {

std::function<std::shared_ptr<Tarsil::Content::AbstractContentController>(const std::string&, float)>
    PathGameScreens::SubmissionNotification = &PathGameScreenLink::ShowSubmissionNotification;
std::function<std::shared_ptr<Tarsil::Command::ICommand>(const std::shared_ptr<AppLobby::ContestVO>&,
                                                         const std::string&)>
    PathGameScreens::ContestBonusCommand = &PathGameScreenLink::ContestBonusCommand;
std::function<std::shared_ptr<Tarsil::Command::ICommand>(const std::shared_ptr<Data::TokenBonusVO>&,
                                                         const std::string&)>
    PathGameScreens::TokenBonusCommand = &PathGameScreenLink::TokenBonusCommand;
std::function<std::shared_ptr<Tarsil::Command::ICommand>()> PathGameScreens::InterrupterMessageCommand =
    &PathGameScreenLink::InterrupterMessageCommand;
std::function<std::shared_ptr<Tarsil::Command::ICommand>(const std::string&)>
    PathGameScreens::GiftPackReceivedCommand = &PathGameScreenLink::GiftPackReceivedCommand;
std::function<std::shared_ptr<IPathScreen>(const std::string&, const std::shared_ptr<Data::UserSelectionVO>&,
                                           bool, const std::string&)>
    PathGameScreens::LottoGameOverScreen = &LottoCardScreenLink::CreateGameOverScreen;

// The decltype takes the type from the class, so the long signature is written once, in the
// header.
decltype(PathGameScreens::InstantWinGameOverScreen) PathGameScreens::InstantWinGameOverScreen =
    &PathGameScreenLink::InstantWinGameOverScreen;
decltype(PathGameScreens::GiftPackGameOverScreen) PathGameScreens::GiftPackGameOverScreen =
    &PathGameScreenLink::GiftPackGameOverScreen;

namespace {
// Has to stay below the factories: statics of one source file are initialized in the order they
// are defined, so the defaults are already in place here.
const Engine::RestoredOnReset s_Restored{PathGameScreens::InstantWinGameOverScreen,
                                         PathGameScreens::GiftPackGameOverScreen};
// A factory added to the class needs an entry in one of these two lists, or a replacement assigned
// to it outlives an engine reset.
const Engine::RestoredOnReset s_RestoredScreens{
    PathGameScreens::SubmissionNotification,  PathGameScreens::ContestBonusCommand,
    PathGameScreens::TokenBonusCommand,       PathGameScreens::InterrupterMessageCommand,
    PathGameScreens::GiftPackReceivedCommand, PathGameScreens::LottoGameOverScreen};
}  // namespace

}  // namespace Vexlo::Lotto::Path
