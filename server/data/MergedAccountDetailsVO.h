#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One side of a merge of two accounts.
class MergedAccountDetailsVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string m_strEmail;
    int32_t m_nLevel = 0;
    int32_t m_nChipTotal = 0;

    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
