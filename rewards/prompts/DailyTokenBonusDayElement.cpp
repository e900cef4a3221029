/*
 * Shows one day of the daily bonus and moves it from its plain look to a current or completed one.
 * Init sets the starting look, and Animate then starts a delayed fill whose completion handler
 * swaps the pictures and sets the final label colours. Animate does not show the next picture
 * itself, so it relies on Init having run first.
 */
#include "rewards/prompts/DailyTokenBonusDayElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;

namespace {
// The registration runs as a side effect of initialising this constant, so the component is known
// by name without a call from elsewhere.
const bool s_Registered = Engine::ComponentRegistry::Register<DailyTokenBonusDayElement>(
    "Vexlo.Lotto.UI.DailyTokenBonusDayElement");

// Accepts a missing part, so a tile whose layout leaves out a picture still works.
template <typename T>
void Show(const std::shared_ptr<T>& part, bool shown) {
    if (part && part->sceneObject()) part->sceneObject()->SetActive(shown);
}
}  // namespace

void DailyTokenBonusDayElement::DescribeFields(Engine::FieldTable<DailyTokenBonusDayElement>& f) {
    using E = DailyTokenBonusDayElement;
    f.Field("Content", &E::Content);
    f.Field("CurrentImg", &E::CurrentImg);
    f.Field("NextImg", &E::NextImg);
    f.Field("CompletedImg", &E::CompletedImg);
    f.Field("CheckMarkImg", &E::CheckMarkImg);
    f.Field("DayLbl", &E::DayLbl);
    f.Field("DayNumberLbl", &E::DayNumberLbl);
    f.Field("TokensLbl", &E::TokensLbl);
    f.Field("AwardAmountLbl", &E::AwardAmountLbl);
    f.Field("NextColor", &E::NextColor);
    f.Field("CurrentColor", &E::CurrentColor);
    f.Field("CurrentTokenColor", &E::CurrentTokenColor);
    f.Field("CompleteColor", &E::CompleteColor);
}

void DailyTokenBonusDayElement::SetLabelColors(Engine::Color day, Engine::Color tokens) {
    if (DayLbl) DayLbl->SetColor(day);
    if (DayNumberLbl) DayNumberLbl->SetColor(day);
    if (TokensLbl) TokensLbl->SetColor(tokens);
    if (AwardAmountLbl) AwardAmountLbl->SetColor(tokens);
}

void DailyTokenBonusDayElement::Init(const std::string& awardAmount) {
    Show(NextImg, true);
    Show(CurrentImg, false);
    Show(CompletedImg, false);
    Show(CheckMarkImg, false);
    if (AwardAmountLbl) AwardAmountLbl->SetText(awardAmount);
    SetLabelColors(NextColor, NextColor);
}

void DailyTokenBonusDayElement::Animate(float delay, bool isCurrent, bool isComplete) {
    Show(CurrentImg, isCurrent);
    Show(CompletedImg, isComplete);
    Show(CheckMarkImg, isComplete);
    SetLabelColors(NextColor, NextColor);
    if (isComplete && CompletedImg) {
        // Emptied before the tween starts, because the picture is already active and would
        // otherwise stand there full during the delay.
        CompletedImg->SetFillAmount(0);
        // The check mark is active but scaled to nothing, which hides it until
        // HandleCompleteFilled scales it up.
        if (CheckMarkImg) CheckMarkImg->transform()->SetLocalScale({0, 0, 0});
        Engine::Tweening::Fill(CompletedImg, 1, FILL_SECONDS)
            ->SetDelay(delay)
            ->SetId(TWEEN_ID)
            ->OnComplete(Engine::Bound(this, [this] { HandleCompleteFilled(); }));
    } else if (isCurrent && CurrentImg) {
        CurrentImg->SetFillAmount(0);
        Engine::Tweening::Fill(CurrentImg, 1, FILL_SECONDS)
            ->SetDelay(delay)
            ->SetId(TWEEN_ID)
            ->OnComplete(Engine::Bound(this, [this] { HandleCurrentFilled(); }));
    }
}

void DailyTokenBonusDayElement::HandleCompleteFilled() {
    // The next picture goes only now, so the tile still has a picture behind the fill while it
    // runs.
    Show(NextImg, false);
    if (CheckMarkImg)
        Engine::Tweening::Scale(CheckMarkImg->transform(), 1.0f, CHECK_SECONDS)
            ->SetDelay(CHECK_DELAY)
            ->SetEase(Ease::OutBack)
            ->SetId(TWEEN_ID);
    SetLabelColors(CompleteColor, CompleteColor);
}

void DailyTokenBonusDayElement::HandleCurrentFilled() {
    Show(NextImg, false);
    if (Content) {
        // Grows the tile to 1.15 in 0.1 s, and the completion callback brings it back to 1 in
        // another 0.1 s.
        auto pulse = Engine::Tweening::Scale(Content, PULSE_SCALE, PULSE_SECONDS);
        pulse->SetEase(Ease::Linear)->SetId(TWEEN_ID);
        // A copy of the pointer lets the callback scale the panel without reading the member
        // again.
        auto content = Content;
        pulse->OnComplete(Engine::Bound(this, [content] {
            Engine::Tweening::Scale(content, 1.0f, PULSE_SECONDS)->SetEase(Ease::Linear);
        }));
    }
    // The colours change as the pulse starts, not after it.
    SetLabelColors(CurrentColor, CurrentTokenColor);
}

void DailyTokenBonusDayElement::DisposeSelf() {
    if (CompletedImg) Engine::Tweening::Tweens::Kill(CompletedImg);
    if (CheckMarkImg) Engine::Tweening::Tweens::Kill(CheckMarkImg->transform());
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
