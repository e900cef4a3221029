#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "path/data/GameDataVO.h"

namespace Vexlo::Lotto::AppLobby {

// A keno card's game data. The colours are kept as their texts, unparsed; the pick counts are its
// own values.
class KenoCardGameDataVO : public GameDataVO {
public:
    std::optional<std::string> CardBackgroundColor;
    std::optional<std::string> NumberColor;
    std::optional<std::string> SelectedNumberImagePath;
    int32_t NumbersToPick = 0;
    int32_t NumbersToPickFrom = 0;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("cardBackgroundColor", &KenoCardGameDataVO::CardBackgroundColor),
                          ReadOnly("numberColor", &KenoCardGameDataVO::NumberColor),
                          ReadOnly("selectedNumberImagePath", &KenoCardGameDataVO::SelectedNumberImagePath),
                          ReadOnly("numbersToPick", &KenoCardGameDataVO::NumbersToPick),
                          ReadOnly("numbersToPickFrom", &KenoCardGameDataVO::NumbersToPickFrom));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
