#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::UI {
class BaseLottoUGUIController;
class LoaderInitDataVO;
}  // namespace Vexlo::Lotto::UI

namespace Vexlo::Lotto::Command {

// Shows the app's one loader and completes once it is on screen; when a loader is up already it
// completes at once and that loader keeps its skin. The default show uses the loader's own skin;
// the custom show a game's skin, completing once the loader has faded in. The message, the
// progress source and the shown-callback are kept for the caller's reading only.
class ShowLoaderCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowLoaderCommand();
    ShowLoaderCommand(std::string message, std::function<float()> progressUpdateFunction);
    // No progress source: the default show (and no ambiguity with the custom show's null skin).
    ShowLoaderCommand(std::string message, std::nullptr_t);
    ShowLoaderCommand(std::string message, std::shared_ptr<UI::LoaderInitDataVO> initData,
                      std::function<void()> onShowLoaderCallback,
                      std::function<float()> progressUpdateFunction);
    ShowLoaderCommand(std::string message, std::shared_ptr<UI::LoaderInitDataVO> initData);
    // The loader in front of a screen's loading, with the app's loading message and the screen's
    // load progress (full once the screen is gone).
    static std::shared_ptr<ShowLoaderCommand> ForLoadOf(
        std::weak_ptr<const UI::BaseLottoUGUIController> screen);

    enum class ShowAction { Default, Custom };
    ShowAction Action() const { return m_ShowAction; }
    const std::shared_ptr<UI::LoaderInitDataVO>& LoaderInitData() const { return m_LoaderInitData; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleLoaderShown();

    ShowAction m_ShowAction = ShowAction::Default;
    std::shared_ptr<UI::LoaderInitDataVO> m_LoaderInitData;
    std::string m_Message;
    std::function<float()> m_ProgressUpdateFunction;
    std::function<void()> m_OnShowLoaderCallback;
};

}  // namespace Vexlo::Lotto::Command
