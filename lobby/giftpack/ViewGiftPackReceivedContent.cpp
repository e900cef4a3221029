/*
 * Moves the gift tag and the open button between their layout positions and a screen height away,
 * and reports when the motion ends. PlayArrive and PlayLeave each build a sequence and hand it to
 * Run, which stops the one in progress, tags the new one and keeps it in m_Sequence. A part
 * missing from the layout is left out of the motion. DisposeSelf kills what is still running
 * before the base class cleans up.
 */
#include "lobby/giftpack/ViewGiftPackReceivedContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::GiftPack {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewGiftPackReceivedContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.GiftPack.ViewGiftPackReceivedContent");

float ScreenHeight() {
    return static_cast<float>(Engine::Screen::height());
}
}  // namespace

void ViewGiftPackReceivedContent::DescribeFields(Engine::FieldTable<ViewGiftPackReceivedContent>& f) {
    using C = ViewGiftPackReceivedContent;
    f.Field("m_giftTag", &C::m_giftTag);
    f.Field("m_openButtonRect", &C::m_openButtonRect);
    f.Field("OpenGiftBtn", &C::OpenGiftBtn);
    f.Field("m_giverName", &C::m_giverName);
    f.Field("m_receiverName", &C::m_receiverName);
}

void ViewGiftPackReceivedContent::AssertEditorAssignments() {
    AssertAssigned(m_giftTag, "m_giftTag");
    AssertAssigned(m_openButtonRect, "m_openButtonRect");
    AssertAssigned(OpenGiftBtn, "OpenGiftBtn");
    AssertAssigned(m_giverName, "m_giverName");
    AssertAssigned(m_receiverName, "m_receiverName");
}

// The resting heights are read from the parts as they stand, so this must start while both are in
// their layout places. With a screen height of 1080 and a tag resting at y = 120, the tag jumps to
// 1080 and slides down to 120, while the button starts from -1080.
void ViewGiftPackReceivedContent::PlayArrive(std::function<void()> done) {
    using namespace Engine::Tweening;
    const float height = ScreenHeight();
    auto sequence = Tweens::NewSequence();
    if (m_giftTag) {
        const float y = m_giftTag->anchoredPosition().y;
        m_giftTag->SetAnchoredPosition({m_giftTag->anchoredPosition().x, height});
        sequence->Join(MoveAnchoredY(m_giftTag, y, ARRIVE_SECONDS)->SetEase(Ease::InQuad));
    }
    if (m_openButtonRect) {
        const float y = m_openButtonRect->anchoredPosition().y;
        m_openButtonRect->SetAnchoredPosition({m_openButtonRect->anchoredPosition().x, -height});
        sequence->Join(MoveAnchoredY(m_openButtonRect, y, ARRIVE_SECONDS)->SetEase(Ease::InQuad));
    }
    // The parts are already off at the screen's edge when the delay starts, so they are out of
    // place during the pause, not waiting in view.
    sequence->SetDelay(ARRIVE_DELAY);
    Run(sequence, std::move(done));
}

// Starts from wherever the parts are now, so no position is set first.
void ViewGiftPackReceivedContent::PlayLeave(std::function<void()> done) {
    using namespace Engine::Tweening;
    const float height = ScreenHeight();
    auto sequence = Tweens::NewSequence();
    if (m_giftTag) sequence->Join(MoveAnchoredY(m_giftTag, height, LEAVE_SECONDS)->SetEase(Ease::OutQuad));
    if (m_openButtonRect)
        sequence->Join(MoveAnchoredY(m_openButtonRect, -height, LEAVE_SECONDS)->SetEase(Ease::OutQuad));
    Run(sequence, std::move(done));
}

void ViewGiftPackReceivedContent::Run(std::shared_ptr<Engine::Tweening::Sequence> sequence,
                                      std::function<void()> done) {
    // The old sequence must stop, or two would drive the same positions. The member is emptied
    // before Kill, so nothing that Kill sets off finds the old handle.
    if (auto running = std::exchange(m_Sequence, nullptr)) running->Kill();
    sequence->SetId(TWEEN_ID);
    sequence->OnComplete(Engine::Bound(this, [this, done = std::move(done)] {
        // Cleared before done runs, because done may start another sequence; clearing afterwards
        // would drop the new one's handle.
        m_Sequence.reset();
        if (done) done();
    }));
    m_Sequence = std::move(sequence);
}

// Stops by id, and the id is a constant shared by all instances of the class; DisposeSelf goes
// through this instance's own handle instead.
void ViewGiftPackReceivedContent::ClearAnimations() {
    m_Sequence.reset();
    Engine::Tweening::Tweens::Kill(TWEEN_ID);
}

void ViewGiftPackReceivedContent::DisposeSelf() {
    if (auto running = std::exchange(m_Sequence, nullptr)) running->Kill();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::GiftPack
