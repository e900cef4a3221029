#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "shell/screens/AbstractModalController.h"

namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Vexlo::Lotto::Data {
class PathGamePaytableElemenVO;
}

namespace Vexlo::Lotto::Scratch {

using PaytableRows = std::vector<std::shared_ptr<Data::PathGamePaytableElemenVO>>;

// What the tic-tac-toe and bingo boards' pay tables share: the rows they show, and the close
// button, which listens once the modal has played in and closes it with the close sound.
class BoardPayTableModalController : public UI::AbstractModalController {
protected:
    BoardPayTableModalController(std::string contentGroup, std::string layout,
                                 std::vector<std::string> libraries, PaytableRows data);

    // None while the modal has no content.
    virtual std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseButton() const = 0;

    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;
    void Unhook();

    PaytableRows m_PaytableData;

private:
    void HandleCloseBtnOnClick();

    Engine::ListenerToken m_CloseToken = 0;
};

}  // namespace Vexlo::Lotto::Scratch
