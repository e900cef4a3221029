/*
 * Fills in the token bonus modal and animates its amount. Init takes the data, sets the texts,
 * connects the buttons and starts a tween that raises the current total to the bonus. Each tween
 * update formats that total into the localised token text, so the text has to be fetched before
 * the count starts. Either button asks the controller to close, and disposal stops the tween
 * before letting go of the rest.
 */
#include "rewards/prompts/SuperPrizePromotionModalContent.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/prompts/SuperPrizePromotionInitData.h"
#include "rewards/prompts/SuperPrizePromotionModalController.h"
#include "server/data/CopyConstants.h"

namespace Vexlo::Lotto::UI {

namespace {
// Initialised at namespace scope, so the type is registered under this name without an explicit
// call.
const bool s_Registered =
    Engine::ComponentRegistry::Register<SuperPrizePromotionModalContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.SuperPrizePromotionModalContent");

template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (part) part->sceneObject()->SetActive(shown);
}
}  // namespace

// Pairs each name with its member; a field added to the class needs its own line here to be in the
// table.
void SuperPrizePromotionModalContent::DescribeFields(Engine::FieldTable<SuperPrizePromotionModalContent>& f) {
    using C = SuperPrizePromotionModalContent;
    f.Field("m_Visuals", &C::m_Visuals);
    f.Field("m_ContinueButton", &C::m_ContinueButton);
    f.Field("m_BackButton", &C::m_BackButton);
    f.Field("m_ContinueButtonLabel", &C::m_ContinueButtonLabel);
    f.Field("m_BackButtonLabel", &C::m_BackButtonLabel);
    f.Field("m_NiceJobLabel", &C::m_NiceJobLabel);
    f.Field("m_PlayOfTheDayLabel", &C::m_PlayOfTheDayLabel);
    f.Field("m_LegalLabel", &C::m_LegalLabel);
    f.Field("m_TokenAmountLabel", &C::m_TokenAmountLabel);
    f.Field("m_Divider", &C::m_Divider);
    f.Field("m_RenderTexture", &C::m_RenderTexture);
}

// The button labels, legal line, divider and render texture are not asserted, so code that uses
// them has to allow for null.
void SuperPrizePromotionModalContent::AssertEditorAssignments() {
    AssertAssigned(m_Visuals, "m_Visuals");
    AssertAssigned(m_ContinueButton, "m_ContinueButton");
    AssertAssigned(m_BackButton, "m_BackButton");
    AssertAssigned(m_NiceJobLabel, "m_NiceJobLabel");
    AssertAssigned(m_PlayOfTheDayLabel, "m_PlayOfTheDayLabel");
    AssertAssigned(m_TokenAmountLabel, "m_TokenAmountLabel");
}

// Without a locale manager the key itself is shown.
std::string SuperPrizePromotionModalContent::Copy(const std::string& key) const {
    return m_LocaleManager ? m_LocaleManager->GetCopy(key) : key;
}

// Each call adds the button listeners again, so this should run once per modal.
void SuperPrizePromotionModalContent::Init(const std::shared_ptr<SuperPrizePromotionInitData>& initData) {
    m_InitData = initData;
    m_Controller = GetController<SuperPrizePromotionModalController>();
    SetLabels();
    if (m_ContinueButton)
        m_ContinueButton->OnClick.Add(this, &SuperPrizePromotionModalContent::HandleButtonClick);
    if (m_BackButton) m_BackButton->OnClick.Add(this, &SuperPrizePromotionModalContent::HandleButtonClick);
    if (m_RenderTexture) m_RenderTexture->sceneObject()->SetActive(true);
    // Missing data counts as 0 tokens, which hides the amount.
    m_BonusTokens = m_InitData ? m_InitData->BonusTokens : 0;
    UpdateBonusTokens(m_BonusTokens);
}

void SuperPrizePromotionModalContent::SetLabels() {
    using C = Data::CopyConstants;
    const std::string header = m_InitData ? m_InitData->HeaderMessage : std::string();
    const std::string subheader = m_InitData ? m_InitData->SubheaderMessage : std::string();
    if (m_NiceJobLabel) {
        // One more than the number of line breaks: a header with one break has 2 lines and gets a
        // height of 200, and an empty header still gets 100.
        const auto lines = static_cast<float>(std::count(header.begin(), header.end(), '\n') + 1);
        const float height = lines * HEADER_LINE_HEIGHT;
        if (auto element = m_NiceJobLabel->sceneObject()->GetComponent<Engine::UI::LayoutElement>())
            element->SetPreferredHeight(height);
        // The height goes to the rectangle as well as to the layout element, so the two agree and
        // the label also fits when it has no layout element.
        if (auto rect = m_NiceJobLabel->rectTransform()) rect->SetSizeDelta({rect->sizeDelta().x, height});
        m_NiceJobLabel->SetText(header);
    }
    if (subheader.empty()) {
        SetShown(m_PlayOfTheDayLabel, false);
    } else if (m_PlayOfTheDayLabel) {
        SetShown(m_PlayOfTheDayLabel, true);
        m_PlayOfTheDayLabel->SetText(subheader);
    }
    if (m_LegalLabel) m_LegalLabel->SetText(Copy(C::CP_SUPERPRIZE_PROMOTION_LEGAL));
    // Kept as a template with its variable still in it, because WriteTokens fills it in again at
    // every step.
    m_TokensText = Copy(C::CP_SUPERPRIZE_PROMOTION_TOKENS);
    if (m_ContinueButtonLabel) m_ContinueButtonLabel->SetText(Copy(C::CP_SUPERPRIZE_PROMOTION_CONTINUE));
    if (m_BackButtonLabel) m_BackButtonLabel->SetText(Copy(C::CP_LOTTO_CARDS_DS_BACK));
}

void SuperPrizePromotionModalContent::UpdateBonusTokens(int32_t bonusTokens) {
    // With nothing to count, the label and the divider go together and no tween starts.
    if (bonusTokens < 1) {
        SetShown(m_TokenAmountLabel, false);
        if (m_Divider) m_Divider->SetActive(false);
        return;
    }
    // A count still running must end first, or two tweens would write to the same total.
    ClearAnimations();
    WriteTokens();
    // Counts from the current total, which is 0 the first time. After a count to 500, a call with
    // 800 goes on from 500. The tween writes through a pointer to a member, so it is handed the
    // object that owns the member too.
    auto tween = Engine::Tweening::Tweens::To(SharedAs<SuperPrizePromotionModalContent>(),
                                              &m_TokenCurrentTotal, bonusTokens, COUNT_UP_SECONDS);
    tween->OnUpdate(Engine::Bound(this, [this] { WriteTokens(); }));
    m_TokensUpdateTween = tween;
}

void SuperPrizePromotionModalContent::WriteTokens() {
    // Updates the existing entry in place, so the table must already hold cv_number for the amount
    // to appear.
    for (auto& [name, value] : m_TokensTextReplacements)
        if (name == "cv_number") value = Tarsil::System::Culture::FormatNumber(m_TokenCurrentTotal, "N0");
    if (m_TokenAmountLabel)
        m_TokenAmountLabel->SetText(
            Tarsil::Util::StringContextualizer::ParseVars(m_TokensText, m_TokensTextReplacements));
}

bool SuperPrizePromotionModalContent::IsCounting() const {
    return m_TokensUpdateTween && m_TokensUpdateTween->IsActive();
}

void SuperPrizePromotionModalContent::ClearAnimations() {
    // The member is emptied before the tween is killed, so IsCounting is false from then on. The
    // total keeps the value it had reached.
    if (auto tween = std::exchange(m_TokensUpdateTween, nullptr)) tween->Kill();
}

void SuperPrizePromotionModalContent::HandleButtonClick() {
    // The controller is held weakly; if it is already gone, the tap does nothing.
    if (auto controller = m_Controller.lock()) controller->ClearSelf();
}

void SuperPrizePromotionModalContent::RemoveListeners() {
    if (m_ContinueButton)
        m_ContinueButton->OnClick.Remove(this, &SuperPrizePromotionModalContent::HandleButtonClick);
    if (m_BackButton) m_BackButton->OnClick.Remove(this, &SuperPrizePromotionModalContent::HandleButtonClick);
}

void SuperPrizePromotionModalContent::DisposeSelf() {
    // The count is stopped first, so that it cannot write to the label during the teardown.
    ClearAnimations();
    RemoveListeners();
    m_Controller.reset();
    m_InitData.reset();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
