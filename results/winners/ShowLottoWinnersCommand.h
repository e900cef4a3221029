#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Lotto::Winners {

// Opens the winners screen behind the loader: the loader, the winners call into the screen's init
// record, the screen (once its layout has loaded), the loader's hide. Completes with that sequence.
class ShowLottoWinnersCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
};

}  // namespace Vexlo::Lotto::Winners
