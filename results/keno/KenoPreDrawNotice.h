#pragma once

#include <functional>

#include "assets/services/MessageHandler.h"

namespace Vexlo::Lotto::UI {

class BaseLottoUGUIController;

// How the results prompts answer a keno drawing that is near: with the number of cards played
// (the message's integer data) of 1 or more, the prompt asks the keno path bus for the pre-drawing
// notice, whose redirect and dismiss buttons both show and whose redirect runs `close`.
class KenoPreDrawNotice {
public:
    KenoPreDrawNotice() = delete;

    // The number of cards played that the message carries; 0 for none or data of another kind.
    static int64_t CardsPlayed(const Mediator::MessageData& data);
    // Sends the notice for that many cards; returns whether it sent one.
    static bool Send(BaseLottoUGUIController& screen, const Mediator::MessageData& data,
                     std::function<void()> close);
};

}  // namespace Vexlo::Lotto::UI
