#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/TAbstractDataVO.h"
#include "path/load/PrizeType.h"

namespace Vexlo::Lotto::Data {

// A prize type of the path protocol; its type follows from its name.
class PrizeTypePathElementVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char CASH_ID[] = "monetary";
    static constexpr char CASH_ID_BACKUP[] = "cash";
    static constexpr char TOKEN_ID[] = "token";

    int32_t ID = 0;
    std::optional<std::string> Description;
    std::optional<std::string> m_Name;

    // Derived from the name when the record is read.
    PrizeType Type() const { return m_Type; }

    // Cash when the lower-cased name contains CASH_ID or CASH_ID_BACKUP (also inside a longer
    // word); otherwise, an empty name included, Tokens.
    static PrizeType TypeFromName(std::string_view name);

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("id", &PrizeTypePathElementVO::ID),
                          ReadOnly("name", &PrizeTypePathElementVO::m_Name),
                          ReadOnly("description", &PrizeTypePathElementVO::Description));
    }
    void DeserializeProperties() override;

private:
    PrizeType m_Type = PrizeType::None;
};

}  // namespace Vexlo::Lotto::Data
