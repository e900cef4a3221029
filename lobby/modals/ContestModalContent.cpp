/*
 * Lays out and animates the contest modal. The banner starts hidden; SetContentImage sizes it from
 * its texture, shows it and moves the close button to match. Both fades run through
 * FadeBackground, which first clears what is running, and disposal uses the same cleanup.
 */
#include "lobby/modals/ContestModalContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
// The constant exists for its initializer, which registers the type under this name during static
// initialization.
const bool s_Registered = Engine::ComponentRegistry::Register<ContestModalContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.ContestModalContent");
}

void ContestModalContent::DescribeFields(Engine::FieldTable<ContestModalContent>& f) {
    using C = ContestModalContent;
    f.Field("ContestImage", &C::ContestImage);
    f.Field("ContestImageImageRect", &C::ContestImageImageRect);
    f.Field("Visuals", &C::Visuals);
    f.Field("Background", &C::Background);
    f.Field("CloseBtn", &C::CloseBtn);
}

void ContestModalContent::AssertEditorAssignments() {
    AssertAssigned(ContestImage, "ContestImage");
    AssertAssigned(ContestImageImageRect, "ContestImageImageRect");
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(Background, "Background");
    AssertAssigned(CloseBtn, "CloseBtn");
}

void ContestModalContent::InitView() {
    ContestImage->sceneObject()->SetActive(false);
    m_Sequence = Engine::Tweening::Tweens::NewSequence();
}

void ContestModalContent::SetContentImage(const std::shared_ptr<Engine::Texture2D>& texture) {
    // The size test also keeps the division below away from a zero height. An early return leaves
    // the banner and button as they were.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    ContestImage->sceneObject()->SetActive(true);
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    const float r = w / h;
    Engine::Vector2 size{w, h};
    // A 1700 x 850 texture has r = 2 and becomes 850 x 425; a 700 x 1400 one has r = 0.5 and
    // becomes 350 x 700. A 400 x 300 one meets neither limit and keeps its size, so small banners
    // are not enlarged.
    if (r > 1 && w >= MAX_WIDTH_CONTEST_BANNER + 1)
        size = {MAX_WIDTH_CONTEST_BANNER, MAX_WIDTH_CONTEST_BANNER / r};
    else if (r <= 1 && h >= MAX_HEIGHT_CONTEST_BANNER + 1)
        size = {r * MAX_HEIGHT_CONTEST_BANNER, MAX_HEIGHT_CONTEST_BANNER};
    ContestImage->SetTexture2D(texture);
    ContestImage->SetNativeSize();
    // Has to follow SetNativeSize, which sizes the image from its texture and would overwrite the
    // fitted size.
    ContestImageImageRect->SetSizeDelta(size);
    // Takes the rect's position as the banner's centre. At (0, 0) with a size of 850 x 425, the
    // button lands at (425 + 25, 212.5 + 25) = (450, 237.5).
    const auto at = ContestImageImageRect->localPosition();
    CloseBtn->sceneObject()->transform()->SetLocalPosition(
        {at.x + size.x / 2 + CLOSE_BUTTON_OFFSET, at.y + size.y / 2 + CLOSE_BUTTON_OFFSET, 0});
}

void ContestModalContent::SetBackgroundColor(const Engine::Color& color) {
    Background->SetColor(color);
}

void ContestModalContent::FadeOutBackground() {
    FadeBackground(0);
}

void ContestModalContent::FadeInBackground() {
    FadeBackground(1);
}

void ContestModalContent::FadeBackground(float alpha) {
    if (!Background) return;
    // A sequence takes no more tweens once it has started, so each fade gets a sequence of its own.
    ClearAnimations();
    m_Sequence = Engine::Tweening::Tweens::NewSequence();
    // The sequence and its tween carry the same id, so the kill by id in ClearAnimations covers
    // both.
    m_Sequence->SetId(TWEEN_ID);
    m_Sequence->Append(Engine::Tweening::Fade(Background, alpha, FADE_TIME)->SetId(TWEEN_ID));
}

void ContestModalContent::ClearAnimations() {
    Engine::Tweening::Tweens::Kill(TWEEN_ID);
    // The move empties m_Sequence before the kill, so a second call, as when the controller and
    // then DisposeSelf clear the animations, finds no sequence left.
    if (auto sequence = std::move(m_Sequence)) sequence->Kill();
}

void ContestModalContent::DisposeSelf() {
    ClearAnimations();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
