/*
 * Dresses 1.0 calls with the game server's parameters and headers and reads the "status" envelope
 * of their answers. At each send PreSendHook runs InitParams and then builds the URL from the
 * result. DeserializeVO decrypts, parses and keeps the first usable error by name, for
 * HasInvalidMessageKey to look up. The load balancer's cookie travels through the app context:
 * PreDispatchSuccessHook stores it there, and InitParams sends it back with later game-server
 * calls.
 */
#include "server/net/BaseLottoService.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/net/Uri.h"
#include "framework/data/SerializationHelper.h"
#include "framework/data/SerializationUtil.h"
#include "framework/net/RESTResponseData.h"
#include "framework/util/MD5Util.h"
#include "server/data/UserDataVO.h"
#include "server/net/GameServerProtocol.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"
#include "shell/context/ServiceRequestUtil.h"

namespace Vexlo::Lotto::Net {

using Data::ServerConstants;

float BaseLottoService::GLOBAL_TIMEOUT_SECONDS = 10.0f;

namespace {
// The time-out belongs to the process; only the engine reset (tests) puts the default back.
const Engine::RestoredOnReset s_Restored{BaseLottoService::GLOBAL_TIMEOUT_SECONDS};
}  // namespace

BaseLottoService::BaseLottoService(std::optional<std::string> gmt, std::optional<std::string> email)
    : m_GMT(std::move(gmt)), m_Email(std::move(email)) {
    SetRequestMethod(Tarsil::Net::RESTRequestMethod::GET);
    SetShouldUseCacheBusting(true);
    SetTimeoutSeconds(GLOBAL_TIMEOUT_SECONDS);
}

std::string BaseLottoService::ToString() const {
    return "Vexlo.Lotto.Net.BaseLottoService";
}

// Also false before any answer has failed, when the map does not exist yet.
bool BaseLottoService::HasInvalidMessageKey(const std::string& key) const {
    return m_InvalidMessageKeys && m_InvalidMessageKeys->count(key) > 0;
}

// Worked out anew at each use, against the environment current at that moment.
bool BaseLottoService::IsGameServerCall() const {
    return GameServerProtocol::IsGameServerURL(URL());
}

void BaseLottoService::PreSendHook() {
    RESTService::PreSendHook();
    InitParams();
    // Must follow InitParams, or the request id, player ids and verifier would not yet be there
    // when the URL is built.
    ConstructInternalURL();
}

std::optional<std::string> BaseLottoService::SentParam(const std::string& key) const {
    if (const std::string* v = m_Params.Find(key)) return Engine::Uri::UnescapeDataString(*v);
    return std::nullopt;
}

// A parameter that was not added leaves its place empty but keeps its colon: with no e-mail,
// player id "g1" and request id 7, the text is ":g1:7:" followed by the shared key.
std::string BaseLottoService::VerifierText(int64_t requestId) const {
    // The server can only check what it receives: the e-mail and player id of the request itself.
    return SentParam("email").value_or("") + ":" + SentParam("gmt").value_or("") + ":" +
           std::to_string(requestId) + ":" + ServerConstants::SHARED_KEY();
}

void BaseLottoService::InitParams() {
    if (!IsGameServerCall()) return;
    auto app = AppContent::Instance();
    const int64_t requestId = ServiceRequestUtil::GetNextId();
    AddParam("requestId", requestId);
    AddRequestHeader("serverVersion", ServerConstants::SERVER_VERSION);
    // Present only after an earlier answer has set the load balancer's cookie.
    if (app->SetCookieResponseHeader) AddRequestHeader("COOKIE", *app->SetCookieResponseHeader);
    const auto& user = app->UserData();
    if (user && !user->GMT().empty()) {
        AddParam("gmt", user->GMT());
        AddParam("uuid", user->GMT());
    }
    if (user && !user->EmailHash().empty()) AddParam("emh", user->EmailHash());
    // Stays last because VerifierText reads "gmt" and "email" back from the parameters: one added
    // after this line would be missing from the hash. The id passed in is the same one sent as
    // "requestId".
    if (GameServerProtocol::IsRequestEncryptionOn())
        AddParam("verifier", CalculateMD5Hash(VerifierText(requestId)));
}

std::string BaseLottoService::CalculateMD5Hash(const std::string& input) {
    std::vector<uint8_t> bytes;
    bytes.reserve(input.size());
    for (unsigned char c : input) {
        // Lead bytes turn into "?" and continuation bytes (10xxxxxx) are dropped. "é" is C3 A9 in
        // UTF-8: C3 gives "?", A9 gives nothing, so "aé" is hashed as "a?".
        if (c < 0x80)
            bytes.push_back(c);
        else if ((c & 0xC0) != 0x80)
            bytes.push_back('?');  // one "?" per UTF-8 character
    }
    return Tarsil::Util::MD5Util::MD5HashToHexString(bytes);
}

// The return value and IsValidResponse answer different questions: a "bad" answer with an error
// returns true but sets IsValidResponse to false. Callers must read the flag to learn whether the
// request succeeded.
bool BaseLottoService::DeserializeVO(const std::shared_ptr<Data::BaseServerDataVO>& vo,
                                     Tarsil::Net::RESTResponseData& data, bool forceDecrypt,
                                     bool requiresDecrypt) {
    m_DecryptedResponse = data.text().value_or("");
    try {
        if (requiresDecrypt && (forceDecrypt || GameServerProtocol::IsResponseEncryptionOn()))
            m_DecryptedResponse = GameServerProtocol::DecryptHexAnswer(m_DecryptedResponse);
        // Read in place when the answer's text has room past its end.
        vo->Serialization()->DeserializeFromDictionary(
            Tarsil::Data::SerializationUtil::DeserializeFromJSONString(m_DecryptedResponse));
    } catch (const std::exception& e) {
        // Turns the failure into a "bad" envelope with one error, so the code below keeps its
        // message under "JSON Parse Error" and returns true.
        PopulateJSONError(*vo, e);
    }

    if (vo->Status == ServerConstants::STATUS_OK) {
        IsValidResponse = true;
        return true;
    }
    // Starts an empty map, dropping names kept from an earlier failed answer.
    m_InvalidMessageKeys.emplace();
    // A status that is neither "ok" nor "bad", such as a missing one, has no error list and ends
    // here without a dump.
    if (!vo->Errors) return false;
    for (const auto& error : *vo->Errors) {
        // Null entries are passed over, and the loop returns at the first real one: of null, A and
        // B only A is kept.
        if (!error) continue;
        (*m_InvalidMessageKeys)[error->Name] = error->Message;
        IsValidResponse = false;
        return true;
    }
    // Left for an error list that is empty or holds nothing but null entries.
    DumpErrors(*vo->Errors);
    return false;
}

void BaseLottoService::PopulateJSONError(Data::BaseServerDataVO& vo, const std::exception& exception) {
    Engine::Log::Error(std::string("JSON PARSE ERROR. Exception is: ") + exception.what());
    vo.Status = ServerConstants::STATUS_BAD;
    auto error = Make<Data::ServerErrorVO>();
    error->Name = "JSON Parse Error";
    error->Message = std::string("JSON threw an error while parsing.\nException: ") + exception.what();
    vo.Errors = std::vector<std::shared_ptr<Data::ServerErrorVO>>{error};
}

// A null entry keeps its index in the dump, with blank name and message.
void BaseLottoService::DumpErrors(const std::vector<std::shared_ptr<Data::ServerErrorVO>>& errors) {
    std::string dump = "\nERRORS:\n";
    for (size_t i = 0; i < errors.size(); ++i) {
        const auto& e = errors[i];
        dump += std::to_string(i) + ":\nName: " + (e ? e->Name : "") + "\nMessage: " + (e ? e->Message : "") +
                "\n";
    }
    // Reached only when no error is usable, so no named error (such as "serverOnlineStatus") is
    // judged here; maintenance is told by the configuration's flag.
    m_DebugLog += dump;
}

void BaseLottoService::PreDispatchSuccessHook(Tarsil::Net::RESTResponseData& data) {
    RESTService::PreDispatchSuccessHook(data);
    if (!IsGameServerCall()) return;
    for (const auto& [name, value] : data.responseHeaders()) {
        // Header names are case-insensitive, so a lower-case copy is compared; the cookie's name
        // is matched as written, and other cookies are ignored.
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower == "set-cookie" && value.find("AWSELB") != std::string::npos)
            AppContent::Instance()->SetCookieResponseHeader = GameServerProtocol::CookiePair(value);
    }
}

void BaseLottoService::PreDispatchFailureHook(Tarsil::Net::RESTResponseData& data) {
    RESTService::PreDispatchFailureHook(data);
    GameServerProtocol::HandleFailure(*this, data);
}

}  // namespace Vexlo::Lotto::Net
