#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Common::SDK {
class AppsFlyerManager;
}

namespace Vexlo::Lotto::Command {

class LoadLocalAppsFlyerDataCommand;

// Starts the attribution service and waits for its conversion data (which may carry the sign-on
// payload and a promo key), then registers it for tracking, reads the saved attribution record and
// tracks the start to the marketing and attribution services. The wait is bounded: when the
// service has not answered in time the boot goes on as after a failed answer, and a late answer
// changes nothing here.
class InitAppsFlyerCommand : public Tarsil::Command::AbstractCommand {
public:
    // The setting that bounds the wait for the conversion data, in seconds.
    static constexpr char SETTING_CONVERSION_DATA_WAIT[] = "InitAppsFlyerCommand.ConversionDataWaitSeconds";
    static constexpr float DEFAULT_CONVERSION_DATA_WAIT_SECONDS = 15.0f;

    static float ConversionDataWaitSeconds();

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleConversionDataChecked();
    void HandleConversionDataWaitOver();
    void StopWaiting();
    void HandleLoadComplete();

    std::shared_ptr<::Vexlo::Common::SDK::AppsFlyerManager> m_AppsFlyerManager;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_WaitHandle;
    std::shared_ptr<LoadLocalAppsFlyerDataCommand> m_Load;
    bool m_IsWaiting = false;
};

}  // namespace Vexlo::Lotto::Command
