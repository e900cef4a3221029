/*
 * Shows a prize on a ball target and keeps track of where its label belongs. SetData stores the
 * prize and refreshes the texts, writing each value to a main label and its overlay copy so the
 * two match. OnCreate records the label container's place, and ResetLabel puts it back after it
 * has been moved elsewhere, so waking must come before any reset.
 */
#include "games/powerball/BallTarget.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "path/load/PrizeDataVO.h"

namespace Vexlo::Lotto::Game::PowerBall {

namespace {

template <typename T>
void Describe(Engine::FieldTable<T>& f) {
    f.Field("LabelContainer", &T::LabelContainer);
    f.Field("BallTargetImage", &T::BallTargetImage);
    f.Field("BallTargetGlow", &T::BallTargetGlow);
    f.Field("PrizeValueText", &T::PrizeValueText);
    f.Field("PrizeValueOverlayText", &T::PrizeValueOverlayText);
    f.Field("PrizeTypeText", &T::PrizeTypeText);
    f.Field("PrizeTypeOverlayText", &T::PrizeTypeOverlayText);
}

const bool s_Registered = Engine::ComponentRegistry::Register<BallTarget>(
                              "Vexlo.Lotto.Game.PowerBall.BallTarget", Describe<BallTarget>) &&
                          Engine::ComponentRegistry::Register<BallTargetDS>(
                              "Vexlo.Lotto.Game.PowerBall.BallTargetDS", Describe<BallTargetDS>);

std::string Lower(std::string text) {
    // The unsigned char parameter matters: passing a negative char to tolower is undefined. The
    // conversion goes byte by byte, so multi-byte characters are not lowercased as a whole.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

template <typename TImage>
void BasicBallTarget<TImage>::SetData(std::shared_ptr<Data::PrizeDataVO> data) {
    m_Data = std::move(data);
    UpdateLabels();
}

// Null data returns early, so texts from an earlier prize stay on show. An overlay is written only
// when its main label exists.
template <typename TImage>
void BasicBallTarget<TImage>::UpdateLabels() {
    if (!m_Data) return;
    if (PrizeValueText) {
        const std::string value = m_Data->GetValueString();
        if (PrizeValueOverlayText) PrizeValueOverlayText->SetText(value);
        PrizeValueText->SetText(value);
    }
    if (PrizeTypeText) {
        const std::string type = Lower(m_Data->GetTypeString());
        if (PrizeTypeOverlayText) PrizeTypeOverlayText->SetText(type);
        PrizeTypeText->SetText(type);
    }
}

template <typename TImage>
std::shared_ptr<Engine::UI::RectTransform> BasicBallTarget<TImage>::rectTransform() {
    // The cast result is cached; while it is null, the next call tries again.
    if (!m_RectTransform) m_RectTransform = std::dynamic_pointer_cast<Engine::UI::RectTransform>(transform());
    return m_RectTransform;
}

// The position is local to the target's parent, with z dropped. A target at (120, 40) with an
// offset of (0, 10) gives (120, 50); with no transform, the result is the offset alone.
template <typename TImage>
Engine::Vector2 BasicBallTarget<TImage>::CupPosition() {
    const auto t = transform();
    const Engine::Vector3 at = t ? t->localPosition() : Engine::Vector3::zero();
    return Engine::Vector2{at.x, at.y} + m_CupPositionOffset;
}

template <typename TImage>
void BasicBallTarget<TImage>::ResetLabel() {
    if (!LabelContainer) return;
    // Parenting comes first because the sibling index and local position both refer to the parent.
    // The recorded values fit when the container was a direct child of this target on waking.
    LabelContainer->SetParent(transform(), true);
    LabelContainer->SetSiblingIndex(m_OriginalSiblingIndex);
    LabelContainer->SetLocalPosition(m_OriginalLabelPosition);
}

template <typename TImage>
void BasicBallTarget<TImage>::OnCreate() {
    TBehaviour::OnCreate();
    if (!LabelContainer) return;
    m_OriginalLabelPosition = LabelContainer->localPosition();
    m_OriginalSiblingIndex = LabelContainer->GetSiblingIndex();
}

// These lines emit the template's members for both picture kinds, as their bodies are visible only
// in this source file.
template class BasicBallTarget<Engine::UI::Image>;
template class BasicBallTarget<Engine::UI::RawImage>;

}  // namespace Vexlo::Lotto::Game::PowerBall
