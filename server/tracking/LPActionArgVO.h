#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "framework/data/TAbstractDataVO.h"
#include "server/tracking/LPActionTypeEnum.h"

namespace Vexlo::Common::SDK {

// One argument of a custom message definition, with a default per kind; every default is written,
// whatever the argument's type. Only ever written.
class LPActionArgVO : public Tarsil::Data::TAbstractDataVO {
public:
    LPActionArgVO() = default;
    LPActionArgVO(std::string name, LPActionTypeEnum type) : Name(std::move(name)), Type(type) {}

    std::string Name;
    LPActionTypeEnum Type = LPActionTypeEnum::BOOL;
    float DFloat = 0;
    int32_t DInt = 0;
    std::string DString;
    bool DBool = false;
    std::string DFile;
    Engine::Color DColor{0, 0, 0, 0};
    std::string DAction;

    void SerializeProperties() override;
};

}  // namespace Vexlo::Common::SDK
