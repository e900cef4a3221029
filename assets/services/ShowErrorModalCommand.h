#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Data {
class GenericErrorDataVO;
}

namespace Vexlo::Lotto {

// Shows the generic dialog of a record in the dialog's own group and completes when the dialog
// has gone: when the player pressed one of its closing buttons (after that button's own action).
class ShowErrorModalCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit ShowErrorModalCommand(std::shared_ptr<Data::GenericErrorDataVO> record);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleDialogClosed();

    std::shared_ptr<Data::GenericErrorDataVO> m_Record;
};

}  // namespace Vexlo::Lotto
