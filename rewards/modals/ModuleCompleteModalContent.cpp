/*
 * Plays the modal as a chain of tweens in which a step's completion callback usually starts the
 * next step. Init has to run before StartModuleSequence, because it fills the labels and sets the
 * positions and bonus flags that later steps read. The chain branches once the message has left:
 * with bonus tokens it goes through the token screen, otherwise straight to the background fade.
 * Both routes end in Finish, which hands the removal to the controller. The tweens carry TWEEN_ID,
 * so ClearAnimations can stop the chain at whichever step it has reached.
 */
#include "rewards/modals/ModuleCompleteModalContent.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "rewards/modals/ModuleCompleteModalController.h"
#include "rewards/modals/RewardModalCopy.h"

namespace Vexlo::Lotto::UI {

namespace {
// The constant exists so that Register runs during static initialization; nothing here reads its
// value.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ModuleCompleteModalContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.ModuleCompleteModalContent");

using Engine::Tweening::Ease;

std::string Upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char can hold. In the default C locale only a to z change, so the bytes of multi-byte
    // UTF-8 letters pass through as they are.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetUpper(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(Upper(text));
}

void SetShown(const std::shared_ptr<Engine::UI::RectTransform>& rect, bool shown) {
    if (rect) rect->sceneObject()->SetActive(shown);
}
}  // namespace

// Each string has the same spelling as its member, including MesageScreen and PlaysForTheDaylabel.
// Correcting the spelling of a string alone would register the field under another name.
void ModuleCompleteModalContent::DescribeFields(Engine::FieldTable<ModuleCompleteModalContent>& f) {
    using C = ModuleCompleteModalContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("MesageScreen", &C::MesageScreen);
    f.Field("TokenScreen", &C::TokenScreen);
    f.Field("DoubleTokensObject", &C::DoubleTokensObject);
    f.Field("BonusTokensObject", &C::BonusTokensObject);
    f.Field("Background", &C::Background);
    f.Field("GreatJobLabel", &C::GreatJobLabel);
    f.Field("CompletedMessageLabel", &C::CompletedMessageLabel);
    f.Field("PlaysForTheDaylabel", &C::PlaysForTheDaylabel);
    f.Field("YouBankedLabel", &C::YouBankedLabel);
    f.Field("BonusLabel", &C::BonusLabel);
    f.Field("PromoLabel", &C::PromoLabel);
    f.Field("TokensLabel", &C::TokensLabel);
    f.Field("TokensEarnedLabel", &C::TokensEarnedLabel);
    f.Field("ParticleCamera", &C::ParticleCamera);
}

// Checks the same fifteen fields that DescribeFields lists; a field added there needs its own line
// here to be checked too.
void ModuleCompleteModalContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(MesageScreen, "MesageScreen");
    AssertAssigned(TokenScreen, "TokenScreen");
    AssertAssigned(DoubleTokensObject, "DoubleTokensObject");
    AssertAssigned(BonusTokensObject, "BonusTokensObject");
    AssertAssigned(Background, "Background");
    AssertAssigned(GreatJobLabel, "GreatJobLabel");
    AssertAssigned(CompletedMessageLabel, "CompletedMessageLabel");
    AssertAssigned(PlaysForTheDaylabel, "PlaysForTheDaylabel");
    AssertAssigned(YouBankedLabel, "YouBankedLabel");
    AssertAssigned(BonusLabel, "BonusLabel");
    AssertAssigned(PromoLabel, "PromoLabel");
    AssertAssigned(TokensLabel, "TokensLabel");
    AssertAssigned(TokensEarnedLabel, "TokensEarnedLabel");
    AssertAssigned(ParticleCamera, "ParticleCamera");
}

void ModuleCompleteModalContent::Init(const std::shared_ptr<ModuleCompleteModalController>& controller,
                                      uint64_t tokens, bool hasDoubleTokens, const std::string& promo) {
    m_Sequence = Engine::Tweening::Tweens::NewSequence();
    m_Sequence->SetId(TWEEN_ID);
    // Kept as a weak pointer because the controller owns this content through a shared one; two
    // strong pointers would keep both alive forever.
    m_Controller = controller;
    m_FrameWidth = Visuals ? Visuals->rect().width : 0;

    // Starts as fully transparent black, so the fade-in changes only the alpha, from 0 to 220/255
    // (about 0.86).
    if (Background) Background->SetColor(Engine::Color(0, 0, 0, 0));

    const auto& locale = m_LocaleManager;
    SetUpper(GreatJobLabel, RewardModalCopy::Get(locale, "CP_MODULE_COMPLETE_FLOW_GREAT_JOB", "GREAT JOB!"));
    SetUpper(CompletedMessageLabel, RewardModalCopy::Get(locale, "CP_MODULE_COMPLETE_FLOW_COMPLETED_MESSAGE",
                                                         "YOU COMPLETED ALL YOUR"));
    SetUpper(PlaysForTheDaylabel,
             RewardModalCopy::Get(locale, "CP_MODULE_COMPLETE_FLOW_PLAYS_FOR_THE_DAY", "PLAYS FOR THE DAY"));
    SetUpper(YouBankedLabel,
             RewardModalCopy::Get(locale, "CP_MODULE_COMPLETE_FLOW_YOU_BANKED", "YOU BANKED"));
    SetUpper(BonusLabel, RewardModalCopy::Get(locale, "CP_MODULE_COMPLETE_FLOW_BONUS", "BONUS"));
    SetUpper(TokensLabel, RewardModalCopy::Get(locale, "CP_MODULE_COMPLETE_FLOW_TOKENS", "TOKENS"));
    // The promotion's name is shown as given, without a copy key or default text; an empty name
    // leaves the label blank.
    SetUpper(PromoLabel, promo);

    if (ParticleCamera) ParticleCamera->SetActive(false);
    SetShown(MesageScreen, false);
    SetShown(TokenScreen, false);

    m_HasDoubleTokens = hasDoubleTokens;
    m_BonusTokens = tokens;
    // Zero tokens means no token screen at all: MessageOut then skips to the background fade, and
    // the doubled flag has no effect.
    m_HasBonusTokens = tokens != 0;

    // The slide distance is one frame width: with a width of 1080 the message goes from x = 1080
    // through 0 to -1080. Without Visuals the width is 0 and all three positions coincide.
    m_StartPosition = {m_FrameWidth, 0};
    m_CenterPosition = {0, 0};
    m_EndPosition = {-m_FrameWidth, 0};
    if (MesageScreen) MesageScreen->SetAnchoredPosition(m_StartPosition);
    // The token screen sits in the centre from the start because it appears by scaling, not by
    // sliding.
    if (TokenScreen) TokenScreen->SetAnchoredPosition(m_CenterPosition);
}

void ModuleCompleteModalContent::StartModuleSequence() {
    using namespace Engine::Tweening;
    ColorTo(Background, Engine::Color(0, 0, 0, BACKGROUND_ALPHA), 0.2f)
        ->SetId(TWEEN_ID)
        ->OnComplete(Engine::Bound(this, [this] { MessageIn(); }));
}

void ModuleCompleteModalContent::MessageIn() {
    using namespace Engine::Tweening;
    SetShown(MesageScreen, true);
    MoveAnchored(MesageScreen, m_CenterPosition, 0.2f)
        ->SetId(TWEEN_ID)
        ->OnComplete(Engine::Bound(this, [this] { MessageOut(); }));
}

// The delay keeps the message readable for two seconds before it slides away. Without bonus tokens
// the whole run takes about 0.2 + 0.2 + 2.0 + 0.25 + 0.2 = 2.85 seconds.
void ModuleCompleteModalContent::MessageOut() {
    using namespace Engine::Tweening;
    MoveAnchored(MesageScreen, m_EndPosition, 0.25f)
        ->SetDelay(m_DelayTime)
        ->SetId(TWEEN_ID)
        ->OnComplete(Engine::Bound(this, [this] {
            if (m_HasBonusTokens)
                TokenScreenIn();
            else
                BackgroundOut();
        }));
}

void ModuleCompleteModalContent::TokenScreenIn() {
    using namespace Engine::Tweening;
    if (ParticleCamera) ParticleCamera->SetActive(true);
    SetShown(TokenScreen, true);
    // Scaled to zero right after activation so that it grows from nothing.
    TokenScreen->SetLocalScale(Engine::Vector3::zero());
    Scale(TokenScreen, 1.0f, 0.25f)->SetEase(Ease::InExpo)->SetId(TWEEN_ID);
    // Starts in parallel with the screen's own growth, which has no completion callback; the chain
    // continues through the branch chosen here.
    if (m_HasDoubleTokens)
        DoubleTokensIn();
    else
        BonusTokensIn();
}

// Grows the badge for 0.25 s, holds it for 2 s and shrinks it for 0.25 s, so a doubled bonus
// delays the count by about 2.5 seconds.
void ModuleCompleteModalContent::DoubleTokensIn() {
    using namespace Engine::Tweening;
    SetShown(DoubleTokensObject, true);
    DoubleTokensObject->SetLocalScale(Engine::Vector3::zero());
    Scale(DoubleTokensObject, 1.0f, 0.25f)
        ->SetEase(Ease::InExpo)
        ->SetId(TWEEN_ID)
        ->OnComplete(Engine::Bound(this, [this] {
            // Created only when the growth has ended, so two scale tweens never run on the badge
            // at the same time.
            Scale(DoubleTokensObject, 0.0f, 0.25f)
                ->SetDelay(2.0f)
                ->SetId(TWEEN_ID)
                ->OnComplete(Engine::Bound(this, [this] { BonusTokensIn(); }));
        }));
}

void ModuleCompleteModalContent::BonusTokensIn() {
    using namespace Engine::Tweening;
    SetShown(BonusTokensObject, true);
    BonusTokensObject->SetLocalScale(Engine::Vector3::zero());
    Scale(BonusTokensObject, 1.0f, 0.25f)->SetId(TWEEN_ID)->OnComplete(Engine::Bound(this, [this] {
        auto self = std::static_pointer_cast<ModuleCompleteModalContent>(shared_from_this());
        // The tween writes into m_TokenCurrentTotal through a raw pointer, so the object that
        // holds the member is passed along with it. The label changes only through the update
        // callback.
        Tweens::To(self, &m_TokenCurrentTotal, m_BonusTokens, 1.0f)
            ->SetId(TWEEN_ID)
            ->OnUpdate(Engine::Bound(this, [this] { ShowTokenCount(); }));
        // Called at once, not when the count ends. Its own 2 s delay covers the 1 s count and
        // leaves the final total standing for about another second; a count longer than the delay
        // would still be running while the screen shrinks.
        TokenScreenOut();
    }));
}

// Writes plain digits without separators, so 1500 reads "1500".
void ModuleCompleteModalContent::ShowTokenCount() {
    if (TokensEarnedLabel) TokensEarnedLabel->SetText(std::to_string(m_TokenCurrentTotal));
}

void ModuleCompleteModalContent::TokenScreenOut() {
    using namespace Engine::Tweening;
    Scale(TokenScreen, 0.0f, 0.2f)
        ->SetDelay(2.0f)
        ->SetEase(Ease::InExpo)
        ->SetId(TWEEN_ID)
        ->OnComplete(Engine::Bound(this, [this] { BackgroundOut(); }));
    // Has the same delay and duration as the screen's tween so that both vanish together. It has
    // no callback, since a second one would start BackgroundOut twice.
    Scale(BonusTokensObject, 0.0f, 0.2f)->SetDelay(2.0f)->SetId(TWEEN_ID);
}

void ModuleCompleteModalContent::BackgroundOut() {
    using namespace Engine::Tweening;
    ColorTo(Background, Engine::Color(0, 0, 0, 0), 0.2f)
        ->SetId(TWEEN_ID)
        ->OnComplete(Engine::Bound(this, [this] { Finish(); }));
}

// RemoveModal clears the animations itself, so the tweens are killed on both branches; with the
// controller already gone, that is all that is left to do.
void ModuleCompleteModalContent::Finish() {
    if (auto controller = m_Controller.lock())
        controller->RemoveModal();
    else
        ClearAnimations();
}

void ModuleCompleteModalContent::ClearAnimations() {
    Engine::Tweening::Tweens::Kill(TWEEN_ID);
    // The member is emptied before the kill, so a second call, such as DisposeSelf after
    // RemoveModal, finds no sequence to kill again.
    if (auto sequence = std::exchange(m_Sequence, nullptr)) sequence->Kill();
}

void ModuleCompleteModalContent::DisposeSelf() {
    // Runs before the base disposal so that no step of the chain fires on content that is being
    // torn down.
    ClearAnimations();
    m_Controller.reset();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
