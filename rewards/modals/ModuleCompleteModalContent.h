#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

class ModuleCompleteModalController;

// The module-complete modal's layout and its chain of animations: the background fades in, the
// message slides in from the right and out to the left, then (with bonus tokens) the token screen
// scales in, the doubled-tokens badge shows for a while when the bonus was doubled, the bonus
// counts up, and everything goes again. Each step starts when the one before it ends.
class ModuleCompleteModalContent : public BaseLottoUGUIContent {
public:
    static constexpr char TWEEN_ID[] = "ModuleCompleteModalContent";
    static constexpr float BACKGROUND_ALPHA = 220.0f / 255.0f;

    static void DescribeFields(Engine::FieldTable<ModuleCompleteModalContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> MesageScreen;
    std::shared_ptr<Engine::UI::RectTransform> TokenScreen;
    std::shared_ptr<Engine::UI::RectTransform> DoubleTokensObject;
    std::shared_ptr<Engine::UI::RectTransform> BonusTokensObject;
    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Label> GreatJobLabel;
    std::shared_ptr<Engine::UI::Label> CompletedMessageLabel;
    std::shared_ptr<Engine::UI::Label> PlaysForTheDaylabel;
    std::shared_ptr<Engine::UI::Label> YouBankedLabel;
    std::shared_ptr<Engine::UI::Label> BonusLabel;
    std::shared_ptr<Engine::UI::Label> PromoLabel;
    std::shared_ptr<Engine::UI::Label> TokensLabel;
    std::shared_ptr<Engine::UI::Label> TokensEarnedLabel;
    std::shared_ptr<Engine::SceneObject> ParticleCamera;

    void Init(const std::shared_ptr<ModuleCompleteModalController>& controller, uint64_t tokens,
              bool hasDoubleTokens, const std::string& promo);
    void StartModuleSequence();
    // Kills every tween of the chain, then the sequence.
    void ClearAnimations();

    uint64_t TokenCurrentTotal() const { return m_TokenCurrentTotal; }
    bool HasBonusTokens() const { return m_HasBonusTokens; }
    bool HasDoubleTokens() const { return m_HasDoubleTokens; }
    Engine::Vector2 StartPosition() const { return m_StartPosition; }
    Engine::Vector2 CenterPosition() const { return m_CenterPosition; }
    Engine::Vector2 EndPosition() const { return m_EndPosition; }

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    void MessageIn();
    void MessageOut();
    void TokenScreenIn();
    void DoubleTokensIn();
    void BonusTokensIn();
    void TokenScreenOut();
    void BackgroundOut();
    void Finish();
    void ShowTokenCount();

    std::weak_ptr<ModuleCompleteModalController> m_Controller;
    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
    bool m_HasDoubleTokens = false;
    bool m_HasBonusTokens = false;
    uint64_t m_BonusTokens = 0;
    uint64_t m_TokenCurrentTotal = 0;
    float m_DelayTime = 2.0f;
    float m_FrameWidth = 0;
    Engine::Vector2 m_StartPosition;
    Engine::Vector2 m_CenterPosition;
    Engine::Vector2 m_EndPosition;
};

}  // namespace Vexlo::Lotto::UI
