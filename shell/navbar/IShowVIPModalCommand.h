#pragma once

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::UI::Lobby {

// The VIP modal as the bar and the shelf run it: it completes once the modal has played out, or at
// once when it has nothing to show; CloseModal closes a shown modal (or completes the command when
// none shows).
class IShowVIPModalCommand : public Tarsil::Command::AbstractCommand {
public:
    virtual void CloseModal() = 0;
};

}  // namespace Vexlo::Lotto::UI::Lobby
