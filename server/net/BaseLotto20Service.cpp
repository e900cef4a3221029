/*
 * Prepares 2.0 calls for sending and judges their answers. The constructor sets the request
 * method, the time-out and the player's parameters; PreSendHook then adds a fresh request id at
 * each send and rebuilds the URL. DeserializeVO decrypts and parses the answer, then checks its
 * code against the accepted set. An exception while decrypting or parsing becomes an error code in
 * the envelope, so it passes through the same check as a code sent by the server.
 */
#include "server/net/BaseLotto20Service.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/data/SerializationHelper.h"
#include "framework/data/SerializationUtil.h"
#include "framework/net/RESTResponseData.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/UserDataVO.h"
#include "server/net/GameServerProtocol.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"
#include "shell/context/ServiceRequestUtil.h"

namespace Vexlo::Lotto::Net {

using Data::GenericErrorDataVO;
using Data::GenericErrorDataVOExtensions;
using Data::ServerConstants;

float BaseLotto20Service::GLOBAL_TIMEOUT_SECONDS = 10.0f;

namespace {
// The spare capacity past a text with which the JSON reader reads it in place.
constexpr size_t kJsonReadAhead = 64;
// The time-out belongs to the process; only the engine reset (tests) puts the default back.
const Engine::RestoredOnReset s_Restored{BaseLotto20Service::GLOBAL_TIMEOUT_SECONDS};
}  // namespace

// The player's e-mail hash is read once, here, so a service built before sign-in does not gain it
// by being sent later. The global time-out is likewise read at construction: a change reaches
// services built afterwards.
BaseLotto20Service::BaseLotto20Service(const std::optional<std::string>& gmt)
    : m_ErrorCodes(
          std::set<int32_t>{ServerConstants::ERROR_CODE_NONE, ServerConstants::ERROR_CODE_LOGOUT_REQUIRED}) {
    SetRequestMethod(Tarsil::Net::RESTRequestMethod::GET);
    SetShouldUseCacheBusting(true);
    SetTimeoutSeconds(GLOBAL_TIMEOUT_SECONDS);
    if (gmt && !gmt->empty()) AddParam("gmt", *gmt);
    const auto& user = AppContent::Instance()->UserData();
    if (user && !user->EmailHash().empty()) AddParam("emh", user->EmailHash());
}

std::string BaseLotto20Service::ToString() const {
    return "Vexlo.Lotto.Net.BaseLotto20Service";
}

// Does nothing once the codes are disposed; adding a code twice leaves the set as it was.
void BaseLotto20Service::AddValidErrorCode(int32_t errorCode) {
    if (m_ErrorCodes) m_ErrorCodes->insert(errorCode);
}

// Once the codes are disposed no code is valid, not even 0.
bool BaseLotto20Service::IsValidErrorCode(int32_t errorCode) const {
    return m_ErrorCodes && m_ErrorCodes->count(errorCode) > 0;
}

void BaseLotto20Service::DisposeErrorCodes() {
    if (m_ErrorCodes) m_ErrorCodes->clear();
    m_ErrorCodes.reset();
}

void BaseLotto20Service::DisposeSelf() {
    DisposeErrorCodes();
    RESTService::DisposeSelf();
}

void BaseLotto20Service::PreSendHook() {
    RESTService::PreSendHook();
    // Drawn before BaseLottoPresendHook, because the parameters a subclass adds there may depend
    // on the id.
    m_RequestID = ServiceRequestUtil::GetNextId();
    AddParam("requestId", m_RequestID);
    BaseLottoPresendHook();
    // Comes last so that the parameters added above are in place when the URL is built.
    ConstructInternalURL();
}

// The result says that the code is accepted, not that the call succeeded: by default a 207 answer
// shows the logout dialog and still returns true. A caller that needs the answer's own fields must
// look at ErrorCode too.
bool BaseLotto20Service::DeserializeVO(const std::shared_ptr<Data::BaseServer20DataVO>& vo,
                                       Tarsil::Net::RESTResponseData& data, bool forceDecrypt,
                                       bool requiresDecrypt) {
    m_DecryptedResponse = data.text().value_or("");
    try {
        // Without requiresDecrypt, forceDecrypt has no effect; with it, forceDecrypt deciphers
        // even while the configuration's switch is off.
        if (requiresDecrypt && (forceDecrypt || GameServerProtocol::IsResponseEncryptionOn())) {
            // Deciphered with room past its end, the answer is read in place.
            std::string plain;
            // Deciphers into a separate string, so when this throws m_DecryptedResponse still
            // holds the text as received.
            GameServerProtocol::DecryptBase64Answer(m_DecryptedResponse, plain, kJsonReadAhead);
            m_DecryptedResponse = std::move(plain);
        }
        vo->Serialization()->DeserializeFromDictionary(
            Tarsil::Data::SerializationUtil::DeserializeFromJSONString(m_DecryptedResponse));
    } catch (const std::exception& e) {
        // Replaces any code read before the exception, so a half-read record does not pass for a
        // good answer with code 0.
        PopulateJSONError(*vo, e);
    }

    // Asked after every answer, parsed or not; the screen does not change the result returned
    // below.
    if (GameServerProtocol::IsMaintenanceMode())
        GameServerProtocol::ShowMaintenance(*this, "MaintenanceMode");

    if (vo->ErrorCode == ServerConstants::ERROR_CODE_LOGOUT_REQUIRED) {
        // The button logs out through the app context (which outlives this call); the service is
        // gone by the time the player presses it.
        auto dialog = GenericErrorDataVO::Create();
        GenericErrorDataVOExtensions::AddHeader(dialog, "CP_ERROR_LOGOUT_REQUIRED_HEADER", true);
        GenericErrorDataVOExtensions::AddMessage(dialog, "CP_ERROR_LOGOUT_REQUIRED_BODY", true);
        GenericErrorDataVOExtensions::AddButton(
            dialog, "CP_REWARD_ERROR_BUTTON_OKAY", [] { AppContent::Instance()->Logout(); }, true, false);
        AppContent::Instance()->ShowGenericError(dialog, std::nullopt);
    }

    m_IsValidResponse = IsValidErrorCode(vo->ErrorCode);
    return m_IsValidResponse;
}

// A signed-in player with an empty id gives an empty string, not none; the constructor leaves out
// "gmt" in both cases.
std::optional<std::string> BaseLotto20Service::CurrentPlayerGMT() {
    const auto& user = AppContent::Instance()->UserData();
    if (!user) return std::nullopt;
    return user->GMT();
}

void BaseLotto20Service::RestartAfterLogoutError() {
    AppContent::Instance()->Logout();
}

void BaseLotto20Service::PopulateJSONError(Data::BaseServer20DataVO& vo, const std::exception& exception) {
    Engine::Log::Error(std::string("JSON PARSE ERROR. Exception is: ") + exception.what());
    vo.ErrorCode = ServerConstants::ERROR_CODE_JSON_PARSE;
    vo.ErrorDescription = exception.what();
}

void BaseLotto20Service::PreDispatchFailureHook(Tarsil::Net::RESTResponseData& data) {
    RESTService::PreDispatchFailureHook(data);
    GameServerProtocol::HandleFailure(*this, data);
}

}  // namespace Vexlo::Lotto::Net
