#pragma once

#include <cstdint>
#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Net {
class InternetConnectionManager;
}

namespace Vexlo::Lotto::Command {

// Base of the boot commands that need the network: while the device reports no connection at the
// moment the command runs, it runs again 5 seconds later on the connection manager's update handle.
class OfflineRetryCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr float RETRY_SECONDS = 5.0f;

protected:
    // True when offline: the next run is scheduled and the caller does nothing else.
    bool RetryLaterWhenOffline();
    void DisposeSelf() override;

private:
    std::weak_ptr<Net::InternetConnectionManager> m_Monitor;
    uint32_t m_RetryCallID = 0;
};

}  // namespace Vexlo::Lotto::Command
