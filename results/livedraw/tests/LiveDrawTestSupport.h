/*
 * Supplies the live draw tests with fixed times, pay lists, parsed drawings and a keno clock that
 * moves only when a test sets it. SetPayLists writes into the shared AppContent, so it has to run
 * before a screen that works out winnings is opened. SteppedKenoClock stands in for the real keno
 * controller: a test sets its public fields, a screen or command reads them through the interface,
 * and RaiseDraw delivers the draw event.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/command/ExecuteActionCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/data/SerializationUtil.h"
#include "framework/system/DateTime.h"
#include "games/keno/card/NullKenoTutorialController.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/clock/KenoPathStateVO.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "games/keno/records/KenoModeGamePlayVO.h"
#include "games/keno/records/LoadKenoDrawingSRVO.h"
#include "server/data/AppDataVO.h"
#include "shell/context/AppContent.h"

namespace LiveDrawTesting {

using Tarsil::System::DateTime;

// 2020-06-15 19:19 UTC: 3:19 PM Eastern (daylight time).
inline DateTime At(int hour, int minute) {
    // The hour is UTC, while the screens show Eastern time, four hours earlier on this June date:
    // At(19, 20) appears as 3:20 PM.
    return DateTime(2020, 6, 15, hour, minute, 0, Tarsil::System::DateTimeKind::Utc);
}

// The configuration's keno pay lists of the local game server, unless a test gives its own.
inline void SetPayLists(const std::string& json =
                            R"({"cashTimePayouts":[{"cash":[0,0,0,0,0,0,5,50,500,5000,100000]},
                                                   {"tokens":[0,0,0,20,40,100,200,1000,2000,10000,20000]}],
                                "standardPayouts":[{"tokens":[0,0,0,10,20,50,100,500,1000,5000,10000]}]})") {
    auto app = Vexlo::Lotto::AppContent::Instance();
    // Existing application data is kept and only its keno mode is replaced, so a test may call
    // this again with other lists. A list is indexed by the number of matches, 0 to 10: with the
    // default, six matches give 5 cash, and 200 tokens on the cash-time list against 100 on the
    // standard one.
    if (!app->AppData) app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
    app->AppData->GamePlayKenoMode =
        Tarsil::Data::SerializationUtil::DeserializeFromJSONString<Vexlo::Lotto::Data::KenoModeGamePlayVO>(
            json);
}

inline std::shared_ptr<Vexlo::Lotto::Data::LoadKenoDrawingSRVO> Drawing(const std::string& json) {
    // Goes through the JSON deserializer, so the field names in a test's text have to be those of
    // the server's answer.
    return Tarsil::Data::SerializationUtil::DeserializeFromJSONString<
        Vexlo::Lotto::Data::LoadKenoDrawingSRVO>(json);
}

// A keno clock a test sets by hand: the seconds to the draw, the draw's time and kind, the cards played.
class SteppedKenoClock : public Tarsil::Core::TAbstractDisposable, public Vexlo::Keno::IKenoController {
public:
    Engine::Event<>& OnDrawWarning() override { return m_OnDrawWarning; }
    Engine::Event<>& OnDraw() override { return m_OnDraw; }
    int32_t CardIndex() const override { return cardIndex; }
    DateTime NextDrawTime() const override { return nextDraw; }
    DateTime NextDrawShutdownTime() const override { return nextDraw.AddMinutes(-1); }
    bool IsCashTimeActive() const override { return cash; }
    Engine::Color CardColor() const override { return {}; }
    std::vector<std::shared_ptr<Vexlo::Lotto::Data::ProgressBarElementVO>>& Progress() override {
        return m_Progress;
    }
    bool HadCheatingError() const override { return false; }
    void Init() override {}
    // Keeps the same one-minute lead as NextDrawShutdownTime, so 60 seconds to the draw means 0 to
    // the shutdown. The seconds and nextDraw are independent, though: changing one doesn't move
    // the other.
    float GetSecondsUntilNextDrawShutdown() const override { return seconds - 60; }
    float GetSecondsUntilNextDraw() const override { return seconds; }
    bool HasTimeForNextNode() const override { return false; }
    Engine::Color GetKenoColorForCard(int32_t) const override { return {}; }
    std::shared_ptr<Vexlo::Keno::KenoPathStateVO> GetCurrentPathState() const override {
        return Make<Vexlo::Keno::NullKenoPathStateVO>();
    }
    void UpdateProgress(const std::shared_ptr<Vexlo::Lotto::Data::ProgressBarVO>&) override {}
    std::shared_ptr<Tarsil::Command::ICommand> CheckPath() override {
        return Make<Tarsil::Command::ExecuteActionCommand>([] {});
    }
    std::shared_ptr<Vexlo::Keno::ITutorialController> GetTutorialController() const override {
        return Make<Vexlo::Keno::NullKenoTutorialController>();
    }
    // Leaves the seconds as they are; a test that wants the time to agree with the event sets them
    // to 0 first.
    void RaiseDraw() { Dispatch(m_OnDraw, this); }
    size_t DrawListeners() const { return m_OnDraw.Count(); }

    float seconds = 60;
    DateTime nextDraw = At(19, 20);
    bool cash = false;
    int32_t cardIndex = 0;

protected:
    void DisposeSelf() override {
        // Handlers go before the base class finishes the disposal, so DrawListeners reads 0
        // afterwards.
        m_OnDrawWarning.Clear();
        m_OnDraw.Clear();
        TAbstractDisposable::DisposeSelf();
    }

private:
    Engine::Event<> m_OnDrawWarning;
    Engine::Event<> m_OnDraw;
    std::vector<std::shared_ptr<Vexlo::Lotto::Data::ProgressBarElementVO>> m_Progress;
};

}  // namespace LiveDrawTesting
