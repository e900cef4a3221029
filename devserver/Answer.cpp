/*
 * Builds the answers that handlers return: the static makers start from a default Answer and fill
 * in body, status and content type, while the other methods change the object in place and return
 * it, so that delivery settings can be chained. Nothing is sent or awaited here; the settings are
 * only stored.
 */
#include "devserver/Answer.h"

namespace Vexlo::DevServer {

Answer Answer::Json(std::string body, int status) {
    Answer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

Answer Answer::Text(std::string body, std::string contentType, int status) {
    Answer a;
    a.status = status;
    a.body = std::move(body);
    a.contentType = std::move(contentType);
    return a;
}

Answer Answer::Bytes(const std::vector<unsigned char>& data, std::string contentType) {
    Answer a;
    // Copied by range, not as a C string, so zero bytes stay in the body.
    a.body.assign(data.begin(), data.end());
    a.contentType = std::move(contentType);
    return a;
}

Answer Answer::Status(int status, std::string body) {
    return Text(std::move(body), "text/plain", status);
}

Answer& Answer::WithHeader(std::string key, std::string value) {
    headers.emplace_back(std::move(key), std::move(value));
    return *this;
}

Answer& Answer::Delay(double seconds) {
    delaySeconds = seconds;
    return *this;
}

Answer& Answer::Stall() {
    stall = true;
    return *this;
}

Answer& Answer::CloseConnection() {
    closeConnection = true;
    return *this;
}

Answer& Answer::Trickle(size_t chunkBytes, double intervalSeconds) {
    trickleChunkBytes = chunkBytes;
    trickleIntervalSeconds = intervalSeconds;
    return *this;
}

}  // namespace Vexlo::DevServer
