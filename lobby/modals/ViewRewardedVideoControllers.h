#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "path/engine/IPathScreen.h"
#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::UI {

class RewardedVideoPromptInitData;
class RewardedVideoResultInitData;
class ViewRewardedVideoPromptContent;
class ViewRewardedVideoResultContent;

// The offer of tokens for watching a video ad. The player's answer runs the caller's yes or no
// handler before the prompt plays out; the first answer unhooks all three buttons, so nothing
// pressed during the play-out runs the other handler as well.
class ViewRewardedVideoPromptController : public AbstractModalController, public Path::IPathScreen {
public:
    static constexpr char GROUP[] = "UGUI ERROR";
    static constexpr char LIBRARY[] = "LibraryRewardedVideoPrompt";
    static constexpr char LAYOUT[] = "ViewRewardedVideo_TProc";
    static constexpr char LAYOUT_PORTRAIT[] = "ViewRewardededVideoPromptPortrait_TProc";

    explicit ViewRewardedVideoPromptController(const std::shared_ptr<RewardedVideoPromptInitData>& initData);

    const std::shared_ptr<ViewRewardedVideoPromptContent>& Content() const { return m_Content; }
    Engine::Event<>& OnPlayOutComplete() override { return AbstractContentController::OnPlayOutComplete; }
    // Shows the prompt in its group, not forced.
    void Show() override;
    void InitAfterPrefabLoadComplete() override;

protected:
    void PlayInComplete() override;
    void DisposeSelf() override;

private:
    void RemoveListeners();
    void HandleYes();
    void HandleNo();

    std::shared_ptr<ViewRewardedVideoPromptContent> m_Content;
    std::function<void()> m_YesHandler;
    std::function<void()> m_NoHandler;
    uint64_t m_Tokens = 0;
};

// Thanks the player for a watched video and shows the tokens it earned.
class ViewRewardedVideoResultController : public AbstractModalController, public Path::IPathScreen {
public:
    static constexpr char GROUP[] = "UGUI ERROR";
    static constexpr char LIBRARY[] = "LibraryRewardedVideoPrompt";
    static constexpr char LAYOUT[] = "ViewRewardedVideoResult_TProc";
    static constexpr char LAYOUT_PORTRAIT[] = "ViewRewardedVideoResultPortrait_TProc";

    explicit ViewRewardedVideoResultController(const std::shared_ptr<RewardedVideoResultInitData>& initData);

    const std::shared_ptr<ViewRewardedVideoResultContent>& Content() const { return m_Content; }
    Engine::Event<>& OnPlayOutComplete() override { return AbstractContentController::OnPlayOutComplete; }
    // Shows the result in its group, not forced.
    void Show() override;
    void InitAfterPrefabLoadComplete() override;

protected:
    void PlayInComplete() override;
    void DisposeSelf() override;

private:
    void RemoveListeners();
    void HandleClose();

    std::shared_ptr<ViewRewardedVideoResultContent> m_Content;
    uint64_t m_Tokens = 0;
};

}  // namespace Vexlo::Lotto::UI
