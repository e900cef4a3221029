#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Net {
class SubmitKenoCardService;
}

namespace Vexlo::Keno {

class IKenoController;
class KenoCardSelectionVO;
class KenoPathNodeVO;

// Plays the card's picks on the server and writes the verdict on the node: the answer, the
// duplicates flag, the error flags up the chain and whether the submit succeeded. It never shows a
// dialog; the node decides.
class SubmitKenoCardNumbersCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char FAIL_ERROR[] = "N/A";

    SubmitKenoCardNumbersCommand(std::shared_ptr<IKenoController> kenoController,
                                 std::shared_ptr<KenoPathNodeVO> node,
                                 std::shared_ptr<KenoCardSelectionVO> selection);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSuccess();
    void HandleFailure();

    std::shared_ptr<IKenoController> m_KenoController;
    std::shared_ptr<KenoPathNodeVO> m_KenoPathNode;
    std::shared_ptr<KenoCardSelectionVO> m_KenoCardSelectionVO;
    std::shared_ptr<Lotto::Net::SubmitKenoCardService> m_Service;
};

}  // namespace Vexlo::Keno
