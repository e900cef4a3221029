#pragma once

#include <string>
#include <string_view>

#include "framework/data/TAbstractDataVO.h"
#include "path/load/PrizeType.h"

namespace Vexlo::Lotto::Winners {

// One published winner as the server sends it.
class LottoWinnerVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string PrizeDescription;
    std::string Source;
    std::string Name;
    std::string Location;
    // "desktop", "mobile" or "app", in any case.
    std::string WinningPlatform;
    Data::PrizeType PrizeType = Data::PrizeType::Tokens;

    // The app's one rule for a prize name: cash when the lower-cased text holds "cash" or
    // "monetary", otherwise (a missing or empty text too) tokens.
    static Data::PrizeType GetPrizeType(std::string_view type);

    void DeserializeProperties() override;

private:
    void StorePrizeType(std::string type) { PrizeType = GetPrizeType(type); }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("prizeDescription", &LottoWinnerVO::PrizeDescription),
                          ReadOnly("source", &LottoWinnerVO::Source), ReadOnly("name", &LottoWinnerVO::Name),
                          ReadOnly("location", &LottoWinnerVO::Location),
                          ReadOnly("winningPlatform", &LottoWinnerVO::WinningPlatform),
                          ReadOnly("prizeType", &LottoWinnerVO::StorePrizeType));
    }
};

}  // namespace Vexlo::Lotto::Winners
