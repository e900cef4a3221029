#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "path/data/ClaimInfoVO.h"
#include "path/data/VexloPrizeTypeVO.h"

namespace Vexlo::Lotto::Data {

// An instant-win prize as the server decided it. A new record has empty texts, an empty prize type
// and a claim record; a read one has none for each missing text, and always a claim record and a
// prize type.
class VexloPrizeVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t ID = 0;
    std::optional<std::string> Name = std::string();
    std::optional<std::string> Code = std::string();
    std::optional<std::string> Description = std::string();
    uint64_t PrizeValue = 0;
    // In whole dollars.
    uint64_t DollarValue = 0;
    std::optional<std::string> RedeemURL = std::string();
    std::optional<std::string> ClaimCode = std::string();
    std::shared_ptr<ClaimInfoVO> ClaimInformation = Make<ClaimInfoVO>();
    std::shared_ptr<VexloPrizeTypeVO> PrizeType = Make<VexloPrizeTypeVO>();
    std::optional<std::string> ImageUrlPhone = std::string();
    std::optional<std::string> ImageUrlTablet = std::string();

    // The prize is worth something: its value or its dollar value is not 0.
    bool HasCashWin() const { return m_HasCashWin; }

    static constexpr auto Fields() {
        return FieldTable(
            ReadOnly("id", &VexloPrizeVO::ID), ReadOnly("name", &VexloPrizeVO::Name),
            ReadOnly("code", &VexloPrizeVO::Code), ReadOnly("description", &VexloPrizeVO::Description),
            ReadOnly("prizeValue", &VexloPrizeVO::PrizeValue),
            ReadOnly("dollarValue", &VexloPrizeVO::DollarValue),
            ReadOnly("redeemUrl", &VexloPrizeVO::RedeemURL), ReadOnly("claimCode", &VexloPrizeVO::ClaimCode),
            ReadOnly("claimInformation", &VexloPrizeVO::ClaimInformation),
            ReadOnly("prizeType", &VexloPrizeVO::PrizeType),
            ReadOnly("imageUrlPhone", &VexloPrizeVO::ImageUrlPhone),
            ReadOnly("imageUrlTablet", &VexloPrizeVO::ImageUrlTablet));
    }
    void DeserializeProperties() override;

private:
    bool m_HasCashWin = false;
};

}  // namespace Vexlo::Lotto::Data
