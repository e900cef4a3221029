#pragma once

#include <memory>
#include <string>

#include "assets/caching/DownloadFileRESTService.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::AssetManagement {

// Fetches a file's bytes over HTTP, outside the queue of game-server calls. Completes after
// success and after failure alike; WasDownloadedSuccessfully tells them apart.
class DownloadFileCommand : public Command::AbstractCommand {
public:
    explicit DownloadFileCommand(std::string url);

    Engine::Event<> OnProgress;

    // 0..1; 0 while there is no call.
    float Progress() const;
    // The body of a successful download, shared with the caller; none before.
    SharedBytes DownloadedBytes() const;
    bool WasDownloadedSuccessfully() const { return m_WasDownloadedSuccessfully; }
    // Empty after success; the failing call's diagnostic text after a failure.
    const std::string& ErrorReason() const { return m_ErrorReason; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSuccess();
    void HandleFailure();
    void Unhook();

    std::string m_URL;
    std::shared_ptr<DownloadFileRESTService> m_Service;
    SharedBytes m_DownloadedBytes;
    bool m_WasDownloadedSuccessfully = false;
    std::string m_ErrorReason;
};

}  // namespace Tarsil::AssetManagement
