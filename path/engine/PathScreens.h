#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/command/ICommand.h"
#include "path/engine/IPathScreen.h"

namespace Vexlo::Lotto::Data {
class UnlockProgressVO;
}

namespace Vexlo::Lotto::Path {

// The mode of the create-password dialog's init data.
enum class CreatePasswordMode : int32_t { LottoCard = 0, InstantWin = 1 };

// Where the path engine gets the screens that other subsystems own: the progress banner, the
// create-password dialog and the generic error dialog. Those subsystems set the factories; a
// factory that gives no screen makes its command complete at once without showing anything, as a
// show-view command does for a missing controller. An engine reset puts the defaults back.
class PathScreens {
public:
    // The progress banner for one record ("UGUI UPPER PROMPT", ViewLottoProgress_TProc); it plays
    // itself out as soon as it has played in. The progress banner itself by default.
    static std::function<std::shared_ptr<IPathScreen>(const std::shared_ptr<Data::UnlockProgressVO>&)>
        ProgressBanner;
    // The create-password dialog in one of its three layouts: the create-password modal by default.
    static std::function<std::shared_ptr<ICreatePasswordDialog>(CreatePasswordMode mode, uint64_t tokens,
                                                                const std::string& layout)>
        CreatePasswordDialog;
    // A command that shows the generic error dialog with its default texts and completes once the
    // dialog has played out. By default the dialog goes to the app context, and the command
    // completes when the dialog's close button is pressed.
    static std::function<std::shared_ptr<Tarsil::Command::ICommand>()> ErrorModalCommand;
};

}  // namespace Vexlo::Lotto::Path
