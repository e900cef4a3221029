#pragma once

#include "path/data/ScratchCardConfigVO.h"

namespace Vexlo::Lotto::Data {

// The set-for-life scratch card's configuration: a scratch-card configuration with nothing added.
class DuzUduDiraConfigVO : public ScratchCardConfigVO {
public:
    DuzUduDiraConfigVO() = default;
    explicit DuzUduDiraConfigVO(const AppLobby::ScratchCardGameDataVO& gameData);
};

}  // namespace Vexlo::Lotto::Data
