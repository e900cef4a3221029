#pragma once

#include <memory>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {
class LobbyCompletionVO;
}

namespace Vexlo::Lotto::Cards {

// What the victory modal offers: the completion record's follow-up actions.
class LottoDSVictoryModalInitData : public Tarsil::Data::TAbstractDataVO {
public:
    explicit LottoDSVictoryModalInitData(std::shared_ptr<Data::LobbyCompletionVO> completion)
        : LobbyCompletion(std::move(completion)) {}

    std::shared_ptr<Data::LobbyCompletionVO> LobbyCompletion;
};

}  // namespace Vexlo::Lotto::Cards
