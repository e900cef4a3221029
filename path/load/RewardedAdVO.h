#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// A rewarded video offered around a game: the ad placement to show, the server's key of the
// offer and the tokens it pays.
class RewardedAdVO : public Tarsil::Data::TAbstractDataVO {
public:
    RewardedAdVO() = default;
    RewardedAdVO(std::optional<std::string> name, std::optional<std::string> adKey, uint64_t tokenAmount);

    const std::optional<std::string>& Name() const { return m_Name; }
    void SetName(const std::optional<std::string>& name) { m_Name = name; }
    const std::optional<std::string>& AdKey() const { return m_AdKey; }
    void SetAdKey(const std::optional<std::string>& adKey) { m_AdKey = adKey; }
    uint64_t TokenAmount() const { return m_TokenAmount; }
    void SetTokenAmount(uint64_t tokenAmount) { m_TokenAmount = tokenAmount; }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("name", &RewardedAdVO::m_Name), ReadOnly("adKey", &RewardedAdVO::m_AdKey),
                          ReadOnly("tokenAmount", &RewardedAdVO::m_TokenAmount));
    }
    void DeserializeProperties() override;

private:
    std::optional<std::string> m_Name;
    std::optional<std::string> m_AdKey;
    uint64_t m_TokenAmount = 0;
};

}  // namespace Vexlo::Lotto::Data
