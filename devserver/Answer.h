#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Vexlo::DevServer {

// One answer of the server to one request, with how it is delivered: at once, after a delay,
// held until the test releases it (a stall), trickled in chunks, or cut off after the headers.
struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;

    double delaySeconds = 0;            // wall-clock wait before answering
    bool stall = false;                 // hold the answer until Server::ReleaseStalled (or Stop)
    bool closeConnection = false;       // send the status line and headers, then drop the connection
    size_t trickleChunkBytes = 0;       // send the body in chunks of this many bytes...
    double trickleIntervalSeconds = 0;  // ...this far apart; 0: one chunk per Server::ReleaseTrickle

    static Answer Json(std::string body, int status = 200);
    static Answer Text(std::string body, std::string contentType = "text/plain", int status = 200);
    static Answer Bytes(const std::vector<unsigned char>& data, std::string contentType);
    static Answer Status(int status, std::string body = "");

    Answer& WithHeader(std::string key, std::string value);
    Answer& Delay(double seconds);
    Answer& Stall();
    Answer& CloseConnection();
    Answer& Trickle(size_t chunkBytes, double intervalSeconds = 0);
};

}  // namespace Vexlo::DevServer
