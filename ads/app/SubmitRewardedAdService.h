#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/net/BaseLotto20Service.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto {

// The answer to a rewarded-video report: the tokens the server credited (read only on code 0).
class SubmitRewardedAdSRVO : public Data::BaseServer20DataVO {
public:
    uint64_t TokensAwarded = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("tokensAwarded", &SubmitRewardedAdSRVO::TokensAwarded));
    }
    void DeserializeProperties() override;
};

// Tells the game server whether the player watched the rewarded video of an offer.
class SubmitRewardedAdService : public Net::BaseLotto20Service {
public:
    SubmitRewardedAdService(const std::string& adKey, bool didWatchAd);

    std::shared_ptr<SubmitRewardedAdSRVO> Response;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto
