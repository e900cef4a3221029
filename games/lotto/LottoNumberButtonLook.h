#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "games/lotto/records/LottoNumberVO.h"

namespace Vexlo::Lotto::Cards {

// What of a number button's look follows from its record, apart from the widget.
struct LottoNumberButtonLook {
    // A picked number (by hand or by quick pick) shows the selected image; a state outside the three
    // known ones throws std::invalid_argument "Unhandled LottoCardBall State: " and its name.
    static bool ShowsSelectedImage(Data::LottoNumberVO::State state);
    // The state's name, or its number for a value outside the enumeration.
    static std::string StateName(Data::LottoNumberVO::State state);

    // The order in which the pick panel animates its buttons: column by column from the left, each
    // column from the top (ascending x; at equal x descending y).
    static bool AnimatesBefore(Engine::Vector2 a, Engine::Vector2 b) {
        return a.x < b.x || (a.x == b.x && a.y > b.y);
    }

    // The punch a button plays when its state changes.
    static constexpr float PUNCH_SCALE = 0.2f;
    static constexpr float PUNCH_SECONDS = 0.5f;
    static constexpr int PUNCH_VIBRATO = 7;
    static constexpr float PUNCH_ELASTICITY = 0.5f;
};

}  // namespace Vexlo::Lotto::Cards
