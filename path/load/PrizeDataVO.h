#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "path/load/PrizeType.h"

namespace Vexlo::Lotto::Data {

// One prize: an amount of tokens or whole dollars, and whether it counts double.
class PrizeDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char UNSUPPORTED_TYPE_MESSAGE[] = "Prize Type unsupported";

    PrizeDataVO() = default;
    PrizeDataVO(uint64_t value, PrizeType type);
    PrizeDataVO(uint64_t value, PrizeType type, bool doubleTokens);

    PrizeType Type() const { return m_Type; }
    void SetType(PrizeType type) { m_Type = type; }
    uint64_t Value() const { return m_Value; }
    void SetValue(uint64_t value) { m_Value = value; }
    bool DoubleValue() const { return m_DoubleValue; }
    void SetDoubleValue(bool doubleValue) { m_DoubleValue = doubleValue; }

    // "1,234" for tokens, "$1,234" for cash; throws std::invalid_argument for any other type.
    std::string GetValueString() const;
    // "Tokens" or "Dollars"; throws std::invalid_argument for any other type.
    std::string GetTypeString() const;

private:
    PrizeType m_Type = PrizeType::None;
    uint64_t m_Value = 0;
    bool m_DoubleValue = false;
};

}  // namespace Vexlo::Lotto::Data
