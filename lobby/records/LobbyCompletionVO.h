#pragma once

#include <memory>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "lobby/records/DoubleTokenAwardVO.h"
#include "lobby/records/LobbyCompleteActionVO.h"

namespace Vexlo::Lotto::Data {

// What completing the whole lobby earned: the follow-up actions and the doubled tokens.
class LobbyCompletionVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::vector<std::shared_ptr<LobbyCompleteActionVO>> Actions;
    // Never none once read or defaulted.
    std::shared_ptr<DoubleTokenAwardVO> DoubleTokenAward;
    // "doubleTokenAward" held an object that awarded more than 0 tokens.
    bool HasTokenAward = false;

    static constexpr auto Fields() {
        return FieldTable(Field("actions", &LobbyCompletionVO::Actions),
                          Field("doubleTokenAward", &LobbyCompletionVO::DoubleTokenAward));
    }
    void DeserializeProperties() override;
    // An empty award in place of none.
    void SetDefaults();
};

}  // namespace Vexlo::Lotto::Data
