#pragma once

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/RESTService.h"
#include "server/net/BaseServerDataVO.h"

namespace Vexlo::Lotto::Net {

// Base of the 1.0 game-server calls ("status" envelope). Before every send it adds the request
// id, the server version header, the load-balancer cookie, the player's ids and, when the
// configuration asks for it, the request verifier. Calls to another host than the game server
// (and image downloads) carry none of these.
class BaseLottoService : public Tarsil::Net::RESTService {
public:
    static float GLOBAL_TIMEOUT_SECONDS;

    BaseLottoService(std::optional<std::string> gmt, std::optional<std::string> email);

    // True when the last answer's status was "ok".
    bool IsValidResponse = false;

    bool HasInvalidMessageKey(const std::string& key) const;

    // Decrypts (when asked), parses into vo and judges the envelope: true for "ok" and for a "bad"
    // answer with an error (only the first is kept), false for a "bad" answer without one.
    bool DeserializeVO(const std::shared_ptr<Data::BaseServerDataVO>& vo, Tarsil::Net::RESTResponseData& data,
                       bool forceDecrypt, bool requiresDecrypt);

    void InitParams();
    // MD5 of the text's ASCII bytes (a character outside ASCII counts as "?"), 32 upper-case hex digits.
    static std::string CalculateMD5Hash(const std::string& input);

    // The text the verifier hashes: e-mail, player id and request id as this request sends them, and
    // the shared key, joined by ":".
    std::string VerifierText(int64_t requestId) const;

    std::string ToString() const override;

protected:
    void PreSendHook() override;
    void PreDispatchSuccessHook(Tarsil::Net::RESTResponseData& data) override;
    void PreDispatchFailureHook(Tarsil::Net::RESTResponseData& data) override;

    void PopulateJSONError(Data::BaseServerDataVO& vo, const std::exception& exception);
    void DumpErrors(const std::vector<std::shared_ptr<Data::ServerErrorVO>>& errors);

    // Whether this call goes to the game server and so carries its parameters, verifier and cookie.
    virtual bool IsGameServerCall() const;

    std::optional<std::map<std::string, std::string>> m_InvalidMessageKeys;
    std::string m_DecryptedResponse;
    std::optional<std::string> m_GMT;
    std::optional<std::string> m_Email;

private:
    std::optional<std::string> SentParam(const std::string& key) const;
};

}  // namespace Vexlo::Lotto::Net
