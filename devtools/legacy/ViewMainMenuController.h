#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine {
class RenderTexture;
class Texture2D;
}  // namespace Engine
namespace Tarsil::Data {
class BindingEventArgs;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Tarsil::UGUI {
struct UGUIInteractionEventArgs;
}
namespace Vexlo::Lotto::Command {
class GetMainMenuImageCommand;
}
namespace Vexlo::Lotto::Data {
class MainMenuDataVO;
class UserDataVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::UI {

class ViewMainMenuContent;

// The old main menu: a lotto panel and a keno panel side by side, one shown at a time, switched by a
// horizontal swipe or the panels' game buttons. In the lotto view a fan of bonus scratch cards
// unlocks once the configured time has passed since the last scratch-card play. Nothing in the app
// opens it today; whoever does says which panel comes first.
class ViewMainMenuController : public BaseLottoUGUIController {
public:
    enum class ViewState : int { Lotto = 0, Keno = 1 };

    static constexpr char LAYOUT[] = "ViewMainMenu_TProc.prefab";
    static constexpr float DISTANCE_FROM_POINTER_1X = 20.0f;
    static constexpr float DISTANCE_FROM_POINTER_2X = 40.0f;
    static constexpr int CARDS_PARTICLE_TEXTURE_SIZE = 817;

    explicit ViewMainMenuController(std::shared_ptr<Data::MainMenuDataVO> data);

    // "mm:ss" of whole minutes and seconds, cut towards zero; false (nothing to show) when either
    // part is negative.
    static bool FormatMinutesAndSeconds(float seconds, std::string& text);
    // "hh:mm:ss" of whole hours, as the lobby counts them: a day and more shows as its hours.
    static std::string FormatHoursMinutesSeconds(int64_t seconds);

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<ViewMainMenuContent>& Content() const { return m_Content; }
    ViewState CurrentViewState() const { return m_CurrentViewState; }
    bool IsLottoGameView() const { return m_IsLottoGameView; }
    bool IsGameViewTransitionComplete() const { return m_IsGameViewTransitionComplete; }
    bool IsScratchCardsEnabled() const { return m_IsScratchCardsEnabled; }
    bool HasShownScratchCards() const { return m_HasShownScratchCards; }
    float DistanceFromPointer() const { return m_DistanceFromPointer; }
    const std::string& KenoBGColor(size_t index) const { return m_KenoBGColors[index]; }
    int KenoBGColorsIndex() const { return m_KenoBGColorsIndex; }
    const std::shared_ptr<Engine::RenderTexture>& CardsParticleRenderTexture() const {
        return m_CardsParticleRenderTexture;
    }
    const std::shared_ptr<Engine::RenderTexture>& KenoBackgroundRenderTexture() const {
        return m_KenoBackgroundRenderTexture;
    }
    // The lotto path is not reachable from here: nothing tells the menu it is available. The
    // dialog is carried for the day something does.
    void ShowLottoPathError();

protected:
    void DisposeSelf() override;
    void PreloadContentHook(const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
                            const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& library) override;
    void PlayIn() override;
    void PlayInComplete() override;
    void PlayOut() override;

private:
    using Args = Tarsil::UGUI::UGUIInteractionEventArgs;

    void HandleLottoPlayBtnOnClick();
    void HandleKenoPlayBtnOnClick();
    void HandleLottoGameBtnOnClick();
    void HandleKenoGameBtnOnClick();
    void HandleScratchCardsBtnOnClick();
    void HandleSwipeAreaOnPointerDown(Engine::Object* sender, const Args& args);
    void HandleSwipeAreaOnPointerUp(Engine::Object* sender, const Args& args);
    void HandleSwipeAreaOnDragging(Engine::Object* sender, const Args& args);
    void HandleBonusScratchCardUpdate();
    void HandleKenoCardOnUpdate();
    void HandleKenoLiveDrawStartingUpdate();
    void HandleUserChanged();
    void HandleUserPropertyChanged(Engine::Object* sender, const Tarsil::Data::BindingEventArgs& args);
    void HandleMainMenuImageComplete();

    void AddListeners();
    void RemoveListeners();
    void HookUser(const std::shared_ptr<Data::UserDataVO>& user);
    void UpdateWelcomeText();
    void UpdateMode();
    void SetUpBadge();
    void SetUpParticles();
    void StartKenoIntro();
    void StartLottoIntro();
    void SwitchGameModes();
    void FinishSwitch();
    void SetPanelLayers(bool lotto, bool keno);
    void TransitionBackgrounds(float kenoAlpha, float lottoAlpha, float duration,
                               bool shouldShowKenoParticles);
    void TransitionKenoBackground();
    void HideKenoBackgroundColor();
    void AddScratchCardUpdate();
    void RemoveScratchCardUpdate();
    void EnterLottoPath();
    void RefreshLottoPath() {}
    void CheckForDisclaimer() {}
    std::string Copy(const std::string& key) const;

    std::shared_ptr<ViewMainMenuContent> m_Content;
    bool m_IsLottoCardAvailable = false;
    bool m_IsLottoGameView = false;
    bool m_IsGameViewTransitionComplete = false;
    Engine::Vector2 m_StartDragPosition;
    bool m_CanSwipe = true;
    float m_DistanceFromPointer = DISTANCE_FROM_POINTER_2X;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<Data::MainMenuDataVO> m_DataVO;
    std::shared_ptr<Engine::RenderTexture> m_CardsParticleRenderTexture;
    std::shared_ptr<Engine::RenderTexture> m_KenoBackgroundRenderTexture;
    std::shared_ptr<Engine::Texture2D> m_MainMenuImage;
    bool m_IsScratchCardsEnabled = false;
    bool m_HasShownScratchCards = false;
    std::array<std::string, 5> m_KenoBGColors;
    int m_KenoBGColorsIndex = 0;
    ViewState m_CurrentViewState = ViewState::Lotto;
    std::shared_ptr<Command::GetMainMenuImageCommand> m_GetMainMenuImageCommand;

    std::shared_ptr<Data::UserDataVO> m_HookedUser;
    bool m_Listening = false;
    Engine::ListenerToken m_ScratchCardUpdateToken = 0;
    Engine::ListenerToken m_KenoCardUpdateToken = 0;
    Engine::ListenerToken m_KenoLiveDrawUpdateToken = 0;
};

}  // namespace Vexlo::Lotto::UI
