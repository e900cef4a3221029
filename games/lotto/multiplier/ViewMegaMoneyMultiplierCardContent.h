/*
 * Holds the widgets and step state of the multiplier card, while the controller owns the outgoing
 * events and the lifetime of the screen. The controller calls Init after the prefab has loaded,
 * then hooks three of the buttons and works the splash and the intro cover directly through the
 * public fields. Picks travel back by a pull: when SubmitNumbers runs, the controller reads them
 * from the number manager exposed here. Widget pointers may be null, so the controller tests them
 * before dereferencing, and code added here needs the same care.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "games/lotto/LottoCardSubmitGameEventArgs.h"
#include "games/lotto/multiplier/MegaMoneyMultiplierCardInitData.h"
#include "path/load/ViewPathGameContent.h"

namespace Engine {
// Forward declarations are enough for these types because shared_ptr and weak_ptr members may name
// an incomplete type. A unique_ptr with the default deleter would need the full definition
// wherever this class is destroyed.
class Animator;
class ParticleSystem;
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class CanvasGroup;
class GridLayoutGroup;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Cards {

class LottoCardNumberButton;
class LottoCardNumberManager;
class MegaMoneyMultiplierBall;
class MegaMoneyMultiplierCell;
class PickedNumberElement;
class ViewMegaMoneyMultiplierCardController;

// The multiplier card's layout and choreography: the pick step's panel and its rise into the
// loading-multiplier state, and the reveal step's machine, ball, top-bar cells and results panel.
class ViewMegaMoneyMultiplierCardContent : public Path::ViewPathGameContent {
public:
    // This id differs from the one the controller tags its own sequence with, so the kill by id in
    // the controller's DisposeSelf does not reach tweens carrying this one.
    static constexpr char TWEEN_ID[] = "ViewMegaMoneyMultiplierCardContent";
    static constexpr char PHASE_1_ID[] = "multiplierCard";
    static constexpr char PHASE_2_ID[] = "multiplierReveal";
    static constexpr char PHASE_ERROR[] = "The Mega Money Multiplier Phase flags are wrong";
    // The clones of the pick panel's buttons and of the picked-number cells.
    static constexpr char NUMBER_BUTTON_ASSET[] = "MegaMoneyNumberButton_TProc.prefab";
    static constexpr char PICKED_NUMBER_CELL_ASSET[] = "MegaMoneyPickedNumberCell_TProc.prefab";
    static constexpr float INTRO_DELAY = 1.0f;
    static constexpr float REVEAL_SECONDS = 5.5f;

    using IsComplete = std::function<void()>;

    static void DescribeFields(Engine::FieldTable<ViewMegaMoneyMultiplierCardContent>& fields);

    // The fields from here down to m_CompleteBtn are public, and the controller uses Splash,
    // IntroContainer, m_OfficialRules, m_SweepstakesFacts and m_CloseBtn by name. Renaming or
    // retyping one of those five breaks its code as well.
    std::shared_ptr<Engine::UI::RectTransform> m_Visuals;
    std::shared_ptr<Engine::UI::CanvasGroup> IntroContainer;
    std::shared_ptr<Engine::UI::RawImage> Splash;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_OfficialRules, m_SweepstakesFacts, m_CloseBtn;
    std::shared_ptr<Engine::UI::GridLayoutGroup> m_NumberContainer;
    std::shared_ptr<LottoCardNumberButton> m_NumberButton;
    std::shared_ptr<PickedNumberElement> m_PickedNumberCell;
    std::shared_ptr<Engine::SceneObject> m_SelectedPicksContainer;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_ClearBtn, m_QuickPickBtn, m_ContinueBtn;
    std::shared_ptr<Engine::UI::RectTransform> m_LargeLogo;
    std::shared_ptr<Engine::UI::RectTransform> m_LoadingMultiplierModal;
    std::shared_ptr<Engine::UI::Label> m_LoadingMultiplierHeader;
    std::shared_ptr<Engine::UI::Label> m_Step1Header, m_Step1Description;
    std::shared_ptr<Engine::UI::RectTransform> m_Step2Topbar;
    std::shared_ptr<Engine::UI::Label> m_Step2Header, m_Step2Description, m_Step2UpNextDescription;
    std::shared_ptr<Engine::UI::RectTransform> m_BackgroundMask, m_SmallLogo, m_Arrow;
    std::shared_ptr<Engine::Animator> m_ArrowBulbsAnimator;
    std::shared_ptr<Engine::UI::RectTransform> m_ButtonAndTable;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_PlayBtn;
    std::vector<std::shared_ptr<MegaMoneyMultiplierCell>> m_MultiplierCells;
    std::shared_ptr<Engine::UI::RectTransform> m_MultiplierMachine;
    std::shared_ptr<Engine::Animator> m_MultiplierMachineAnimator;
    std::shared_ptr<MegaMoneyMultiplierBall> m_SelectedMultiplierBall;
    std::vector<std::shared_ptr<Engine::ParticleSystem>> m_MultiplierBallParticles;
    std::shared_ptr<Engine::UI::RectTransform> m_ResultsModal, m_ResultsHeader, m_ResultsDescription;
    std::shared_ptr<Engine::UI::Label> m_RewardHeader, m_RewardDescription;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_CompleteBtn;

    // Sets the step up by the init data's type.
    void Init(const std::shared_ptr<MegaMoneyMultiplierCardInitData>& initData,
              const std::shared_ptr<ViewMegaMoneyMultiplierCardController>& controller);

    // The result can be a null pointer, and SubmitNumbers then sends an empty list of picks. It is
    // a reference to the member itself, so copy the shared_ptr if the manager has to outlive this
    // object.
    const std::shared_ptr<Cards::LottoCardNumberManager>& GetLottoCardNumberManager() const {
        return m_LottoCardNumberManager;
    }
    // Returns the live list and not a snapshot. Adding cells while a caller iterates over it can
    // invalidate that caller's iterators.
    const std::vector<std::shared_ptr<PickedNumberElement>>& PickedNumberList() const {
        return m_PickedNumberList;
    }
    // The step the layout was set up for: 1, 2, or 0 when the type named neither.
    int Phase() const { return m_Phase; }
    bool IsPlayListened() const { return m_IsPlayListened; }
    bool IsRevealed() const { return m_IsRevealed; }

    // Declared for symmetry with the controller; nothing raises it.
    Engine::Event<MegaMultiplierSubmitGameEventArgs> OnSubmit;

    // The pick step's intro that no flow runs: the large logo grows in, the timeline eased out-bounce.
    void PlayPhase1Intro();

protected:
    void DisposeSelf() override;

private:
    void SetCopy();
    void SetupPhase1();
    void SetupPhase2();
    // IsComplete is a callback type here, not a flag. Calling an empty std::function throws
    // std::bad_function_call, so test the argument before invoking it if a caller may pass none.
    void CreatePickedNumbers(const IsComplete& complete);
    void HandleStepTransition(Engine::Object* sender, const LottoCardSubmitGameEventArgs& args);
    void HandleIntroComplete();
    void HandlePlayBtnOnClick();
    void HandleCompleteBtnOnClick();
    void SetReward(int32_t multiplier);
    void ShowResults();
    std::string Copy(const std::string& key) const;

    std::shared_ptr<MegaMoneyMultiplierCardInitData> m_InitData;
    // Weak because the controller already holds this content through a shared_ptr; a strong
    // pointer back would form a cycle and keep both alive. Lock it at each use and handle a null
    // result, which means the controller is gone.
    std::weak_ptr<ViewMegaMoneyMultiplierCardController> m_Controller;
    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
    float m_FrameWidth = 0;
    float m_FrameHeight = 0;
    std::vector<std::shared_ptr<PickedNumberElement>> m_PickedNumberList;
    std::shared_ptr<Cards::LottoCardNumberManager> m_LottoCardNumberManager;
    int m_Phase = 0;
    // Starts at -1, which is not a valid position in a vector, so it must be checked before it is
    // used as an index: 0 already means the first element.
    int m_RewardIndex = -1;
    bool m_IsPlayListened = false;
    bool m_IsRevealed = false;
};

}  // namespace Vexlo::Lotto::Cards
