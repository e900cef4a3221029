#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace Vexlo::Lotto::Game {
class SlotMachineVO;
}
namespace Vexlo::Keno {
class IKenoController;
class ITutorialController;
}  // namespace Vexlo::Keno
namespace Vexlo::Lotto::Data {
class KenoLiveDrawVO;
class LoadKenoDrawingSRVO;
class PathElementDataVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::Path {
class ViewPathGameController;
}

namespace Vexlo::Lotto::Manager {

// The screens of the legacy keno path that their own subsystems build: the pre-live and live
// drawings, the mini-path choices, the slot machine and the time-waster bar. Each slot gets the
// screen's init data, makes the screen, shows it as the step asks and hands back what the manager
// listens to. Every slot starts with the app's own screen; a slot a caller empties logs an error
// naming the screen and the step goes no further.
class KenoPathScreens {
public:
    struct PreLiveDrawingInit {
        std::shared_ptr<Data::KenoLiveDrawVO> DrawVO;
        std::shared_ptr<Keno::IKenoController> KenoController;  // none from this manager
    };
    struct LiveDrawingInit {
        std::shared_ptr<Data::LoadKenoDrawingSRVO> Drawing;
        std::shared_ptr<Data::KenoLiveDrawVO> DrawVO;
    };
    struct MiniPathChoicesInit {
        std::shared_ptr<Data::PathElementDataVO> Element;
        std::shared_ptr<Keno::ITutorialController> TutorialController;
        Engine::Color CardColor;
        int32_t CardNumber = 0;  // the keno clock's card index + 1
    };
    struct SlotMachineInit {
        int32_t GameID = 0;
        int32_t ItemID = 0;
        std::string ThemeCacheGroup;
        std::shared_ptr<::Vexlo::Lotto::Game::SlotMachineVO> SlotMachine;
        int32_t NumberOfSpins = 0;
        bool IsFromPathController = false;
    };

    // A live drawing on show (group "UGUI VIEW", shown forced).
    class ILiveDrawingScreen {
    public:
        virtual ~ILiveDrawingScreen() = default;
        virtual Engine::Event<>& OnPlayOutComplete() = 0;
        virtual std::shared_ptr<Data::KenoLiveDrawVO> DrawingVO() const = 0;
    };
    // The mini-path choice screen on show (group "UGUI VIEW", not forced).
    class IMiniPathChoicesScreen {
    public:
        virtual ~IMiniPathChoicesScreen() = default;
        virtual Engine::Event<>& OnPathChosen() = 0;
        virtual Engine::Event<>& OnExitToMainMenu() = 0;
        virtual Engine::Event<>& OnExitPathToPreLiveDraw() = 0;
        virtual Engine::Event<>& OnExitPathToLiveDraw() = 0;
        virtual Engine::Event<>& OnPlayInComplete() = 0;
        virtual int32_t ChosenMiniPathID() const = 0;
    };
    // A slot machine, made but not shown: the step hooks it first and then calls Show.
    class ISlotMachineScreen {
    public:
        virtual ~ISlotMachineScreen() = default;
        virtual std::shared_ptr<Path::ViewPathGameController> PathGame() = 0;
        virtual Engine::Event<>& OnExitCasualSlots() = 0;
        virtual void Show() = 0;
    };
    // The time-waster bar on show (group "UGUI KENO TIME WASTER HUD", not forced).
    class ITimeWasterHUD {
    public:
        virtual ~ITimeWasterHUD() = default;
        virtual Engine::Event<>& OnPlayClicked() = 0;
        virtual void StartPlayMode() = 0;
        virtual void Close() = 0;
    };

    using PreLiveDrawingShower = std::function<void(const PreLiveDrawingInit&)>;
    using LiveDrawingShower = std::function<std::shared_ptr<ILiveDrawingScreen>(const LiveDrawingInit&)>;
    using MiniPathChoicesShower =
        std::function<std::shared_ptr<IMiniPathChoicesScreen>(const MiniPathChoicesInit&)>;
    using SlotMachineMaker = std::function<std::shared_ptr<ISlotMachineScreen>(const SlotMachineInit&)>;
    using TimeWasterHUDShower = std::function<std::shared_ptr<ITimeWasterHUD>()>;

    // Each setter returns the slot's previous content; the engine reset puts the app's screens back.
    static PreLiveDrawingShower SetPreLiveDrawing(PreLiveDrawingShower shower);
    static LiveDrawingShower SetLiveDrawing(LiveDrawingShower shower);
    static MiniPathChoicesShower SetMiniPathChoices(MiniPathChoicesShower shower);
    static SlotMachineMaker SetSlotMachine(SlotMachineMaker maker);
    static TimeWasterHUDShower SetTimeWasterHUD(TimeWasterHUDShower shower);

    static void ShowPreLiveDrawing(const PreLiveDrawingInit& init);
    static std::shared_ptr<ILiveDrawingScreen> ShowLiveDrawing(const LiveDrawingInit& init);
    static std::shared_ptr<IMiniPathChoicesScreen> ShowMiniPathChoices(const MiniPathChoicesInit& init);
    static std::shared_ptr<ISlotMachineScreen> MakeSlotMachine(const SlotMachineInit& init);
    static std::shared_ptr<ITimeWasterHUD> ShowTimeWasterHUD();
};

}  // namespace Vexlo::Lotto::Manager
