#include "path/data/PrizeTypePathElementVO.h"

#include <algorithm>

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

PrizeType PrizeTypePathElementVO::TypeFromName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    if (lower.find(CASH_ID) != std::string::npos) return PrizeType::Cash;
    if (lower.find(CASH_ID_BACKUP) != std::string::npos) return PrizeType::Cash;
    return PrizeType::Tokens;
}

void PrizeTypePathElementVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    // Without a name there is nothing that says cash: a token prize, as for any other name.
    m_Type = TypeFromName(m_Name.value_or(std::string()));
}

}  // namespace Vexlo::Lotto::Data
