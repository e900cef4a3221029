/*
 * Runs the coaching bubbles of a keno card as small state machines, going from New through Showing
 * to Complete. Once the layout is loaded, each bubble is scaled, given its text, filed by step id
 * and hidden; then the tutorial mediator is told that coaching is active. From there outside calls
 * drive the bubbles, and those that take an id look it up through Step(). Completing the fourth
 * step saves the flag and tells the mediator that coaching is over.
 */
#include "games/keno/card/ViewKenoTutorialController.h"

#include "assets/services/BaseMediator.h"
#include "assets/services/MediatorConstants.h"
#include "assets/services/TutorialManager.h"
#include "assets/services/TutorialStepVO.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "games/keno/card/KenoCardSupport.h"
#include "games/keno/card/KenoTutorialStepConstants.h"
#include "games/keno/card/ViewKenoTutorialContent.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/UIConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Lotto::Manager::TutorialStepVO;

ViewKenoTutorialController::ViewKenoTutorialController()
    : BaseLottoUGUIController(Lotto::Data::UIConstants::LAYER_UGUI_TUTORIAL, LAYOUT, {LIBRARY}) {}

void ViewKenoTutorialController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewKenoTutorialContent>();
    // Without content the lookup stays empty, which is what makes Step() turn down later calls.
    if (!m_Content) return;
    using C = Lotto::Data::CopyConstants;
    const struct {
        const char* id;
        std::shared_ptr<Engine::UI::RectTransform> bubble;
        const char* copy;
    } steps[] = {{KenoTutorialStepConstants::STEP_1, m_Content->Step_1, C::CP_KENO_TUTORIAL_STEP_1},
                 {KenoTutorialStepConstants::STEP_2, m_Content->Step_2, C::CP_KENO_TUTORIAL_STEP_2},
                 {KenoTutorialStepConstants::STEP_3, m_Content->Step_3, C::CP_KENO_TUTORIAL_STEP_3},
                 {KenoTutorialStepConstants::STEP_4, m_Content->Step_4, C::CP_KENO_TUTORIAL_STEP_4}};
    const auto scale = Lotto::AspectRatioUtil::GetFullScale();
    for (const auto& step : steps) {
        step.bubble->SetLocalScale(scale);
        if (auto text = step.bubble->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true))
            text->SetText(KenoCardSupport::Copy(step.copy));
        m_StepLookup[step.id] = std::make_shared<TutorialStepVO>(step.bubble->sceneObject());
        step.bubble->sceneObject()->SetActive(false);
    }
    if (const auto& tracking = Lotto::AppContent::Instance()->TrackingManager)
        tracking->TrackEvent("TUTORIAL_START");
    // The lookup is full before the message goes out, so a receiver that calls ShowStep at once
    // finds its step.
    if (const auto& mediator = Lotto::AppContent::Instance()->TutorialMediator())
        SendMessage(*mediator, Lotto::Data::MediatorConstants::KENO_CARD_TUTORIAL_ACTIVE);
}

// Returns null after a warning when the step can't be used, so callers test only the pointer;
// operation is there just to name the caller in the log.
std::shared_ptr<TutorialStepVO> ViewKenoTutorialController::Step(const std::string& stepId,
                                                                 const char* operation) const {
    if (IsDisposed() || m_StepLookup.empty()) {
        Engine::Log::Warning(std::string("ViewKenoTutorialController: ") + operation + " " + stepId +
                             " before the coaching is up, or after it has gone: ignored");
        return nullptr;
    }
    auto it = m_StepLookup.find(stepId);
    if (it == m_StepLookup.end()) {
        Engine::Log::Warning(std::string("ViewKenoTutorialController: ") + operation +
                             " of an unknown step " + stepId + ": ignored");
        return nullptr;
    }
    return it->second;
}

void ViewKenoTutorialController::ShowStep(const std::string& stepId) {
    auto step = Step(stepId, "ShowStep");
    // Only a New step may open: a second call, or one after CompleteStep, leaves the bubble as it
    // is.
    if (!step || step->CurrentState != TutorialStepVO::State::New) return;
    step->CurrentState = TutorialStepVO::State::Showing;
    if (step->Display()) step->Display()->SetActive(true);
}

void ViewKenoTutorialController::CompleteStep(const std::string& stepId) {
    auto step = Step(stepId, "CompleteStep");
    if (!step) return;
    // Any earlier state is accepted, so a step completed while still New is not shown by a later
    // ShowStep.
    step->CurrentState = TutorialStepVO::State::Complete;
    if (step->Display()) step->Display()->SetActive(false);
    CheckComplete(stepId);
}

void ViewKenoTutorialController::CheckComplete(const std::string& stepId) {
    // Only the id counts here: completing step 4 ends the coaching even if steps 1 to 3 are still
    // New.
    if (stepId != KenoTutorialStepConstants::STEP_4) return;
    auto app = Lotto::AppContent::Instance();
    if (app->TutorialManager) app->TutorialManager->SaveFlag(TUTORIAL_KENO_CARD_COACHING, true);
    if (app->TrackingManager) app->TrackingManager->TrackEvent("TUTORIAL_COMPLETE");
    if (const auto& mediator = app->TutorialMediator())
        SendMessage(*mediator, Lotto::Data::MediatorConstants::KENO_CARD_TUTORIAL_INACTIVE);
}

ITutorialController::State ViewKenoTutorialController::GetStepState(const std::string& stepId) const {
    auto step = Step(stepId, "GetStepState");
    // New is also the answer for an unknown step or a disposed controller, so it does not prove
    // that the step can be shown.
    return step ? step->CurrentState : State::New;
}

void ViewKenoTutorialController::SetStepContentPosition(const std::string& stepId,
                                                        const Engine::Vector3& position) {
    auto step = Step(stepId, "SetStepContentPosition");
    if (step && step->Display()) step->Display()->transform()->SetPosition(position);
}

// States are left alone: a step hidden while Showing stays Showing, so ShowStep will not bring it
// back.
void ViewKenoTutorialController::HideSteps() {
    for (const auto& [id, step] : m_StepLookup)
        if (step->Display()) step->Display()->SetActive(false);
}

void ViewKenoTutorialController::DisposeSelf() {
    m_StepLookup.clear();
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Keno
