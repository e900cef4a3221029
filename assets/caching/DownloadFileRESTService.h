#pragma once

#include "assets/caching/AbstractFileSystemInteractionCommand.h"
#include "framework/net/RESTService.h"

namespace Tarsil::AssetManagement {

// The HTTP call of a file download: a plain GET without cache busting and with its own time-out,
// keeping the body of the accepted response.
class DownloadFileRESTService : public Net::RESTService {
public:
    static float GLOBAL_TIMEOUT_SECONDS;

    explicit DownloadFileRESTService(const std::string& url);

    // The accepted response's body; none before a response and after disposal.
    SharedBytes DownloadedBytes() const { return m_DownloadedBytes; }

protected:
    bool ValidateResponseData(Net::RESTResponseData& data) override;
    void DisposeSelf() override;

private:
    SharedBytes m_DownloadedBytes;
};

}  // namespace Tarsil::AssetManagement
