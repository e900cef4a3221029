#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One incentive pack of the configuration, with the packs nested under it.
class IncentivePackVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string ID;
    std::string Name;
    std::string Type;
    std::vector<std::shared_ptr<IncentivePackVO>> Children;
    bool IsBestDeal = false;
    bool IsHidden = false;

    static constexpr auto Fields() {
        return FieldTable(
            Field("id", &IncentivePackVO::ID), Field("name", &IncentivePackVO::Name),
            Field("incentiveType", &IncentivePackVO::Type), Field("children", &IncentivePackVO::Children),
            Field("bestDeal", &IncentivePackVO::IsBestDeal), Field("hidden", &IncentivePackVO::IsHidden));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
