#pragma once

#include <memory>
#include <vector>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class Camera;
class ParticleSystem;
class SceneObject;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class GridLayoutGroup;
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Keno {

class KenoCardCompleteElement;
class KenoNumberButton;
class ViewKenoCardsTransitionManager;

// The keno card's layout: the number grid and its template, the labels and buttons around it, the
// card tiles, the particles and the references of the card's choreography.
class ViewKenoCardsContent : public Lotto::UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewKenoCardsContent>& fields);

    std::shared_ptr<Engine::UI::GridLayoutGroup> KenoNumbersGrid;
    std::vector<std::shared_ptr<Engine::SceneObject>> TokenTimeElements, CashTimeElements;
    std::shared_ptr<Engine::UI::Label> HeaderLbl, KenoCardNumberLbl, TimerLbl, DateTimeLbl, ClearBtnLbl,
        QuickPickBtnLbl, SubmitBtnLbl, RulesBtnLbl, FactsBtnLbl;
    std::shared_ptr<Engine::UI::Image> Background, CardBackground;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> LobbyBtn, ClearBtn, QuickPickBtn, SubmitBtn, RulesBtn,
        FactsBtn;
    std::shared_ptr<KenoNumberButton> KenoNumberButtonCopy;
    std::shared_ptr<Engine::SceneObject> CompletedParticles;
    std::shared_ptr<Engine::Camera> BackgroundParticleCamera;
    std::shared_ptr<Engine::UI::RawImage> BackgroundParticlesRawImage;
    std::shared_ptr<Engine::ParticleSystem> CircleParticles, SoftParticles;
    std::shared_ptr<KenoCardCompleteElement> CurrentKenoCardCompleteElement;
    std::vector<std::shared_ptr<KenoCardCompleteElement>> KenoCardCompleteElements;

    // Made from the layout's "TransitionManager." references when the content is created.
    std::shared_ptr<ViewKenoCardsTransitionManager> TransitionManager;

    // The transition manager's scene references, as the layout supplies them.
    std::shared_ptr<Engine::UI::RectTransform> TmMainContent, TmHeaderContent, TmFooterContent,
        TmCompleteVisuals, TmCompleteFooterContent, TmCompleteCard, TmCurrentCompleteCard, TmGridAnchor;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> TmFooterContents, TmCompletedElements;
    std::vector<std::shared_ptr<Engine::Transform>> TmCompletedParticles;
    std::vector<std::shared_ptr<Engine::SceneObject>> TmCompletedContent;
    std::shared_ptr<Engine::Transform> TmFooterAnchor;
    std::shared_ptr<Engine::UI::GridLayoutGroup> TmKenoNumbersGridLayout;

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;
};

}  // namespace Vexlo::Keno
