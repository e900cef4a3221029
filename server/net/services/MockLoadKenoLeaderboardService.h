/*
 * Declares a leaderboard request whose answer text and override behaviour are picked by the
 * caller. Results are read from the inherited ResponseVO, just as with the real request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/net/services/LoadKenoLeaderboardService.h"

namespace Vexlo::Lotto::Net {

// The leaderboard call answered with a given text, forced to succeed or fail.
class MockLoadKenoLeaderboardService : public LoadKenoLeaderboardService {
public:
    MockLoadKenoLeaderboardService(const std::optional<std::string>& gmt,
                                   const std::optional<std::string>& email,
                                   Tarsil::Net::RESTResponseOverrideBehaviour overrideBehaviour,
                                   std::string rawResponse);

protected:
    void OverridePopulateSuccessData(Tarsil::Net::RESTResponseData& data) override;
    void OverridePopulateFailureData(Tarsil::Net::RESTResponseData& data) override;

private:
    // Held by the service from construction on, because the text is needed only later, when an
    // override hook fills the response data. It is not checked when stored.
    std::string m_RawResponse;

public:
    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
