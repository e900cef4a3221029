#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Data {
class ProgressBarVO;
class ProgressBarElementVO;
}  // namespace Vexlo::Lotto::Data
namespace Tarsil::Command {
class ICommand;
}

namespace Vexlo::Keno {

class ITutorialController;
class KenoPathStateVO;

// The app-wide keno clock as every keno part sees it. Implementations are disposable objects too
// (the app context disposes its clock); the interface leaves Dispose to them, as ICommand does.
class IKenoController {
public:
    // The contest's shutdown, then its draw; each raised once per contest.
    virtual Engine::Event<>& OnDrawWarning() = 0;
    virtual Engine::Event<>& OnDraw() = 0;

    // Cards completed in the current contest, 0 to 5.
    virtual int32_t CardIndex() const = 0;
    virtual Tarsil::System::DateTime NextDrawTime() const = 0;
    virtual Tarsil::System::DateTime NextDrawShutdownTime() const = 0;
    virtual bool IsCashTimeActive() const = 0;
    virtual Engine::Color CardColor() const = 0;
    // The progress bar's items (the live list).
    virtual std::vector<std::shared_ptr<Lotto::Data::ProgressBarElementVO>>& Progress() = 0;
    virtual bool HadCheatingError() const = 0;

    virtual void Init() = 0;
    // Seconds from the server's current time; negative once passed.
    virtual float GetSecondsUntilNextDrawShutdown() const = 0;
    virtual float GetSecondsUntilNextDraw() const = 0;
    virtual bool HasTimeForNextNode() const = 0;
    virtual Engine::Color GetKenoColorForCard(int32_t cardIndex) const = 0;
    virtual std::shared_ptr<KenoPathStateVO> GetCurrentPathState() const = 0;
    virtual void UpdateProgress(const std::shared_ptr<Lotto::Data::ProgressBarVO>& progress) = 0;
    // Starts a check unless one is in flight; the returned command (not executed) completes with it.
    virtual std::shared_ptr<Tarsil::Command::ICommand> CheckPath() = 0;
    // The coaching the keno path's cards get.
    virtual std::shared_ptr<ITutorialController> GetTutorialController() const = 0;

    virtual ~IKenoController() = default;
};

}  // namespace Vexlo::Keno
