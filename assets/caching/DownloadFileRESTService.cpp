/*
 * Configures a GET call in the constructor and, when the response is validated, copies its body
 * into a shared read-only buffer. Whoever takes that buffer shares its ownership, so it survives
 * the disposal of the call.
 */
#include "assets/caching/DownloadFileRESTService.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"
#include "framework/net/RESTResponseData.h"

namespace Tarsil::AssetManagement {

float DownloadFileRESTService::GLOBAL_TIMEOUT_SECONDS = 10.0f;

namespace {
const Engine::RestoredOnReset s_Restored{DownloadFileRESTService::GLOBAL_TIMEOUT_SECONDS};
}  // namespace

DownloadFileRESTService::DownloadFileRESTService(const std::string& url) {
    SetURL(url);
    SetRequestMethod(Net::RESTRequestMethod::GET);
    SetShouldUseCacheBusting(false);
    // The static is read here, so changing it later affects only calls constructed after the
    // change.
    SetTimeoutSeconds(GLOBAL_TIMEOUT_SECONDS);
}

bool DownloadFileRESTService::ValidateResponseData(Net::RESTResponseData& data) {
    // The engine's response always has a body, empty or not; an empty one is accepted.
    m_DownloadedBytes = std::make_shared<const Engine::Bytes>(data.bytes());
    return true;
}

void DownloadFileRESTService::DisposeSelf() {
    // Drops only this call's reference; a command that already took the bytes keeps them.
    m_DownloadedBytes.reset();
    RESTService::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
