#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"
#include "games/lotto/records/PartialWinCardVO.h"

namespace Vexlo::Lotto::Data {

// The player's pending partial wins, as the lobby, path-load and check-path answers carry them:
// counts, tokens and cash per card kind (standard, power prize, mega prize), and the day of the
// drawings they came from.
class PartialWinDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    // "processing" while the server's results are not final.
    std::optional<std::string> PartialStatus;
    // Tokens awarded today.
    uint64_t PartialAwardAmount = 0;
    int32_t PartialWinCards = 0;
    int32_t PartialWinTokens = 0;
    int32_t PartialWinCash = 0;
    bool PartialWinJackpot = false;
    int32_t VevazEdedeCards = 0;
    int32_t VevazEdedeTokens = 0;
    int32_t VevazEdedeCash = 0;
    bool VevazEdedeJackpot = false;
    int32_t MegaPrizeCards = 0;
    int32_t MegaPrizeTokens = 0;
    int32_t MegaPrizeCash = 0;
    bool MegaPrizeJackpot = false;
    // Day of the month (UTC) of "partialDate"; 1 when the date is missing.
    int32_t PartialWinDay = 1;

    // Cards or cash of any kind, or a jackpot; tokens alone are no win.
    bool HasWins() const;
    bool HasCash() const;
    bool HasJackpot() const;

    // The counts of a card kind (exact name); a new "unsupported" record of zeros for any other text.
    std::shared_ptr<PartialWinCardVO> GetCardData(std::string_view cardType) const;

    // "partialDate" is read by hand into PartialWinDay; the card records are built after the table.
    static constexpr auto Fields() {
        return FieldTable(Field("partialStatus", &PartialWinDataVO::PartialStatus),
                          Field("partialAwardAmount", &PartialWinDataVO::PartialAwardAmount),
                          Field("partialWinCards", &PartialWinDataVO::PartialWinCards),
                          Field("partialWinTokens", &PartialWinDataVO::PartialWinTokens),
                          Field("partialWinCash", &PartialWinDataVO::PartialWinCash),
                          Field("partialWinJackpot", &PartialWinDataVO::PartialWinJackpot),
                          Field("vevazEdedeCards", &PartialWinDataVO::VevazEdedeCards),
                          Field("vevazEdedeTokens", &PartialWinDataVO::VevazEdedeTokens),
                          Field("vevazEdedeCash", &PartialWinDataVO::VevazEdedeCash),
                          Field("vevazEdedeJackpot", &PartialWinDataVO::VevazEdedeJackpot),
                          Field("megaPrizeCards", &PartialWinDataVO::MegaPrizeCards),
                          Field("megaPrizeTokens", &PartialWinDataVO::MegaPrizeTokens),
                          Field("megaPrizeCash", &PartialWinDataVO::MegaPrizeCash),
                          Field("megaPrizeJackpot", &PartialWinDataVO::MegaPrizeJackpot));
    }
    void DeserializeProperties() override;

private:
    Tarsil::Data::OrderedMap<std::string, std::shared_ptr<PartialWinCardVO>> m_PartialWinLookup;
};

}  // namespace Vexlo::Lotto::Data
