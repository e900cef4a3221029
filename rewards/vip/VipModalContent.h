#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "rewards/vip/VIPConstants.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::Tweening {
class Sequence;
class Tween;
}  // namespace Engine::Tweening
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::UI {

// The VIP modal's layout: the server's headline and body, the badge of the tier inside a ring that
// shows the progress within it, and the move from the previous tier and progress to the new ones
// (gold for a level up, orange-red for a level down). A registration message shows a button in
// place of the badge. The panel drops in from above and leaves upwards.
class VipModalContent : public BaseLottoUGUIContent {
public:
    using BadgeType = Common::VIP::Data::VIPConstants::BadgeType;
    using MessageType = Common::VIP::Data::VIPConstants::MessageType;

    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float RING_FILL_SECONDS = 2.0f;
    static constexpr float RING_FILL_DELAY = 0.5f;
    static constexpr float RING_FADE_SECONDS = 0.4f;
    static constexpr float BADGE_SCALE_SECONDS = 0.3f;
    static constexpr float BADGE_SCALE_UP = 1.1f;
    static constexpr float BADGE_SCALE_OVERSHOOT = 1.21f;
    static constexpr float HALF_FLIP_SECONDS = 0.3f;
    static constexpr float HALF_FLIP_DELAY = 0.02f;
    static constexpr float LEVEL_DOWN_DROP = 30.0f;
    static constexpr float LEVEL_DOWN_RISE_SECONDS = 0.8f;
    static constexpr float RING_PULSE_SECONDS = 0.15f;
    static constexpr float RING_PULSE_DELAY = 0.05f;
    static constexpr float SHINE_STEP_SECONDS = 0.066f;
    static constexpr float ICON_SHINE_DELAY = 0.1f;

    static void DescribeFields(Engine::FieldTable<VipModalContent>& fields);

    // Raised when the modal closes by its close button or by the auto-close timer.
    Engine::Event<> OnClosingVIP;

    std::shared_ptr<Engine::UI::RectTransform> m_visuals;
    std::shared_ptr<Engine::UI::Label> m_mainText;
    std::shared_ptr<Engine::UI::Label> m_subText;
    std::shared_ptr<Engine::UI::Label> m_registerButtonText;
    std::shared_ptr<Engine::UI::Label> m_playerNameText;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_helpButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_closeButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_registerButton;
    std::shared_ptr<Engine::UI::Image> m_backgroundLevelUp;
    std::shared_ptr<Engine::UI::Image> m_backgroundLevelDown;
    std::shared_ptr<Engine::UI::Image> m_helpButtonImage;
    std::shared_ptr<Engine::UI::Image> m_closeButtonImage;
    std::shared_ptr<Engine::UI::Image> m_badgeRing;
    std::shared_ptr<Engine::UI::Image> m_badgeRingBg;
    std::shared_ptr<Engine::UI::Image> m_badgeImageRegular;
    std::shared_ptr<Engine::UI::Image> m_badgeRingShine;
    std::shared_ptr<Engine::UI::Image> m_badgeIconShine;
    std::shared_ptr<Engine::UI::RectTransform> m_badgeIconRegular;
    std::shared_ptr<Engine::UI::RectTransform> m_badgeIconVIP;
    std::shared_ptr<Engine::UI::RectTransform> m_badgeIconVIPElite;

    // The panel that play-in and play-out move, and how far.
    std::shared_ptr<Engine::UI::RectTransform> ContentVisuals;
    float ScreenHeight = 0;

    void InitContent();

    void SetVisualsLocalScale(Engine::Vector3 scale);
    void SetMainText(const std::string& text);
    void SetSubText(const std::string& text);
    void SetRegisterText(const std::string& text);
    float AutoCloseDelay() const { return m_autoCloseDelay; }
    void SetAutoCloseDelay(float seconds) { m_autoCloseDelay = seconds; }
    void SetMsgType(MessageType type) { m_style = type; }
    MessageType MsgType() const { return m_style; }
    void SetRegisterButtonVisible(bool visible);
    bool RegisterButtonVisible() const { return m_isRegistration; }

    // Shows the previous tier and progress, then animates to the new ones (progress in percent).
    void SetVIPLevel(BadgeType newBadge, int32_t newProgress, BadgeType prevBadge, int32_t prevProgress);
    // The badge animation; none when the modal shows its state without one.
    const std::shared_ptr<Engine::Tweening::Sequence>& BadgeSequence() const { return m_badgeSequence; }
    // The badge of a tier; none outside 0..3.
    std::shared_ptr<Engine::UI::RectTransform> BadgeIcon(int32_t tier) const;

    void StartAutoCloseTimer();
    bool IsAutoClosePending() const { return m_DelayedAutoClose != 0; }
    // Closes the modal (its group plays it out and disposes it) and raises OnClosingVIP.
    void Close();
    void AddListeners();
    void RemoveListeners();

    virtual void PlayIn(std::function<void()> onComplete);
    virtual void PlayOut(std::function<void()> onComplete);

    // The colour of the player's rewards level, or the non-player grey when it does not parse.
    Engine::Color SetBaseBadgeTintByRewardsData() const;
    // The colour of a rewards level name, or the non-player grey for a name not in the table.
    static Engine::Color SetBaseBadgeTintByLevelName(const std::string& levelName);
    // The first letters of the first two space-separated words of the trimmed name, upper case;
    // "?" for no name or a blank one.
    static std::string ObtainUserInitials(const std::optional<std::string>& fullName);

    void OnCreate() override;

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    void HandleHelp();
    void HandleClose();
    void HandleRegister();

    void SetBadgeTexture(int32_t tier);
    void SetBadgeRing(float fillAmount, bool setOpaque);
    void SetColorTheme();
    void ShowBadges(bool visible);
    std::shared_ptr<Engine::Tweening::Sequence> BuildBadgeLevelUpTween(int32_t start, int32_t end);
    std::shared_ptr<Engine::Tweening::Sequence> BuildBadgeLevelDownTween(int32_t start, int32_t end);
    std::shared_ptr<Engine::Tweening::Sequence> BuildShineTween(
        const std::shared_ptr<Engine::UI::Image>& image);
    std::shared_ptr<Engine::Tweening::Tween> BuildBadgeRingFillTween(float start, float end, float duration,
                                                                     float delay);
    std::shared_ptr<Engine::Tweening::Tween> BuildBadgeFadeTween(
        const std::shared_ptr<Engine::UI::Image>& image, bool fadeIn);
    static void SetVisible(const std::shared_ptr<Engine::Component>& part, bool visible);

    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
    std::function<void()> m_OnComplete;
    std::shared_ptr<Engine::Tweening::Sequence> m_badgeSequence;
    std::array<std::shared_ptr<Engine::UI::RectTransform>, 4> m_badgeIcons;
    MessageType m_style = MessageType::None;
    float m_autoCloseDelay = -1;
    bool m_isRegistration = false;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_DelayedAutoClose = 0;
    float m_RestingY = 0;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
