/*
 * Fills a panel with a token count and a description, then opens and closes it by fading and
 * changing its height. InitView records the laid-out size before anything collapses the panel, and
 * PlayIn uses that size as its target, so it has to run first. PlayIn and PlayOut share
 * Transition, which replaces a running sequence and returns the new one so the caller can follow
 * it.
 */
#include "rewards/banners/ViewWelcomeTokensContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/Culture.h"
#include "rewards/banners/ViewWelcomeTokensInitData.h"
#include "server/data/CopyConstants.h"

namespace Vexlo::Lotto::Notification {

namespace {
// Registers the class by text name while static objects are initialised.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewWelcomeTokensContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Notification.ViewWelcomeTokensContent");

// The preferred size depends on the text, so call this after SetText; the label itself must not be
// null.
void FitToPreferredSize(const std::shared_ptr<Engine::UI::Label>& label) {
    if (auto rect = label->rectTransform()) rect->SetSizeDelta(label->preferredSize());
}
}  // namespace

void ViewWelcomeTokensContent::DescribeFields(Engine::FieldTable<ViewWelcomeTokensContent>& f) {
    using C = ViewWelcomeTokensContent;
    f.Field("m_Container", &C::m_Container);
    f.Field("m_YouBankedLabel", &C::m_YouBankedLabel);
    f.Field("m_TokensLabel", &C::m_TokensLabel);
    f.Field("m_DescriptionLabel", &C::m_DescriptionLabel);
    f.Field("m_Rect", &C::m_Rect);
    f.Field("m_CanvasGroup", &C::m_CanvasGroup);
}

void ViewWelcomeTokensContent::AssertEditorAssignments() {
    AssertAssigned(m_YouBankedLabel, "m_YouBankedLabel");
    AssertAssigned(m_TokensLabel, "m_TokensLabel");
    AssertAssigned(m_DescriptionLabel, "m_DescriptionLabel");
    AssertAssigned(m_Rect, "m_Rect");
    AssertAssigned(m_CanvasGroup, "m_CanvasGroup");
}

void ViewWelcomeTokensContent::InitView() {
    // The panel starts fully transparent and stays so until PlayIn fades it in.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    // Read now because PlayIn sets the height to 0, after which the laid-out height could no
    // longer be read from the panel.
    if (m_Rect) m_LayoutSize = m_Rect->sizeDelta();
}

void ViewWelcomeTokensContent::SetData(const ViewWelcomeTokensInitData& initData) {
    using C = Data::CopyConstants;
    const auto copy = [this](const char* key, const Tarsil::Util::StringContextualizer::LookupTable& vars) {
        // With no locale manager the key itself stands in for the text, and the variables are not
        // used.
        return m_LocaleManager ? m_LocaleManager->GetCopy(key, vars) : std::string(key);
    };
    if (m_YouBankedLabel) m_YouBankedLabel->SetText(copy(C::CP_REWARDS_WELCOME_TOKENS_YOU_BANKED, {}));
    if (m_TokensLabel) {
        // The count is formatted as a whole number with culture grouping before it goes into the
        // copy.
        m_TokensLabel->SetText(
            copy(C::CP_REWARDS_WELCOME_TOKENS_TOKENS_VALUE,
                 {{"cv_tokens", Tarsil::System::Culture::FormatNumber(initData.Tokens, "N0")}}));
        FitToPreferredSize(m_TokensLabel);
    }
    if (m_DescriptionLabel) {
        m_DescriptionLabel->SetText(initData.Description);
        FitToPreferredSize(m_DescriptionLabel);
        // An empty description switches its whole object off, and a later call with text switches
        // it on again.
        m_DescriptionLabel->sceneObject()->SetActive(!initData.Description.empty());
    }
}

std::shared_ptr<Engine::Tweening::Sequence> ViewWelcomeTokensContent::PlayIn() {
    // Only the height collapses: a panel of 600 by 200 starts at 600 by 0 and opens back to 600 by
    // 200.
    if (m_Rect) m_Rect->SetSizeDelta({m_Rect->sizeDelta().x, 0});
    return Transition(1, m_LayoutSize);
}

std::shared_ptr<Engine::Tweening::Sequence> ViewWelcomeTokensContent::PlayOut() {
    // Transition uses only the height of this size; the width is filled in to make a complete
    // vector.
    return Transition(0, {m_Rect ? m_Rect->sizeDelta().x : 0, 0});
}

std::shared_ptr<Engine::Tweening::Sequence> ViewWelcomeTokensContent::Transition(float alpha,
                                                                                 Engine::Vector2 size) {
    using namespace Engine::Tweening;
    // The old sequence is killed first, so closing during the opening does not leave two sequences
    // pulling at the same alpha and height.
    if (auto running = std::exchange(m_ShowHideSequence, nullptr)) running->Kill();
    auto sequence = Tweens::NewSequence();
    // Joined tweens run side by side, so the sequence lasts as long as the longer of the two. A
    // missing canvas group or rect just leaves its part out.
    if (m_CanvasGroup) sequence->Join(Fade(m_CanvasGroup, alpha, FADE_TIME));
    if (m_Rect)
        sequence->Join(
            ResizeDelta(m_Rect, {m_Rect->sizeDelta().x, size.y}, TRANSITION_TIME)->SetEase(Ease::OutExpo));
    m_ShowHideSequence = sequence;
    return sequence;
}

void ViewWelcomeTokensContent::DisposeSelf() {
    // Killed, not completed: the panel stays as it is at that moment.
    if (auto running = std::exchange(m_ShowHideSequence, nullptr)) running->Kill();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Notification
