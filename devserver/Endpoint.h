#pragma once

#include <string>
#include <vector>

namespace Vexlo::DevServer {

// The envelope an endpoint answers in: "status" (1.0) or "errorCode" (2.0).
enum class Protocol { V1, V2 };

struct Endpoint {
    std::string path;  // below the base URL, without a leading "/"
    Protocol protocol;
    // The 2.0 answer is always encrypted (the configuration call), whatever the options say.
    bool alwaysEncrypted = false;
    // The plain answer is made by the server (the keno contest schedule and drawings), not read
    // from a file.
    bool live = false;
    // Another service's endpoint (the promo service): its answers are never encrypted.
    bool plain = false;
    // Another service's answer in a shape of its own (the sweepstakes-status service): no envelope,
    // and a case may hold any text (a failing service's HTML page).
    bool ownEnvelope = false;
};

// Every endpoint of the game server and of the slots service that the client calls.
const std::vector<Endpoint>& Endpoints();

}  // namespace Vexlo::DevServer
