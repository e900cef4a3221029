/*
 * Opens the check-my-numbers feature for the app context through a command made for that call,
 * taking the app menu down first when the request comes in through the handler.
 */
#include "results/checkmynumbers/ShowCheckMyNumbersCommand.h"
#include "server/data/GenericErrorDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

void AppContent::ShowLottoCheckMyNumbers() {
    Make<CheckMyNumbers::ShowCheckMyNumbersCommand>()->Execute();
}

void AppContent::HandleLottoCheckMyNumbers() {
    HideAppMenu();
    ShowLottoCheckMyNumbers();
}

std::shared_ptr<Data::GenericErrorDataVO> AppContent::ShowSimpleError() {
    auto record = Make<Data::GenericErrorDataVO>();
    record->HeaderKey = "";
    record->MessageKey = "";
    record->ShouldShowActionBtnOne = true;
    record->ActionKeyOne = "";
    Log("ShowSimpleError: nothing is shown");
    return record;
}

}  // namespace Vexlo::Lotto
