#include "devtools/legacy/KenoPathScreens.h"

#include "engine/core/EngineReset.h"
#include "framework/core/RunMonitor.h"

namespace Vexlo::Lotto::Manager {

namespace {

struct Slots {
    KenoPathScreens::PreLiveDrawingShower preLive;
    KenoPathScreens::LiveDrawingShower live;
    KenoPathScreens::MiniPathChoicesShower miniPath;
    KenoPathScreens::SlotMachineMaker slotMachine;
    KenoPathScreens::TimeWasterHUDShower timeWaster;
};

Slots& Registered() {
    static Slots slots;
    return slots;
}

const Engine::OnEngineReset s_Reset{[] { Registered() = Slots{}; }};

void NotBuilt(const std::string& what) {
    Tarsil::Core::RunMonitor::ReportNotBuilt(what + " is not part of the app yet");
}

template <typename T>
T Replace(T& slot, T value) {
    T previous = std::move(slot);
    slot = std::move(value);
    return previous;
}

}  // namespace

KenoPathScreens::PreLiveDrawingShower KenoPathScreens::SetPreLiveDrawing(PreLiveDrawingShower shower) {
    return Replace(Registered().preLive, std::move(shower));
}
KenoPathScreens::LiveDrawingShower KenoPathScreens::SetLiveDrawing(LiveDrawingShower shower) {
    return Replace(Registered().live, std::move(shower));
}
KenoPathScreens::MiniPathChoicesShower KenoPathScreens::SetMiniPathChoices(MiniPathChoicesShower shower) {
    return Replace(Registered().miniPath, std::move(shower));
}
KenoPathScreens::SlotMachineMaker KenoPathScreens::SetSlotMachine(SlotMachineMaker maker) {
    return Replace(Registered().slotMachine, std::move(maker));
}
KenoPathScreens::TimeWasterHUDShower KenoPathScreens::SetTimeWasterHUD(TimeWasterHUDShower shower) {
    return Replace(Registered().timeWaster, std::move(shower));
}

void KenoPathScreens::ShowPreLiveDrawing(const PreLiveDrawingInit& init) {
    if (auto& shower = Registered().preLive) return shower(init);
    NotBuilt("The pre-live drawing");
}
std::shared_ptr<KenoPathScreens::ILiveDrawingScreen> KenoPathScreens::ShowLiveDrawing(
    const LiveDrawingInit& init) {
    if (auto& shower = Registered().live) return shower(init);
    NotBuilt("The live drawing");
    return nullptr;
}
std::shared_ptr<KenoPathScreens::IMiniPathChoicesScreen> KenoPathScreens::ShowMiniPathChoices(
    const MiniPathChoicesInit& init) {
    if (auto& shower = Registered().miniPath) return shower(init);
    NotBuilt("The mini-path choices");
    return nullptr;
}
std::shared_ptr<KenoPathScreens::ISlotMachineScreen> KenoPathScreens::MakeSlotMachine(
    const SlotMachineInit& init) {
    if (auto& maker = Registered().slotMachine) return maker(init);
    NotBuilt("The slot machine");
    return nullptr;
}
std::shared_ptr<KenoPathScreens::ITimeWasterHUD> KenoPathScreens::ShowTimeWasterHUD() {
    if (auto& shower = Registered().timeWaster) return shower();
    NotBuilt("The time-waster bar");
    return nullptr;
}

}  // namespace Vexlo::Lotto::Manager
