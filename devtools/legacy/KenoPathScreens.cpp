/*
 * Keeps one replaceable function for each screen the keno path can open, and fills them by default
 * with functions that build the app's real screens. A Show or Make call finds its function in one
 * shared set, passes the init data on and hands back what it returns, in most cases a small
 * wrapper that hides the concrete screen behind an interface. The setters swap a function and
 * return the former one, so a caller can put it back later. An engine reset restores all the
 * defaults.
 */
#include "devtools/legacy/KenoPathScreens.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/content/ContentManager.h"
#include "games/instantwin/slots/ViewSlotMachineController.h"
#include "games/instantwin/slots/ViewSlotMachineInitData.h"
#include "games/keno/hud/TimeWasterHUDController.h"
#include "games/keno/minipath/ViewMiniPathChoicesController.h"
#include "games/keno/minipath/ViewMiniPathChoicesInitData.h"
#include "games/keno/path/KenoMiniPathSelectionVO.h"
#include "results/livedraw/LiveDrawingInitData.h"
#include "results/livedraw/ViewLiveDrawingController.h"
#include "results/livedraw/ViewPreLiveDrawingController.h"
#include "results/livedraw/ViewPreLiveDrawingInitData.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Manager {

namespace {

using Game::SlotMachine::ViewSlotMachineController;
using Game::SlotMachine::ViewSlotMachineInitData;

// Asked for at each use and not stored, so a default function works with the content manager that
// exists when a screen is opened. The result can be null, and the callers here test for that.
std::shared_ptr<Tarsil::Content::ContentManager> Content() {
    return AppContent::Instance()->ContentManager;
}

// The app's screens behind the manager's views of them. Each holds its screen; the events handed
// out are the screen's own.
class LiveDrawingScreen final : public KenoPathScreens::ILiveDrawingScreen {
public:
    LiveDrawingScreen(std::shared_ptr<UI::ViewLiveDrawingController> screen,
                      std::shared_ptr<Data::KenoLiveDrawVO> record)
        : m_Screen(std::move(screen)), m_Record(std::move(record)) {}
    // The reference points into the screen, which this wrapper co-owns. It stays valid while the
    // wrapper lives, so remove listeners before letting the last owner go.
    Engine::Event<>& OnPlayOutComplete() override { return m_Screen->OnPlayOutComplete; }
    std::shared_ptr<Data::KenoLiveDrawVO> DrawingVO() const override {
        // The screen sets its record while it loads; one that played out before that has the asked one.
        return m_Screen->DrawingVO() ? m_Screen->DrawingVO() : m_Record;
    }

private:
    std::shared_ptr<UI::ViewLiveDrawingController> m_Screen;
    std::shared_ptr<Data::KenoLiveDrawVO> m_Record;
};

class MiniPathChoicesScreen final : public KenoPathScreens::IMiniPathChoicesScreen {
public:
    explicit MiniPathChoicesScreen(std::shared_ptr<Keno::ViewMiniPathChoicesController> screen)
        : m_Screen(std::move(screen)) {}
    Engine::Event<>& OnPathChosen() override { return m_Screen->OnPathChosen; }
    Engine::Event<>& OnExitToMainMenu() override { return m_Screen->OnExitToMainMenu; }
    Engine::Event<>& OnExitPathToPreLiveDraw() override { return m_Screen->OnExitPathToPreLiveDraw; }
    Engine::Event<>& OnExitPathToLiveDraw() override { return m_Screen->OnExitPathToLiveDraw; }
    Engine::Event<>& OnPlayInComplete() override { return m_Screen->OnPlayInComplete; }
    int32_t ChosenMiniPathID() const override { return m_Screen->ChosenMiniPathID(); }

private:
    std::shared_ptr<Keno::ViewMiniPathChoicesController> m_Screen;
};

class SlotMachineScreen final : public KenoPathScreens::ISlotMachineScreen {
public:
    explicit SlotMachineScreen(std::shared_ptr<ViewSlotMachineController> screen)
        : m_Screen(std::move(screen)) {}
    // Hands out the same screen as its path game base, with shared ownership, so it can outlive
    // this wrapper.
    std::shared_ptr<Path::ViewPathGameController> PathGame() override { return m_Screen; }
    Engine::Event<>& OnExitCasualSlots() override { return m_Screen->OnExitCasualSlots; }
    // Making and showing are separate for the slot machine, which lets a caller hook up the events
    // first. Without a content manager nothing happens and the screen stays unshown.
    void Show() override {
        if (auto content = Content()) content->Show(m_Screen, false);
    }

private:
    std::shared_ptr<ViewSlotMachineController> m_Screen;
};

class TimeWasterHUD final : public KenoPathScreens::ITimeWasterHUD {
public:
    explicit TimeWasterHUD(std::shared_ptr<Keno::TimeWasterHUDController> hud) : m_HUD(std::move(hud)) {}
    Engine::Event<>& OnPlayClicked() override { return m_HUD->OnPlayClicked; }
    void StartPlayMode() override { m_HUD->StartPlayMode(); }
    void Close() override { m_HUD->Close(); }

private:
    std::shared_ptr<Keno::TimeWasterHUDController> m_HUD;
};

// The set of functions behind the public calls. An empty member is allowed here and is dealt with
// at the time of the call.
struct Slots {
    KenoPathScreens::PreLiveDrawingShower preLive;
    KenoPathScreens::LiveDrawingShower live;
    KenoPathScreens::MiniPathChoicesShower miniPath;
    KenoPathScreens::SlotMachineMaker slotMachine;
    KenoPathScreens::TimeWasterHUDShower timeWaster;

    static Slots Defaults();
};

Slots Slots::Defaults() {
    Slots slots;
    // Gives the caller no view of the screen to listen to. The link runs the other way: the screen
    // receives the keno controller through its init data.
    slots.preLive = [](const KenoPathScreens::PreLiveDrawingInit& init) {
        auto content = Content();
        if (!content) return;
        content->Show(Make<UI::ViewPreLiveDrawingController>(
                          std::make_shared<UI::ViewPreLiveDrawingInitData>(init.DrawVO, init.KenoController)),
                      false);
    };
    slots.live = [](const KenoPathScreens::LiveDrawingInit& init)
        -> std::shared_ptr<KenoPathScreens::ILiveDrawingScreen> {
        auto content = Content();
        if (!content) return nullptr;
        auto screen = Make<UI::ViewLiveDrawingController>(
            std::make_shared<UI::LiveDrawingInitData>(init.Drawing, init.DrawVO));
        // The screen is already shown when the caller receives the wrapper, so the caller's
        // listeners join after Show has returned. The other defaults pass false as the second
        // argument.
        content->Show(screen, true);
        // The requested record goes along as the fallback for DrawingVO, for the time in which the
        // screen has none of its own.
        return std::make_shared<LiveDrawingScreen>(screen, init.DrawVO);
    };
    slots.miniPath = [](const KenoPathScreens::MiniPathChoicesInit& init)
        -> std::shared_ptr<KenoPathScreens::IMiniPathChoicesScreen> {
        auto content = Content();
        if (!content) return nullptr;
        // Each opening gets a new selection object, so a choice made on an earlier screen does not
        // carry over.
        auto screen =
            Make<Keno::ViewMiniPathChoicesController>(std::make_shared<Keno::ViewMiniPathChoicesInitData>(
                init.Element, init.TutorialController, Make<Keno::KenoMiniPathSelectionVO>(), init.CardColor,
                init.CardNumber));
        content->Show(screen, false);
        return std::make_shared<MiniPathChoicesScreen>(screen);
    };
    // Needs no content manager, since it only builds the screen. This default therefore returns a
    // wrapper even at a time when Show could not display it.
    slots.slotMachine = [](const KenoPathScreens::SlotMachineInit& init)
        -> std::shared_ptr<KenoPathScreens::ISlotMachineScreen> {
        return std::make_shared<SlotMachineScreen>(
            Make<ViewSlotMachineController>(std::make_shared<ViewSlotMachineInitData>(
                init.GameID, init.ItemID, init.ThemeCacheGroup, init.SlotMachine, init.NumberOfSpins,
                init.IsFromPathController)));
    };
    slots.timeWaster = []() -> std::shared_ptr<KenoPathScreens::ITimeWasterHUD> {
        auto content = Content();
        if (!content) return nullptr;
        auto hud = Make<Keno::TimeWasterHUDController>();
        content->Show(hud, false);
        return std::make_shared<TimeWasterHUD>(hud);
    };
    return slots;
}

Slots& Registered() {
    // Built at the first call, so code that runs during static initialization in another source
    // file can already use a setter. The reference lets callers change the one shared set.
    static Slots slots = Slots::Defaults();
    return slots;
}

// Overwrites the whole set, so replacements do not survive a reset. A former function saved before
// the reset and put back afterwards would take the place of the fresh default.
const Engine::OnEngineReset s_Reset{[] { Registered() = Slots::Defaults(); }};

// The slots start filled; one emptied by a caller is a wiring fault.
void NoScreen(const std::string& what) {
    Engine::Log::Error("[KenoPathScreens] - no screen in the slot of " + what);
}

// Swaps and returns the old value. If a slot holds A, replacing it with B returns A, and passing
// that A in again restores the slot and returns B. An empty function is accepted and leaves the
// slot empty.
template <typename T>
T Replace(T& slot, T value) {
    // The old value must be moved out first, as the assignment below would destroy it.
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
    // The return ends the method, so the error is logged for an empty slot only. The function runs
    // from the slot itself and not from a copy, so it must not replace its own slot while running.
    if (auto& shower = Registered().preLive) return shower(init);
    NoScreen("the pre-live drawing");
}
std::shared_ptr<KenoPathScreens::ILiveDrawingScreen> KenoPathScreens::ShowLiveDrawing(
    const LiveDrawingInit& init) {
    // Null can reach the caller in two ways: from an empty slot, with an error in the log, or from
    // the default function when there is no content manager, without one.
    if (auto& shower = Registered().live) return shower(init);
    NoScreen("the live drawing");
    return nullptr;
}
std::shared_ptr<KenoPathScreens::IMiniPathChoicesScreen> KenoPathScreens::ShowMiniPathChoices(
    const MiniPathChoicesInit& init) {
    if (auto& shower = Registered().miniPath) return shower(init);
    NoScreen("the mini-path choices");
    return nullptr;
}
std::shared_ptr<KenoPathScreens::ISlotMachineScreen> KenoPathScreens::MakeSlotMachine(
    const SlotMachineInit& init) {
    if (auto& maker = Registered().slotMachine) return maker(init);
    NoScreen("the slot machine");
    return nullptr;
}
std::shared_ptr<KenoPathScreens::ITimeWasterHUD> KenoPathScreens::ShowTimeWasterHUD() {
    // Takes no init data, so whatever the bar needs has to come from the function in the slot. The
    // result may be null here too.
    if (auto& shower = Registered().timeWaster) return shower();
    NoScreen("the time-waster bar");
    return nullptr;
}

}  // namespace Vexlo::Lotto::Manager
