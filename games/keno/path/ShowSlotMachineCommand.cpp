/*
 * Builds a slot machine screen from a fetched result, loads its art and shows it. Two listeners on
 * the screen's controller decide when the command ends, while the show sequence merely brings the
 * screen up. Unhook removes both listeners together, and completion as well as disposal go through
 * it.
 */
#include "games/keno/path/ShowSlotMachineCommand.h"

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "assets/services/ShowViewCommand.h"
#include "engine/core/Log.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/instantwin/slots/ViewSlotMachineController.h"
#include "games/instantwin/slots/ViewSlotMachineInitData.h"
#include "games/keno/path/GetSlotMachineServiceCommand.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Lotto::Game::SlotMachine::ViewSlotMachineController;
using Lotto::Game::SlotMachine::ViewSlotMachineInitData;

ShowSlotMachineCommand::ShowSlotMachineCommand(std::shared_ptr<KenoPathNodeVO> node,
                                               std::shared_ptr<GetSlotMachineResultVO> result,
                                               SlotMachineMode)
    : m_PathNodeData(std::move(node)), m_GetGetSlotMachineResult(std::move(result)) {}

void ShowSlotMachineCommand::ExecuteActual() {
    const auto machine = m_GetGetSlotMachineResult ? m_GetGetSlotMachineResult->SlotMachineVO : nullptr;
    if (!machine) {
        Engine::Log::Warning("ShowSlotMachineCommand: the server gave no slot machine; nothing to show");
        return CompleteCommand();
    }
    auto init = std::make_shared<ViewSlotMachineInitData>(
        machine->Id, machine->Id, THEME_CACHE_GROUP, machine, -1, true, m_PathNodeData,
        m_GetGetSlotMachineResult->RulesURL, m_GetGetSlotMachineResult->FactsURL);
    m_SlotsController = Make<ViewSlotMachineController>(init);
    // Close-ready and controller-disposed both end the command. Whichever comes first removes both
    // listeners, so a screen that reports ready and is then disposed completes the command once.
    // They are hooked before the screen is shown, so neither event can slip by during loading.
    m_CloseReadyToken = m_SlotsController->OnCloseReady.Add(this, [this] {
        Unhook();
        CompleteCommand();
    });
    m_DisposedToken = m_SlotsController->OnControllerDisposed.Add(this, [this] {
        Unhook();
        CompleteCommand();
    });
    Dispatch(OnSlotsCreated, this);
    // A listener of OnSlotsCreated may dispose this command, which resets m_SlotsController; going
    // on would build a show step around a null screen.
    if (IsDisposed()) return;
    m_ShowSequence = Make<Tarsil::Command::SequentialCommand>();
    // The textures are queued ahead of the view, under the cache group the init data also names,
    // and empty paths are skipped. With a background but no logo, the sequence is one texture load
    // and then the view. Without a texture manager it is the view alone.
    if (const auto& textures = Lotto::AppContent::Instance()->TextureManager())
        for (const auto& url : {machine->BackgroundPath, machine->LogoPath})
            if (!url.empty()) m_ShowSequence->AppendCommand(textures->LoadTexture(url, THEME_CACHE_GROUP));
    m_ShowSequence->AppendCommand(
        Make<Lotto::ShowViewCommand>(m_SlotsController, Lotto::CallComplete::OnLoad));
    // Its end is not waited for: the machine's close-ready is.
    m_ShowSequence->Execute();
}

// Needs m_SlotsController, so DisposeSelf calls it before letting the controller go.
void ShowSlotMachineCommand::Unhook() {
    if (m_SlotsController) {
        m_SlotsController->OnCloseReady.Remove(m_CloseReadyToken);
        m_SlotsController->OnControllerDisposed.Remove(m_DisposedToken);
    }
    m_CloseReadyToken = 0;
    m_DisposedToken = 0;
}

// The listeners go first: disposing the sequence could otherwise bring about a controller event
// and complete a command that is already ending.
void ShowSlotMachineCommand::DisposeSelf() {
    Unhook();
    OnSlotsCreated.Clear();
    // Nothing resets m_ShowSequence when it finishes, so it may already be disposed by now.
    if (auto sequence = std::move(m_ShowSequence))
        if (!sequence->IsDisposed()) sequence->Dispose();
    m_SlotsController.reset();
    m_PathNodeData.reset();
    m_GetGetSlotMachineResult.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
