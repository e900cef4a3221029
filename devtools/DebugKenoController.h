#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"
#include "games/keno/clock/IKenoController.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Keno {
class KenoPathStateVO;
}

namespace Vexlo::Lotto {

class DebugKenoControllerInitData : public Tarsil::Data::TAbstractDataVO {
public:
    // Carried from the configuration; the debug clock does not read it.
    double TimeForActivitiesThreshold = 0;
    // The draw, in the device's local time.
    Tarsil::System::DateTime NextDraw;
    Tarsil::System::DateTime NextDrawWarning() const { return NextDraw.AddMinutes(-1); }
};

// A keno clock for running the keno path without the server's schedule: its draw is the init
// record's, its warning a minute before, each raised once; the path check completes at once and
// there is never time for another node.
class DebugKenoController : public Tarsil::Core::TAbstractDisposable, public Keno::IKenoController {
public:
    explicit DebugKenoController(std::shared_ptr<DebugKenoControllerInitData> initData);

    Engine::Event<>& OnDrawWarning() override { return m_OnDrawWarning; }
    Engine::Event<>& OnDraw() override { return m_OnDraw; }
    // Raised on every tick.
    Engine::Event<> OnKenoClockUpdate;

    int32_t CardIndex() const override { return m_CardIndex; }
    void SetCardIndex(int32_t value) { m_CardIndex = value; }
    Tarsil::System::DateTime NextDrawTime() const override;
    Tarsil::System::DateTime NextDrawShutdownTime() const override;
    bool IsCashTimeActive() const override;
    Engine::Color CardColor() const override { return m_CardColor; }
    void SetCardColor(Engine::Color value) { m_CardColor = value; }
    std::vector<std::shared_ptr<Data::ProgressBarElementVO>>& Progress() override { return m_ProgressList; }
    bool HadCheatingError() const override { return m_HadCheatingError; }
    void SetHadCheatingError(bool value) { m_HadCheatingError = value; }
    bool CheatModeAutoPlayPath = false;
    bool IsLiveDraw() const { return true; }

    void Init() override;
    float GetSecondsUntilNextDrawShutdown() const override;
    float GetSecondsUntilNextDraw() const override;
    bool HasTimeForNextNode() const override { return false; }
    Engine::Color GetKenoColorForCard(int32_t cardIndex) const override;
    std::shared_ptr<Keno::KenoPathStateVO> GetCurrentPathState() const override;
    void UpdateProgress(const std::shared_ptr<Data::ProgressBarVO>&) override {}
    std::shared_ptr<Tarsil::Command::ICommand> CheckPath() override;
    std::shared_ptr<Keno::ITutorialController> GetTutorialController() const override;

    // :20 for minutes 0 to 20, :40 for 21 to 40, the next hour's :00 for 41 to 59.
    static Tarsil::System::DateTime RoundToTwentiethMinute(Tarsil::System::DateTime time);

protected:
    // Stops the tick and disposes its handle, as the live clock does.
    void DisposeSelf() override;

private:
    void StartKenoClockUpdate();
    void StopKenoClockUpdate();
    void UpdateKenoDrawTimeLeft();

    std::shared_ptr<Keno::KenoPathStateVO> m_KenoPathState;
    std::shared_ptr<DebugKenoControllerInitData> m_InitData;
    std::shared_ptr<Data::ProgressBarVO> m_Progress;
    std::vector<std::shared_ptr<Data::ProgressBarElementVO>> m_ProgressList;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_UpdateDrawTimeLeft = 0;
    bool m_DispatchedDraw = false;
    bool m_DispatchedDrawWarning = false;
    Engine::Event<> m_OnDrawWarning;
    Engine::Event<> m_OnDraw;
    int32_t m_CardIndex = 0;
    Engine::Color m_CardColor{0, 0, 0, 0};
    bool m_HadCheatingError = false;
};

}  // namespace Vexlo::Lotto
