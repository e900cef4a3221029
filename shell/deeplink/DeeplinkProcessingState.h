#pragma once

#include <optional>
#include <string>

namespace Vexlo::Lotto {

// The outcome of one post-login run's launch activity. The first success is final: a later failure
// changes nothing, while a success after a failure replaces the failure's image.
class DeeplinkProcessingState {
public:
    bool DidSucceed() const { return m_DidSucceed; }
    const std::optional<std::string>& ErrorImagePath() const { return m_ErrorImagePath; }

    void SetSucceeded(const std::optional<std::string>& errorImagePath) {
        m_DidSucceed = true;
        m_ErrorImagePath = errorImagePath;
    }
    void SetFailed(const std::optional<std::string>& errorImagePath) {
        if (m_DidSucceed) return;
        m_ErrorImagePath = errorImagePath;
    }

private:
    bool m_DidSucceed = false;
    std::optional<std::string> m_ErrorImagePath;
};

}  // namespace Vexlo::Lotto
