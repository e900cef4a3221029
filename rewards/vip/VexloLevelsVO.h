/*
 * Holds the rewards levels as a list of shared level objects read from serialized data.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "rewards/vip/VexloLevelVO.h"

namespace Vexlo::Lotto::Data {

// The rewards levels of the app configuration.
class VexloLevelsVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::vector<std::shared_ptr<VexloLevelVO>> Levels;

    // The list sits under the key "info", not under the member's name.
    static constexpr auto Fields() { return FieldTable(Field("info", &VexloLevelsVO::Levels)); }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
