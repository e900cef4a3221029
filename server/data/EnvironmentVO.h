#pragma once

#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The game-server base URL that the developer menu chose, as the local environment file holds it.
class EnvironmentVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Environment;

    static constexpr auto Fields() { return FieldTable(Field("Environment", &EnvironmentVO::Environment)); }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
