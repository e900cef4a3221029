/*
 * Turns a prize's amount and type into display text. The double flag plays no part: 500 doubled
 * tokens still read "500".
 */
#include "path/load/PrizeDataVO.h"

#include <stdexcept>

#include "framework/system/Culture.h"

namespace Vexlo::Lotto::Data {

// The short form makes a prize that does not count double.
PrizeDataVO::PrizeDataVO(uint64_t value, PrizeType type) : PrizeDataVO(value, type, false) {}

PrizeDataVO::PrizeDataVO(uint64_t value, PrizeType type, bool doubleTokens)
    : m_Type(type), m_Value(value), m_DoubleValue(doubleTokens) {}

std::string PrizeDataVO::GetValueString() const {
    const std::string amount = Tarsil::System::Culture::FormatNumber(m_Value, "N0");
    switch (m_Type) {
        case PrizeType::Tokens:
            return amount;
        case PrizeType::Cash:
            return "$" + amount;
        // A default-constructed prize has type None and ends here, so set a type before asking for
        // text.
        default:
            throw std::invalid_argument(UNSUPPORTED_TYPE_MESSAGE);
    }
}

std::string PrizeDataVO::GetTypeString() const {
    switch (m_Type) {
        case PrizeType::Tokens:
            return "Tokens";
        case PrizeType::Cash:
            return "Dollars";
        default:
            throw std::invalid_argument(UNSUPPORTED_TYPE_MESSAGE);
    }
}

}  // namespace Vexlo::Lotto::Data
