/*
 * Holds a list of shared incentive packs, which DeserializeProperties fills through the field
 * table.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "server/data/IncentivePackVO.h"

namespace Vexlo::Lotto::Data {

// The incentive packs of the configuration.
class ZombluModeGamePlayVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::vector<std::shared_ptr<IncentivePackVO>> IncentivePacks;

    // The list is read from the element "incentives", not from one named after the member.
    static constexpr auto Fields() {
        return FieldTable(Field("incentives", &ZombluModeGamePlayVO::IncentivePacks));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
