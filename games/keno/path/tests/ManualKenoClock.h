/*
 * Stands in for the keno clock with answers that depend on public fields instead of real time. A
 * test sets the fields and raises the two draw events itself; the code under test reads the clock
 * through the controller interface. Calls that would change the path or its progress are only
 * counted or stored, for the test to inspect afterwards.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/command/ExecuteActionCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/TAbstractDisposable.h"
#include "games/keno/card/NullKenoTutorialController.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/clock/KenoPathStateVO.h"
#include "games/keno/records/ProgressBarVO.h"

namespace Vexlo::Keno::Testing {

// A keno clock that a test sets by hand: whether there is time for a node, the cards played,
// and when the draw warning and the draw come.
class ManualKenoClock : public Tarsil::Core::TAbstractDisposable, public IKenoController {
public:
    Engine::Event<>& OnDrawWarning() override { return m_OnDrawWarning; }
    Engine::Event<>& OnDraw() override { return m_OnDraw; }
    int32_t CardIndex() const override { return cardIndex; }
    Tarsil::System::DateTime NextDrawTime() const override { return {}; }
    Tarsil::System::DateTime NextDrawShutdownTime() const override { return {}; }
    bool IsCashTimeActive() const override { return false; }
    Engine::Color CardColor() const override { return {}; }
    // Returns the clock's own list by reference, so callers can change it; UpdateProgress does not
    // touch it.
    std::vector<std::shared_ptr<Lotto::Data::ProgressBarElementVO>>& Progress() override {
        return m_Progress;
    }
    bool HadCheatingError() const override { return hadCheatingError; }
    void Init() override {}
    float GetSecondsUntilNextDrawShutdown() const override { return hasTime ? 100.0f : 0.0f; }
    // Keeps the draw 60 seconds behind the shutdown in both states: 160 against 100 with time
    // left, 60 against 0 without.
    float GetSecondsUntilNextDraw() const override { return hasTime ? 160.0f : 60.0f; }
    bool HasTimeForNextNode() const override { return hasTime; }
    Engine::Color GetKenoColorForCard(int32_t) const override { return {}; }
    // Each call makes a new null state, so callers cannot rely on getting the same object twice.
    std::shared_ptr<KenoPathStateVO> GetCurrentPathState() const override {
        return Make<NullKenoPathStateVO>();
    }
    void UpdateProgress(const std::shared_ptr<Lotto::Data::ProgressBarVO>& progress) override {
        progressUpdates.push_back(progress);
    }
    std::shared_ptr<Tarsil::Command::ICommand> CheckPath() override {
        // Counts requests for the command, not executions; the command returned does nothing when
        // run.
        ++checks;
        return Make<Tarsil::Command::ExecuteActionCommand>([] {});
    }
    std::shared_ptr<ITutorialController> GetTutorialController() const override {
        return Make<NullKenoTutorialController>();
    }

    void RaiseDrawWarning() { Dispatch(m_OnDrawWarning, this); }
    void RaiseDraw() { Dispatch(m_OnDraw, this); }
    // Adds both events together: one handler on each gives 2, and after disposal the sum is 0.
    size_t Listeners() const { return m_OnDrawWarning.Count() + m_OnDraw.Count(); }

    bool hasTime = true;
    int32_t cardIndex = 0;
    bool hadCheatingError = false;
    int checks = 0;
    std::vector<std::shared_ptr<Lotto::Data::ProgressBarVO>> progressUpdates;

protected:
    void DisposeSelf() override {
        // Drops the handlers and stored progress before the base class finishes disposal.
        m_OnDrawWarning.Clear();
        m_OnDraw.Clear();
        progressUpdates.clear();
        TAbstractDisposable::DisposeSelf();
    }

private:
    Engine::Event<> m_OnDrawWarning;
    Engine::Event<> m_OnDraw;
    std::vector<std::shared_ptr<Lotto::Data::ProgressBarElementVO>> m_Progress;
};

}  // namespace Vexlo::Keno::Testing
