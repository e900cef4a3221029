#include "app/SlotMachineRun.h"

#include <fmt/format.h>

#include "app/Console.h"
#include "app/Output.h"
#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "games/instantwin/slots/SlotMachineReel.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/instantwin/slots/ViewSlotMachineController.h"
#include "games/instantwin/slots/ViewSlotMachineInitData.h"
#include "games/keno/commands/PlayerGMT.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "path/data/GetSlotMachineSRVO.h"
#include "server/net/services/GetSlotMachineService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Run {

using Lotto::Game::SlotMachine::ViewSlotMachineController;
using Lotto::Game::SlotMachine::ViewSlotMachineInitData;

namespace {
const char* const SLOT_PATHS[] = {"/api/1.0/slots/get-machine",    "/api/1.0/slots/spin-machine",
                                  "/api/1.0/slots/finish-machine", "/api/1.0/slots/get-coins",
                                  "/api/1.0/slots/submit-machine", "/api/1.0/paytable-data"};
}  // namespace

void SlotMachineRun::AddCommands(Console& console, std::shared_ptr<SlotMachineRun> run) {
    console.AddCommand("slots",
                       "slots [CASE]        open the keno time-waster's slot machine (CASE: the local "
                       "server's slot fixture case)",
                       [run](const std::string& rest) { run->Open(rest); });
}

void SlotMachineRun::Open(const std::string& caseName) {
    if (!Lotto::AppContent::InstanceExists() || !Lotto::AppContent::Instance()->UserData()) {
        Say("slots: nobody is signed in yet");
        return;
    }
    if (auto open = m_Machine.lock(); (open && !open->IsDisposed()) || m_Service) {
        Say("slots: a slot machine is open already");
        return;
    }
    if (!caseName.empty() && !m_SetCase) {
        Say("slots: fixture cases need the run's own local server (no --server)");
        return;
    }
    // A case picks the answers of the slot calls that have it; the others, and every call without a
    // case, keep what the run chose (--case).
    if (!caseName.empty()) {
        bool any = false;
        for (const char* path : SLOT_PATHS)
            any = m_SetCase(path, caseName) || any;
        if (!any) {
            Say("slots: no slot call has a fixture case \"" + Printable(caseName) + "\"");
            return;
        }
    }
    Say("slots" + (caseName.empty() ? std::string() : " " + Printable(caseName)));
    auto service = Make<Lotto::Net::GetSlotMachineService>(Keno::Command::PlayerGMT());
    m_Service = service;
    service->Call(Engine::Bound(this, [this](Engine::Object*,
                                             const Tarsil::Net::RESTServiceEventArgs&) { HandleMachine(); }),
                  Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                      m_Service.reset();
                      Say("slots: the machine did not load");
                  }));
}

void SlotMachineRun::HandleMachine() {
    auto service =
        std::dynamic_pointer_cast<Lotto::Net::GetSlotMachineService>(std::exchange(m_Service, nullptr));
    const auto response = service ? service->ResponseVO : nullptr;
    const auto machine = response ? response->SlotMachineVO : nullptr;
    if (service) service->Dispose();
    if (!machine) {
        Say("slots: the server sent no machine");
        return;
    }
    auto app = Lotto::AppContent::Instance();
    auto record = Make<Keno::KenoPathNodeVO>("TimeWaster");
    auto init = std::make_shared<ViewSlotMachineInitData>(machine->Id, machine->Id, THEME_GROUP, machine, -1,
                                                          true, record, std::nullopt, std::nullopt);
    auto screen = Make<ViewSlotMachineController>(init);
    m_Machine = screen;
    std::weak_ptr<ViewSlotMachineController> weak = screen;
    screen->OnCloseReady.Add(this, [weak] {
        auto open = weak.lock();
        if (!open || open->IsDisposed()) return;
        open->OnCloseReady.Clear();
        Say("slots: the machine is ready to close");
        open->Close();
    });
    // The machine's art first, as the time-waster loads it.
    auto art = Make<Tarsil::Command::SequentialCommand>();
    if (const auto& textures = app->TextureManager())
        for (const auto& url : {machine->BackgroundPath, machine->LogoPath})
            if (!url.empty()) art->AppendCommand(textures->LoadTexture(url, THEME_GROUP));
    // Held until its group has it.
    m_Opening = screen;
    art->OnComplete().Add(this, [this] {
        auto open = std::exchange(m_Opening, nullptr);
        if (!open || open->IsDisposed()) return;
        if (const auto& manager = Lotto::AppContent::Instance()->ContentManager) manager->Show(open, false);
    });
    art->Execute();
}

std::string SlotMachineRun::DescribeReel(const ViewSlotMachineController& machine, int index) {
    const auto& reels = machine.Reels();
    if (index < 0 || static_cast<size_t>(index) >= reels.size()) return {};
    std::string text = fmt::format("reel {}:", index);
    const auto& reel = reels[static_cast<size_t>(index)];
    for (int row = 0; row < static_cast<int>(reel->LinePositions().size()); ++row) {
        const auto image = reel->SymbolOnRow(row);
        text += " " +
                (image && image->sceneObject() ? Printable(image->sceneObject()->name()) : std::string("?"));
    }
    return text;
}

void SlotMachineRun::AfterFrame() {
    if (!Lotto::AppContent::InstanceExists()) return;
    const auto& manager = Lotto::AppContent::Instance()->ContentManager;
    auto group = manager ? manager->GetContentGroup(ViewSlotMachineController::CONTENT_GROUP) : nullptr;
    auto machine =
        group ? std::dynamic_pointer_cast<ViewSlotMachineController>(group->ActiveController()) : nullptr;
    // Once it has played in and takes spins.
    if (!machine || machine == m_Watched.lock() || !machine->Content() || machine->Reels().empty() ||
        machine->IsInTransition() || !machine->ListensToControls())
        return;
    m_Watched = machine;
    const auto& vo = machine->Machine();
    Say(fmt::format("slot machine: {}, {}, {} reels, {} pay lines (rows bottom first as each reel stops)",
                    Printable(vo->Name), vo->IsTournament ? "tournament" : "casual", machine->Reels().size(),
                    vo->PayLineDefinitions.size()));
    for (int i = 0; i < static_cast<int>(machine->Reels().size()); ++i)
        Say("  " + DescribeReel(*machine, i));
    std::weak_ptr<ViewSlotMachineController> weak = machine;
    machine->OnReelStopped.Add(this, [weak](Engine::Object*, const int32_t& index) {
        if (auto open = weak.lock()) Say("stopped " + DescribeReel(*open, index));
    });
}

}  // namespace Vexlo::Run
