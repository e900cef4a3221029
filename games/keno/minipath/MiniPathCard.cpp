/*
 * Takes one card through a fixed course: Init parks it to the side with its front showing, PlayIn
 * flies it in and turns it to face the viewer, and only then does the button accept a press.
 * HandleCardClick gives the button up, raises OnCardPressed and builds the spin, which raises
 * OnPathClicked on its way. Init must come before PlayIn, because it sets the start pose, the
 * completed state and the container a pressed card moves to. DisposeSelf kills the tweens, whose
 * callbacks work on the card.
 */
#include "games/keno/minipath/MiniPathCard.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/records/KenoMiniPathElementVO.h"

namespace Vexlo::Keno {

namespace T = Engine::Tweening;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Lotto::Data::KenoMiniPathElementVO;

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<MiniPathCard>("Vexlo.Keno.MiniPathCard");

void Show(const std::shared_ptr<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void MiniPathCard::DescribeFields(Engine::FieldTable<MiniPathCard>& f) {
    f.Field("CardContainer", &MiniPathCard::CardContainer);
    f.Field("Front", &MiniPathCard::Front);
    f.Field("Back", &MiniPathCard::Back);
    f.Field("PlayedOverlay", &MiniPathCard::PlayedOverlay);
    f.Field("Played", &MiniPathCard::Played);
    f.Field("PlayNow", &MiniPathCard::PlayNow);
    f.Field("CardNameLbl", &MiniPathCard::CardNameLbl);
    f.Field("PlayedLbl", &MiniPathCard::PlayedLbl);
    f.Field("PlayNowLbl", &MiniPathCard::PlayNowLbl);
    f.Field("m_CardRawImage", &MiniPathCard::m_CardRawImage);
    f.Field("CardBtn", &MiniPathCard::CardBtn);
}

// Hidden until Init has set the start pose, so the card does not show at its resting place before
// the fly-in.
void MiniPathCard::OnCreate() {
    if (CardContainer) CardContainer->sceneObject()->SetActive(false);
}

// A card without data reports 0.
int32_t MiniPathCard::MiniPathID() const {
    return m_DataVO ? m_DataVO->Id : 0;
}

void MiniPathCard::Init(const std::shared_ptr<Engine::Transform>& parent,
                        const std::shared_ptr<Engine::Transform>& selectedParent,
                        const std::shared_ptr<KenoMiniPathElementVO>& data) {
    auto self = transform();
    self->SetParent(parent, false);
    self->SetLocalPosition(Engine::Vector3(0, 0, 0));
    self->SetLocalEulerAngles(Engine::Vector3(0, 0, 0));
    self->SetLocalScale(Engine::Vector3(1, 1, 1));
    m_SelectedCardContainer = selectedParent;
    m_DataVO = data;
    // Each card by its mini path, for whoever finds it by path.
    if (data) SceneObject()->SetName("MiniPathCard_" + std::to_string(data->Id));
    // A thumbnail replaces the name label; without one the label stays as the card's only caption.
    if (data && data->Texture && m_CardRawImage) {
        m_CardRawImage->sceneObject()->SetActive(true);
        m_CardRawImage->SetTexture2D(data->Texture);
        if (CardNameLbl) CardNameLbl->sceneObject()->SetActive(false);
    }
    m_IsComplete = data && data->Status == KenoMiniPathElementVO::STATUS_COMPLETE;
    Show(PlayedOverlay, m_IsComplete);
    Show(Played, m_IsComplete);
    Show(PlayNow, !m_IsComplete);
    if (CardNameLbl) CardNameLbl->SetText(data ? data->Name : std::string());
    // m_IsFront starts out false, so this first Flip brings up the front. A second Init on the
    // same card would bring up the back.
    Flip();
    if (!CardContainer) return;
    CardContainer->SetLocalEulerAngles(Engine::Vector3(0, START_ROTATION_Y, 0));
    CardContainer->sceneObject()->SetActive(true);
    CardContainer->SetAnchoredPosition(CardContainer->anchoredPosition() +
                                       Engine::Vector2(START_OFFSET_X, 0));
}

void MiniPathCard::Flip() {
    m_IsFront = !m_IsFront;
    Show(Front, m_IsFront);
    Show(Back, !m_IsFront);
}

std::shared_ptr<T::Sequence> MiniPathCard::PlayIn() {
    if (m_PlayInSequence) m_PlayInSequence->Kill();
    m_PlayInSequence = Tweens::NewSequence();
    m_PlayInSequence->SetId(TWEEN_ID);
    // Without a container the caller still gets an empty sequence, not null, to insert into its
    // own.
    if (!CardContainer) return m_PlayInSequence;
    m_PlayInSequence->Append(T::MoveAnchored(CardContainer, Engine::Vector2(0, 0), FLY_SECONDS));
    // The turn is started from a callback rather than appended, so the sequence lasts only the 0.5
    // s flight. The button is hooked when the turn ends, about 2 s after the card set off.
    m_PlayInSequence->AppendCallback(Engine::Bound(this, [this] {
        // The turn goes on after the screen's play-in, which ends with the last card's arrival.
        T::RotateLocal(CardContainer, Engine::Vector3(0, 0, 0), TURN_SECONDS)
            ->SetEase(Ease::OutElastic, TURN_AMPLITUDE)
            ->SetId(TWEEN_ID)
            ->OnComplete(Engine::Bound(this, [this] {
                if (!m_IsComplete) HookButton();
            }));
    }));
    return m_PlayInSequence;
}

void MiniPathCard::HookButton() {
    // The flag keeps the handler from being added twice, which would run one press twice.
    if (m_ButtonHooked || !CardBtn) return;
    CardBtn->OnClick.Add(this, &MiniPathCard::HandleCardClick);
    m_ButtonHooked = true;
}

void MiniPathCard::UnhookButton() {
    if (m_ButtonHooked && CardBtn) CardBtn->OnClick.Remove(this, &MiniPathCard::HandleCardClick);
    m_ButtonHooked = false;
}

std::vector<float> MiniPathCard::QuarterTurnSeconds() {
    std::vector<float> seconds;
    float g = 2.0f;
    // Each round is a tenth shorter than the one before: 0.24, 0.216, 0.194 and so on to about
    // 0.128 s. A round uses its value twice, so the whole spin takes about 2.5 s.
    for (int32_t i = 0; i < FLIP_COUNT; ++i) {
        seconds.push_back(g * FLIP_SPEED);
        g *= 0.9f;
    }
    return seconds;
}

void MiniPathCard::HandleCardClick() {
    UnhookButton();
    Dispatch(OnCardPressed, this);
    if (!CardContainer) return;
    if (m_SelectedCardContainer) CardContainer->SetParent(m_SelectedCardContainer, true);
    if (m_FlipSequence) m_FlipSequence->Kill();
    m_FlipSequence = Tweens::NewSequence();
    m_FlipSequence->SetId(TWEEN_ID);
    // At 1.176 s the spin is between its third flip (about 1.106 s) and its fourth (about 1.476
    // s), so listeners hear of the choice while the card is still turning.
    m_FlipSequence->InsertCallback(CLICK_AT_SECONDS,
                                   Engine::Bound(this, [this] { Dispatch(OnPathClicked, this); }));
    m_FlipSequence->Insert(
        0.0f, T::MoveAnchored(CardContainer, Engine::Vector2(0, 0), ZOOM_SECONDS)->SetEase(Ease::InQuad));
    m_FlipSequence->Insert(0.0f, T::Scale(CardContainer, 2.0f, ZOOM_SECONDS)->SetEase(Ease::InExpo));
    m_FlipSequence->Insert(0.0f, T::MoveLocalZ(CardContainer, -1800.0f, ZOOM_SECONDS)->SetEase(Ease::InExpo));
    // v accumulates over the whole spin, so each tween's target continues from the previous one:
    // from (0, 0, 0) the first two are (0, 90, -12.8) and (0, 180, -25.6).
    Engine::Vector3 v = CardContainer->localEulerAngles();
    v.y += ROTATE_AXIS_Y;
    v.z -= ROTATE_AXIS_Z;
    float t = 0.0f;
    const auto turns = QuarterTurnSeconds();
    for (int32_t i = 0; i < FLIP_COUNT; ++i) {
        const float d = turns[static_cast<size_t>(i)];
        const Ease ease = i + 1 < FLIP_COUNT ? Ease::InQuad : Ease::OutQuad;
        // The faces swap at the end of a round's first quarter turn, when the card is edge-on and
        // the change is hidden. Seven swaps, an odd number, leave the back showing.
        m_FlipSequence->Insert(
            t, T::RotateLocal(CardContainer, v, d)->SetEase(ease)->OnComplete(Engine::Bound(this, [this] {
                Flip();
            })));
        v.y += ROTATE_AXIS_Y;
        v.z -= ROTATE_AXIS_Z;
        m_FlipSequence->Insert(t + d, T::RotateLocal(CardContainer, v, d)->SetEase(ease));
        v.y += ROTATE_AXIS_Y;
        v.z -= ROTATE_AXIS_Z;
        t += 2 * d;
    }
}

void MiniPathCard::DisposeSelf() {
    UnhookButton();
    OnPathClicked.Clear();
    OnCardPressed.Clear();
    // Moving the pointer out first leaves the field null before Kill runs.
    if (auto sequence = std::move(m_FlipSequence)) sequence->Kill();
    if (auto sequence = std::move(m_PlayInSequence)) sequence->Kill();
    // The turn begun in PlayIn's callback belongs to neither sequence, so it is stopped through
    // its target.
    if (CardContainer) Tweens::Kill(CardContainer);
    m_DataVO.reset();
    m_SelectedCardContainer.reset();
}

}  // namespace Vexlo::Keno
