/*
 * Declares the keno panel's animator and the set of layout parts it works on. The parts sit in a
 * plain struct that describes its own fields, and the manager inherits from it so its methods can
 * use the parts by name. The constructor only copies the struct; Init must follow to record poses
 * and choose between cash and token layers before an intro, outro or swipe is requested.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

class MainMenuKenoCard;

// The keno panel's parts, as the old main menu's layout names them.
struct KenoGameTransitionParts {
    static void DescribeFields(Engine::FieldTable<KenoGameTransitionParts>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Logo;
    std::shared_ptr<Engine::UI::RectTransform> BackContainer;
    std::shared_ptr<Engine::UI::RectTransform> TopEffectsContainer;
    std::shared_ptr<Engine::UI::RectTransform> BadgeContainer;
    std::shared_ptr<Engine::UI::RectTransform> TimerContainer;
    std::shared_ptr<Engine::UI::RectTransform> WelcomeContainer;
    std::shared_ptr<Engine::UI::RectTransform> PlayBtn;
    std::shared_ptr<Engine::UI::RectTransform> LottoGameBtn;
    std::shared_ptr<Engine::UI::RectTransform> Popup;
    std::shared_ptr<Engine::UI::RectTransform> LiveDrawMessage;
    std::shared_ptr<Engine::UI::RectTransform> BottomBar;
    // List order sets the animation order: the first card enters first and leaves last.
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> CardLayers;
    // Scaled in and out in both modes, unlike the token and cash layers, of which one set is
    // hidden.
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> TopTokens;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> TokenLayers;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> CashLayers;
    std::shared_ptr<Engine::UI::Image> BG;
    std::shared_ptr<MainMenuKenoCard> PrimaryKenoCard;
};

// The old main menu's keno panel: a stack of keno cards that rises into place, its intro and outro,
// and its swipes when the menu switches panels.
class ViewMainMenuKenoGameTransitionManager : public BaseTransitionManager, public KenoGameTransitionParts {
public:
    // Distance in anchored units that the card and active layers drop below their rest position
    // when away.
    static constexpr float TRANSITION_HEIGHT = 1000.0f;
    static constexpr float SWIPE_OUT_DISTANCE = 2000.0f;
    // A duration in seconds, not a rate: a larger value makes the swipe slower.
    static constexpr float SWIPE_SPEED = 0.75f;
    static constexpr float LOGO_RAISE = 200.0f;

    // Copying the struct copies shared pointers, so the manager shares ownership of the same scene
    // objects.
    explicit ViewMainMenuKenoGameTransitionManager(const KenoGameTransitionParts& parts)
        : KenoGameTransitionParts(parts) {}

    void Init(bool isInitialScreen, bool isCash);
    std::shared_ptr<Engine::Tweening::Sequence> StartIntro();
    std::shared_ptr<Engine::Tweening::Sequence> StartOutro();
    std::shared_ptr<Engine::Tweening::Sequence> SwipeOut();
    std::shared_ptr<Engine::Tweening::Sequence> SwipeIn();

    // The cash layers when cash time is on, else the token layers.
    const std::vector<std::shared_ptr<Engine::UI::RectTransform>>& ActiveLayers() const {
        return m_IsCash ? CashLayers : TokenLayers;
    }

protected:
    void DisposeSelf() override;

private:
    // In these pairs Start is the rest pose from the layout and End is the pose while away, so an
    // intro runs from End to Start.
    Engine::Vector2 m_LogoStartPos, m_LogoEndPos;
    Engine::Vector2 m_BadgeStartPos, m_BadgeEndPos;
    Engine::Vector2 m_MessageStartPos, m_MessageEndPos;
    Engine::Vector2 m_TimerStartPos, m_TimerEndPos;
    std::vector<Engine::Vector2> m_CardLayerStartPos, m_CardLayerEndPos;
    std::vector<Engine::Vector3> m_CardLayerStartRot, m_CardLayerEndRot;
    // Indexed in step with ActiveLayers(), not with both sets.
    std::vector<Engine::Vector2> m_LayerStartPos, m_LayerEndPos;
    Engine::Vector3 m_BadgeScale;
    Engine::Vector3 m_MessageScale;
    bool m_IsCash = false;
    float m_BottomBarEndPosY = 0;
};

}  // namespace Vexlo::Lotto::UI
