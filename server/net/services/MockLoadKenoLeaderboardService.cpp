/*
 * Runs the leaderboard request with a text chosen by the caller as its answer. The request setup
 * and the parsing come from LoadKenoLeaderboardService, so the given text goes through the same
 * parse as a real answer.
 */
#include "server/net/services/MockLoadKenoLeaderboardService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

MockLoadKenoLeaderboardService::MockLoadKenoLeaderboardService(
    const std::optional<std::string>& gmt, const std::optional<std::string>& email,
    Tarsil::Net::RESTResponseOverrideBehaviour overrideBehaviour, std::string rawResponse)
    : LoadKenoLeaderboardService(gmt, email), m_RawResponse(std::move(rawResponse)) {
    // Set after the base constructor has prepared the normal request; the behaviour passed in is
    // used as it stands.
    SetOverrideBehaviour(overrideBehaviour);
}

std::string MockLoadKenoLeaderboardService::ToString() const {
    return "Vexlo.Lotto.Net.MockLoadKenoLeaderboardService";
}

bool MockLoadKenoLeaderboardService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    return LoadKenoLeaderboardService::ValidateResponseData(data);
}

void MockLoadKenoLeaderboardService::OverridePopulateSuccessData(Tarsil::Net::RESTResponseData& data) {
    data.SetText(m_RawResponse);
}

void MockLoadKenoLeaderboardService::OverridePopulateFailureData(Tarsil::Net::RESTResponseData& data) {
    // The same text serves success and failure, so the caller must supply one that suits the
    // chosen behaviour.
    data.SetText(m_RawResponse);
}

}  // namespace Vexlo::Lotto::Net
