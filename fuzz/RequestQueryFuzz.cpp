// Reads the input as the local game server reads a request: its query string split into pairs and
// decoded, a URL-encoded body's fields, and the request's verifier checked against a shared key.
// The first byte's low bit says whether the rest is a query string or a form body.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ProtocolCodec.h"
#include "devserver/ReceivedRequest.h"
#include "engine/core/Log.h"
#include "engine/net/Uri.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetEchoLevel(static_cast<Engine::LogLevel>(3));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Vexlo::DevServer::ReceivedRequest;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    ReceivedRequest request;
    request.method = "POST";
    request.path = "/api/2.0/lotto/load-tile";
    if (data[0] & 1) {
        request.queryString = text;
        request.query = ReceivedRequest::ParseQuery(text);
    } else {
        request.body = text;
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    }
    std::map<std::string, std::string> decoded;
    for (const auto& [k, v] : request.query)
        decoded.emplace(Engine::Uri::UnescapeDataString(k), Engine::Uri::UnescapeDataString(v));
    for (const auto& [k, v] : request.FormFields())
        decoded.emplace(k, v);
    (void)request.QueryKeys();
    (void)Vexlo::DevServer::ProtocolCodec::CheckVerifier(decoded, "fuzz-Key-4Tq8");
    return 0;
}
