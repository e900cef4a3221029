/*
 * Animates one contest-entry badge through its stay on the keno HUD. Init attaches it to a
 * container at zero scale with an empty filler and a transparent icon, so it stays unseen until
 * the Intro sequence runs; Collect or PlayOut then shrinks it away. Each of the three builds a
 * sequence and returns it for the HUD controller to insert in its own timeline. They share
 * m_Sequence, which Restart replaces, so it holds just the latest one built.
 */
#include "games/keno/hud/KenoProgressBarBadgeElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/RunMonitor.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/records/KenoContestEntryVO.h"

namespace Vexlo::Keno {

using Engine::Tweening::Ease;
using Engine::Tweening::Sequence;
namespace T = Engine::Tweening;

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<KenoProgressBarBadgeElement>(
    "Vexlo.Keno.KenoProgressBarBadgeElement", [](Engine::FieldTable<KenoProgressBarBadgeElement>& f) {
        f.Field("MessageLbl", &KenoProgressBarBadgeElement::MessageLbl);
        f.Field("Filler", &KenoProgressBarBadgeElement::Filler);
        f.Field("Icon", &KenoProgressBarBadgeElement::Icon);
    });
}  // namespace

void KenoProgressBarBadgeElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                                       const std::string& text, const std::string& type,
                                       const std::shared_ptr<IKenoController>& clock) {
    auto self = transform();
    self->SetParent(parent, false);
    self->SetLocalScale({0, 0, 0});
    self->SetLocalPosition({0, 0, 0});
    self->SetLocalEulerAngles({0, 0, 0});
    if (Icon) {
        auto c = Icon->color();
        c.a = 0;
        Icon->SetColor(c);
    }
    if (Filler) Filler->SetFillAmount(0);
    m_Message = text;
    m_BadgeType = type;
    if (MessageLbl) MessageLbl->SetText(text);
    if (type == Lotto::Data::KenoContestEntryVO::TYPE_EXTRA_ENTRY && Filler && clock) {
        // The clock counts this contest's cards only once the card's node has ended, so the first
        // card's badge asks for the card before it; the clock logs that and answers with card 1.
        if (clock->CardIndex() < 1)
            Tarsil::Core::RunMonitor::ReportNote(
                "the first card's weekly-award badge takes the first card's colour (the clock logs "
                "cardIndex=-1: it has not counted this card yet)");
        // A CardIndex() of 3 asks for the colour of 2, and a CardIndex() of 0 asks for -1.
        Filler->SetColor(clock->GetKenoColorForCard(clock->CardIndex() - 1));
    }
}

// The HUD controller builds a badge's intro and its exit up front, before the timeline reaches
// either. The second call therefore finds the intro already nested, and killing it here would cut
// it out of that timeline.
std::shared_ptr<Sequence> KenoProgressBarBadgeElement::Restart() {
    // One placed in the HUD's display sequence plays on there.
    if (m_Sequence && !m_Sequence->IsNested()) m_Sequence->Kill();
    m_Sequence = T::Tweens::NewSequence();
    m_Sequence->SetId("KenoProgressBarBadgeElement");
    return m_Sequence;
}

// With d = 1 the badge scales up from 0 to 1 s, the filler runs to half from 1 to 2 s, and the
// icon appears at 1.5 s and punches until 2.5 s. The whole sequence lasts 2.5 times d.
std::shared_ptr<Sequence> KenoProgressBarBadgeElement::Intro(float d) {
    auto s = Restart();
    s->Insert(0.0f, T::Scale(transform(), 1.0f, d)->SetEase(Ease::OutBack));
    if (Filler) s->Insert(d, T::Fill(Filler, 0.5f, d)->SetEase(Ease::Linear));
    if (Icon) {
        s->InsertCallback(1.5f * d, Engine::Bound(this, [this] {
                              if (!Icon) return;
                              auto c = Icon->color();
                              c.a = 1;
                              Icon->SetColor(c);
                          }));
        s->Insert(1.5f * d, T::PunchScale(Icon->transform(), {0.2f, 0.2f, 0.2f}, d, 7, 0.5f));
    }
    return s;
}

// Lasts 1 s: the badge travels and shrinks to a quarter in the first half, then to nothing at the
// target in the second. Just x and y of the position are used, and their different eases bend the
// path.
std::shared_ptr<Sequence> KenoProgressBarBadgeElement::Collect(Engine::Vector3 position) {
    auto s = Restart();
    s->Insert(0.0f, T::MoveY(transform(), position.y, 0.5f)->SetEase(Ease::InBack));
    s->Insert(0.0f, T::MoveX(transform(), position.x, 0.5f)->SetEase(Ease::InQuad));
    s->Insert(0.0f, T::Scale(transform(), 0.25f, 0.5f));
    s->Insert(0.5f, T::Scale(transform(), 0.0f, 0.5f)->SetEase(Ease::InBack));
    return s;
}

std::shared_ptr<Sequence> KenoProgressBarBadgeElement::PlayOut() {
    auto s = Restart();
    s->Insert(0.0f, T::Scale(transform(), 0.0f, 0.5f)->SetEase(Ease::InBack));
    return s;
}

void KenoProgressBarBadgeElement::DisposeSelf() {
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Keno
