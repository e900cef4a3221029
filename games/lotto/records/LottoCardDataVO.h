#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "games/lotto/records/CardDataVO.h"

namespace Vexlo::Lotto::Data {

// One group of the lotto results: the player's cards of one drawing kind.
class LottoCardDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    // The group's name; none when the group has none.
    std::optional<std::string> Name;
    std::vector<std::shared_ptr<CardDataVO>> Cards;

    static constexpr auto Fields() {
        return FieldTable(Field("name", &LottoCardDataVO::Name), Field("cards", &LottoCardDataVO::Cards));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
