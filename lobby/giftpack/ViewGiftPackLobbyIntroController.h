#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::Tweening {
class Sequence;
}

namespace Vexlo::Lotto::GiftPack {

class ViewGiftPackLobbyIntroContent;

// The once-a-day intro before the gift-pack lobby: the gift box shakes and opens, money spills, three
// messages pop one after the other and a gift card unwraps itself, then the screen fades and clears
// itself. It takes no input.
class ViewGiftPackLobbyIntroController : public UI::BaseLottoUGUIController {
public:
    static constexpr char GROUP[] = "UGUI VIEW";
    static constexpr char PREFAB_ID[] = "ViewGiftPackLobbyIntro_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryGiftPackAssets";
    static constexpr char TWEEN_ID[] = "ViewGiftPackLobbyIntroController";

    static constexpr float m_AnimDelay = 0.2f;
    static constexpr float m_LidShakeDuration = 0.6f;
    static constexpr float m_BoxOpenDuration = 0.3f;
    static constexpr float m_MoneyRevealDuration = 0.4f;
    static constexpr float m_GiftFirstMessageRevealDuration = 0.3f;
    static constexpr float m_GiftOtherMessagesRevealDuration = 0.3f;
    static constexpr float m_GiftMessageDisappearDuration = 0.2f;
    static constexpr float m_GiftMessageOnScreenDuration = 1.0f;
    static constexpr float m_SparklesRevealDuration = 0.2f;
    static constexpr float m_SparklesLoopBaseDuration = 0.8f;
    static constexpr float m_LogoFadeDuration = 0.25f;
    static constexpr float m_OrnamentHideDuration = 0.3f;
    static constexpr float m_RibbonOpenDuration = 0.3f;
    static constexpr float m_CardOpenDuration = 0.3f;
    static constexpr float m_CardRevealDuration = 1.5f;

    ViewGiftPackLobbyIntroController();

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<ViewGiftPackLobbyIntroContent>& Content() const { return m_Content; }
    const std::array<std::string, 3>& GiftMessages() const { return m_GiftMessages; }
    // The twinkle period of each sparkle image, in the layout's order.
    const std::vector<float>& TwinklePeriods() const { return m_TwinklePeriods; }
    size_t RunningTwinkles() const;

protected:
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void BuildAndStart();
    // Appends the message pops from the start time; returns when they end.
    float InsertMessages(const std::shared_ptr<Engine::Tweening::Sequence>& sequence, float at);
    void InsertCardOpening(const std::shared_ptr<Engine::Tweening::Sequence>& sequence, float at);
    void KillTwinkles();

    std::shared_ptr<ViewGiftPackLobbyIntroContent> m_Content;
    std::array<std::string, 3> m_GiftMessages;
    std::vector<std::shared_ptr<Engine::Tweening::Sequence>> m_SparklesLoopSequences;
    std::vector<float> m_TwinklePeriods;
    std::shared_ptr<Engine::Tweening::Sequence> m_MainSequence;
};

}  // namespace Vexlo::Lotto::GiftPack
