/*
 * Translates a number's state into whether its button looks picked, and into the text of the error
 * raised for an unknown state.
 */
#include "games/lotto/LottoNumberButtonLook.h"

#include <cstdint>
#include <stdexcept>

namespace Vexlo::Lotto::Cards {

using State = Data::LottoNumberVO::State;

bool LottoNumberButtonLook::ShowsSelectedImage(State state) {
    switch (state) {
        case State::Unselected:
            return false;
        case State::Selected:
        case State::QuickSelected:
            return true;
    }
    // Reached only by a value outside the enumeration, for example one cast from 7, whose message
    // then ends in "7".
    throw std::invalid_argument("Unhandled LottoCardBall State: " + StateName(state));
}

std::string LottoNumberButtonLook::StateName(State state) {
    switch (state) {
        case State::Unselected:
            return "Unselected";
        case State::Selected:
            return "Selected";
        case State::QuickSelected:
            return "QuickSelected";
    }
    return std::to_string(static_cast<int32_t>(state));
}

}  // namespace Vexlo::Lotto::Cards
