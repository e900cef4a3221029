#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"
#include "rewards/vip/VIPConstants.h"

namespace Vexlo::Common::VIP::Data {

// One VIP tier and the progress within it, in percent (100: the tier is completed).
class VIPLevelVO : public Tarsil::Data::TAbstractDataVO {
public:
    VIPConstants::BadgeType Badge() const { return m_Badge; }
    void SetBadge(VIPConstants::BadgeType value) { m_Badge = value; }
    int32_t Progress() const { return m_Progress; }
    void SetProgress(int32_t value) { m_Progress = value; }

    static constexpr auto Fields() {
        return FieldTable(Field("badge", &VIPLevelVO::m_Badge), Field("progress", &VIPLevelVO::m_Progress));
    }
    void DeserializeProperties() override;

private:
    VIPConstants::BadgeType m_Badge = VIPConstants::BadgeType::NonPlayer;
    int32_t m_Progress = 0;
};

}  // namespace Vexlo::Common::VIP::Data
