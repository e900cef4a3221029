#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Data {
class GenericErrorDataVO;
}
namespace Vexlo::Lotto::UI {
class GenericErrorController;
}

namespace Vexlo::Lotto {

// Shows the generic dialog through the app context and completes once the dialog has played out
// (or has gone without being shown, replaced before it loaded).
class ShowErrorModalCommand : public Tarsil::Command::AbstractCommand {
public:
    // The standard dialog: generic header and message, one closing button.
    ShowErrorModalCommand();
    explicit ShowErrorModalCommand(std::shared_ptr<Data::GenericErrorDataVO> vo);

    const std::shared_ptr<Data::GenericErrorDataVO>& ErrorVO() const { return m_ErrorVO; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleDialogGone();
    void Unhook();

    std::shared_ptr<Data::GenericErrorDataVO> m_ErrorVO;
    std::shared_ptr<UI::GenericErrorController> m_Controller;
};

}  // namespace Vexlo::Lotto
