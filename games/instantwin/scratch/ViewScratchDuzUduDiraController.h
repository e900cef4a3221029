#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Vector2.h"
#include "games/instantwin/scratch/ViewScratchCard7of15ContentNew.h"
#include "games/instantwin/scratch/ViewScratchCard7of15ControllerNew.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Vexlo::Lotto::Scratch {

// The set-for-life card's layout: the 7-of-15 card's, with a splash, a contest banner layer, the
// progress label and the logo's container.
class ViewScratchDuzUduDiraContent : public ViewScratchCard7of15ContentNew {
public:
    static void DescribeFields(Engine::FieldTable<ViewScratchDuzUduDiraContent>& fields);

    std::shared_ptr<Engine::UI::CanvasGroup> IntroContainer;
    std::shared_ptr<Engine::UI::RawImage> Splash;
    std::shared_ptr<Engine::SceneObject> ContestContainer;
    std::shared_ptr<Engine::UI::RawImage> ContestBannerImage;
    std::shared_ptr<Engine::UI::RectTransform> ContestBannerImageRect;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ContestBannerCloseBtn;
    std::shared_ptr<Engine::SceneObject> ContestBlocker;
    std::shared_ptr<Engine::UI::Label> ProgressIdentifier;
    std::shared_ptr<Engine::UI::RectTransform> LogoContainer;

    // The splash fades out over 1 s after 2 s.
    void HideSlpashScreen();
    std::shared_ptr<Engine::Tweening::Sequence> ShowContestBanner();
    std::shared_ptr<Engine::Tweening::Sequence> HideContestBanner();
    void UpdateGameProgressIdentifier(int32_t currentGame, int32_t totalGames);
};

// The set-for-life card: the 7-of-15 card's play with 7 and 20 cells, its own art, a splash, an
// optional contest banner, "Game x of y", and the instant-win game-over screen in place of the reward
// dialog. It reacts to no keno notice.
class ViewScratchDuzUduDiraController : public ViewScratchCard7of15ControllerNew {
public:
    static constexpr char LAYOUT[] = "ViewScratchCardsDuzUduDira_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryViewDuzUduDiraAssets";
    static constexpr float MAX_WIDTH_CONTEST_BANNER = 850.0f;
    static constexpr float MAX_HEIGHT_CONTEST_BANNER = 700.0f;

    explicit ViewScratchDuzUduDiraController(std::shared_ptr<ViewScratchCardInitData> data);

    // The banner's display size for a texture of w × h pixels.
    static Engine::Vector2 ContestBannerSize(float w, float h);

    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;
    bool GameOverShown() const { return m_GameOver; }
    std::shared_ptr<ViewScratchDuzUduDiraContent> DuzUduDiraContent() const;
    // The instant-win game-over screen, once.
    void ShowRewardModal() override;

protected:
    void InitAfterPrefabLoadComplete() override;
    void PlayIn() override;
    void PlayInComplete() override;
    std::shared_ptr<Data::GenericErrorDataVO> GetHelpDataVO() override;
    void ApplyTheme() override;

private:
    void ShowContestBanner();
    void HandleContestBannerCloseBtnOnClick();
    void HandleRewardComplete();
    void SwapNonUniformLogo(const std::optional<std::string>& url,
                            const std::shared_ptr<Engine::UI::RawImage>& image);

    std::shared_ptr<Data::ScratchCardConfigVO> m_DuzUduDiraConfigVO;
    bool m_GameOver = false;
    bool m_HasContest = false;
    Engine::ListenerToken m_BannerCloseToken = 0;
};

}  // namespace Vexlo::Lotto::Scratch
