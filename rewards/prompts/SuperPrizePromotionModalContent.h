/*
 * Declares the view half of the token bonus modal. The layout parts are public members, listed by
 * name in DescribeFields, while the count and its text are private. The controller calls Init once
 * the modal has played in, and the amount then advances through a tween on the current total.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/locale/StringContextualizer.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::Tweening {
class Tween;
}
namespace Engine::UI {
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

class SuperPrizePromotionInitData;
class SuperPrizePromotionModalController;

// The token bonus modal's layout: header, sub-header, a token amount that counts up from 0 in one
// second, the legal line and two buttons that both close the modal.
class SuperPrizePromotionModalContent : public BaseLottoUGUIContent {
public:
    // Height for each line of the header, in layout units.
    static constexpr float HEADER_LINE_HEIGHT = 100.0f;
    static constexpr float COUNT_UP_SECONDS = 1.0f;

    static void DescribeFields(Engine::FieldTable<SuperPrizePromotionModalContent>& fields);

    void Init(const std::shared_ptr<SuperPrizePromotionInitData>& initData);
    // A value below 1 hides the amount instead of counting.
    void UpdateBonusTokens(int32_t bonusTokens);
    // Stops the count-up where it is.
    void ClearAnimations();

    int32_t TokenCurrentTotal() const { return m_TokenCurrentTotal; }
    // True only while a tween exists and is still active.
    bool IsCounting() const;

    // The controller takes this part as the visuals of the modal.
    std::shared_ptr<Engine::UI::RectTransform> m_Visuals;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_ContinueButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_BackButton;
    std::shared_ptr<Engine::UI::Label> m_ContinueButtonLabel;
    std::shared_ptr<Engine::UI::Label> m_BackButtonLabel;
    std::shared_ptr<Engine::UI::Label> m_NiceJobLabel;
    std::shared_ptr<Engine::UI::Label> m_PlayOfTheDayLabel;
    std::shared_ptr<Engine::UI::Label> m_LegalLabel;
    std::shared_ptr<Engine::UI::Label> m_TokenAmountLabel;
    std::shared_ptr<Engine::SceneObject> m_Divider;
    std::shared_ptr<Engine::UI::RawImage> m_RenderTexture;

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    std::string Copy(const std::string& key) const;
    void SetLabels();
    void WriteTokens();
    void HandleButtonClick();
    void RemoveListeners();

    // Weak because the controller holds this content by a shared pointer; a strong pointer back
    // would keep both alive.
    std::weak_ptr<SuperPrizePromotionModalController> m_Controller;
    std::shared_ptr<SuperPrizePromotionInitData> m_InitData;
    int32_t m_BonusTokens = 0;
    // The tween writes here directly, so this is the amount on display rather than the final one.
    int32_t m_TokenCurrentTotal = 0;
    std::string m_TokensText;
    // Starts with the one entry that WriteTokens looks up and overwrites.
    Tarsil::Util::StringContextualizer::LookupTable m_TokensTextReplacements{{"cv_number", "0"}};
    std::shared_ptr<Engine::Tweening::Tween> m_TokensUpdateTween;
};

}  // namespace Vexlo::Lotto::UI
