/*
 * Defines the replaceable factories behind the path's banner, password dialog and error modal. The
 * first two default to PathGameScreenLink functions, the third to a command around the app's
 * generic dialog. Assigning another callable swaps what later calls get.
 */
#include "path/engine/PathScreens.h"

#include "engine/core/EngineReset.h"
#include "framework/command/AbstractCommand.h"
#include "path/nodes/PathGameScreenLink.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

namespace {

// The generic dialog through the app context; done when the player closes it.
class DefaultErrorModalCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override {
        auto dialog = Data::GenericErrorDataVO::Create();
        Data::GenericErrorDataVOExtensions::AddCloseButton(
            dialog, Engine::Bound(this, [this] {
                // A close that comes once the command has stopped executing is ignored, so it
                // can't complete twice.
                if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
            }));
        AppContent::Instance()->ShowGenericError(dialog, std::nullopt);
    }
};

}  // namespace

std::function<std::shared_ptr<IPathScreen>(const std::shared_ptr<Data::UnlockProgressVO>&)>
    PathScreens::ProgressBanner = &PathGameScreenLink::ProgressBanner;

std::function<std::shared_ptr<ICreatePasswordDialog>(CreatePasswordMode, uint64_t, const std::string&)>
    PathScreens::CreatePasswordDialog = &PathGameScreenLink::CreatePasswordDialog;

// Each call makes a new command, so no two showings share state.
std::function<std::shared_ptr<Tarsil::Command::ICommand>()> PathScreens::ErrorModalCommand = [] {
    return std::shared_ptr<Tarsil::Command::ICommand>(Make<DefaultErrorModalCommand>());
};

namespace {
// Must stay below the three definitions: statics in one file initialise in order, so they already
// hold their defaults here.
const Engine::RestoredOnReset s_Restored{PathScreens::ProgressBanner, PathScreens::CreatePasswordDialog,
                                         PathScreens::ErrorModalCommand};
}

}  // namespace Vexlo::Lotto::Path
