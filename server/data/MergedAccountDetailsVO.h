/*
 * Holds an account's e-mail, level and chip total, and maps them to their serialized names.
 */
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

    // Both serialization directions use this table, so renaming a key here changes what is written
    // and what is read back.
    static constexpr auto Fields() {
        return FieldTable(Field("email", &MergedAccountDetailsVO::m_strEmail),
                          Field("level", &MergedAccountDetailsVO::m_nLevel),
                          Field("chipTotal", &MergedAccountDetailsVO::m_nChipTotal));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
