/*
 * Asks AppContent to put up the loader and completes when it calls back. The constructors settle
 * whether the show is default or custom, and only that choice, the skin and the completion
 * callback reach AppContent.
 */
#include "rewards/commands/ShowLoaderCommand.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "shell/context/AppContent.h"
#include "shell/screens/BaseLottoUGUIController.h"
#include "shell/screens/LoaderInitDataVO.h"

namespace Vexlo::Lotto::Command {

namespace {
constexpr char LOG_NAME[] = "ShowLoaderCommand";
}

ShowLoaderCommand::ShowLoaderCommand() {
    Engine::Log::Info(LOG_NAME);
}

// A message and a progress function alone do not make the show custom: m_ShowAction stays Default.
ShowLoaderCommand::ShowLoaderCommand(std::string message, std::function<float()> progressUpdateFunction)
    : m_Message(std::move(message)), m_ProgressUpdateFunction(std::move(progressUpdateFunction)) {
    Engine::Log::Info(LOG_NAME);
}

// The constructor it delegates to writes the log line, so one command still gives one line.
ShowLoaderCommand::ShowLoaderCommand(std::string message, std::nullptr_t)
    : ShowLoaderCommand(std::move(message), std::function<float()>()) {}

// The show is custom whatever initData holds; a null skin is passed on as it is.
ShowLoaderCommand::ShowLoaderCommand(std::string message, std::shared_ptr<UI::LoaderInitDataVO> initData,
                                     std::function<void()> onShowLoaderCallback,
                                     std::function<float()> progressUpdateFunction)
    : m_ShowAction(ShowAction::Custom),
      m_LoaderInitData(std::move(initData)),
      m_Message(std::move(message)),
      m_ProgressUpdateFunction(std::move(progressUpdateFunction)),
      m_OnShowLoaderCallback(std::move(onShowLoaderCallback)) {
    Engine::Log::Info(LOG_NAME);
}

ShowLoaderCommand::ShowLoaderCommand(std::string message, std::shared_ptr<UI::LoaderInitDataVO> initData)
    : m_ShowAction(ShowAction::Custom), m_LoaderInitData(std::move(initData)), m_Message(std::move(message)) {
    Engine::Log::Info(LOG_NAME);
}

std::shared_ptr<ShowLoaderCommand> ShowLoaderCommand::ForLoadOf(
    std::weak_ptr<const UI::BaseLottoUGUIController> screen) {
    // The screen is held weakly, so the progress function does not keep it alive. Once it is gone
    // the function gives 1, so a reader waiting for full progress is not left waiting.
    return Make<ShowLoaderCommand>(AppContent::LOADER_MESSAGE, [screen = std::move(screen)] {
        const auto shown = screen.lock();
        return shown ? shown->ReturnContentLoadProgress() : 1.0f;
    });
}

void ShowLoaderCommand::ExecuteActual() {
    auto shown = Engine::Bound(this, [this] { HandleLoaderShown(); });
    if (m_ShowAction == ShowAction::Custom)
        AppContent::Instance()->ShowViewLottoLoader(m_LoaderInitData, std::move(shown));
    else
        AppContent::Instance()->ShowViewLottoLoader(std::move(shown));
}

void ShowLoaderCommand::HandleLoaderShown() {
    // A callback that arrives when the command is no longer executing is dropped, so it neither
    // logs nor completes.
    if (State() != Tarsil::Command::CommandStateEnum::EXECUTING) return;
    Engine::Log::Info("ShowLoaderCommand COMPLETE");
    CompleteCommand();
}

void ShowLoaderCommand::DisposeSelf() {
    // The functions may have captured shared objects; clearing them releases those now, even if
    // someone still holds the command.
    m_ProgressUpdateFunction = nullptr;
    m_OnShowLoaderCallback = nullptr;
    m_LoaderInitData.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
