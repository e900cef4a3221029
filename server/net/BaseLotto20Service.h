#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "framework/net/RESTService.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Net {

// Base of the 2.0 game-server calls ("errorCode" envelope). A call is valid when the answer's code
// is one of its accepted codes (0 and 207, plus each service's own). Answers drive the app-wide
// reactions: the maintenance screen, the forced logout on 207, the screens of a missing page and
// of an unknown host.
class BaseLotto20Service : public Tarsil::Net::RESTService {
public:
    static float GLOBAL_TIMEOUT_SECONDS;

    explicit BaseLotto20Service(const std::optional<std::string>& gmt);

    bool IsValidResponse() const { return m_IsValidResponse; }
    int64_t RequestID() const { return m_RequestID; }

    void AddValidErrorCode(int32_t errorCode);
    bool IsValidErrorCode(int32_t errorCode) const;
    void DisposeErrorCodes();
    // The accepted codes, in ascending order (empty once disposed).
    std::set<int32_t> ValidErrorCodes() const { return m_ErrorCodes.value_or(std::set<int32_t>{}); }

    bool DeserializeVO(const std::shared_ptr<Data::BaseServer20DataVO>& vo,
                       Tarsil::Net::RESTResponseData& data, bool forceDecrypt, bool requiresDecrypt);

    void RestartAfterLogoutError();

    std::string ToString() const override;

protected:
    void DisposeSelf() override;
    void PreSendHook() override;
    void PreDispatchFailureHook(Tarsil::Net::RESTResponseData& data) override;
    // Adds parameters that need the request id; empty here.
    virtual void BaseLottoPresendHook() {}

    void PopulateJSONError(Data::BaseServer20DataVO& vo, const std::exception& exception);
    // The signed-in player's id, none without one.
    static std::optional<std::string> CurrentPlayerGMT();

    bool m_IsValidResponse = false;
    int64_t m_RequestID = 0;
    std::string m_DecryptedResponse;
    std::optional<std::set<int32_t>> m_ErrorCodes;
};

}  // namespace Vexlo::Lotto::Net
