/*
 * Hooks the close button when the modal has played in and unhooks it on every way out: the click
 * itself, play-out and disposal. Unhook can be repeated freely, because the token is zero when
 * nothing is registered.
 */
#include "games/instantwin/boards/BoardPayTableModalController.h"

#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/boards/BoardSupport.h"

namespace Vexlo::Lotto::Scratch {

BoardPayTableModalController::BoardPayTableModalController(std::string contentGroup, std::string layout,
                                                           std::vector<std::string> libraries,
                                                           PaytableRows data)
    : AbstractModalController(std::move(contentGroup), std::move(layout), std::move(libraries)),
      m_PaytableData(std::move(data)) {}

void BoardPayTableModalController::PlayInComplete() {
    // Clears an earlier registration first, so a repeated play-in cannot leave two handlers on the
    // button.
    Unhook();
    if (const auto button = CloseButton())
        m_CloseToken = button->OnClick.Add(this, [this] { HandleCloseBtnOnClick(); });
    AbstractModalController::PlayInComplete();
}

void BoardPayTableModalController::HandleCloseBtnOnClick() {
    BoardSupport::PlaySound("ZMBTN3.wav");
    // Unhooked before closing starts, so a second click cannot close the modal twice.
    Unhook();
    ClearSelf();
}

void BoardPayTableModalController::PlayOut() {
    Unhook();
    AbstractModalController::PlayOut();
}

void BoardPayTableModalController::Unhook() {
    if (const auto button = CloseButton(); button && m_CloseToken) button->OnClick.Remove(m_CloseToken);
    // Reset even when the button is gone, since the token means nothing without it.
    m_CloseToken = 0;
}

void BoardPayTableModalController::DisposeSelf() {
    Unhook();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Scratch
