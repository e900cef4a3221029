/*
 * Appends opened URLs, repeats included, to a process-wide list that Opened() exposes by
 * reference.
 */
#include "platform/device/ExternalURL.h"

#include "engine/core/EngineReset.h"

namespace Platform {

namespace {
std::vector<std::string>& OpenedURLs() {
    static std::vector<std::string> urls;
    return urls;
}
const Engine::OnEngineReset s_Reset{[] { OpenedURLs().clear(); }};
}  // namespace

void ExternalURL::Open(const std::string& url) {
    OpenedURLs().push_back(url);
}

const std::vector<std::string>& ExternalURL::Opened() {
    return OpenedURLs();
}

}  // namespace Platform
