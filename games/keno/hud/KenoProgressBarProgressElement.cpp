/*
 * Drives one bar item through the states its data record asks for. Init places the item, decides
 * between card and mini path and stores the matching update as a member function pointer;
 * SetCurrentState later swaps the record and calls through that pointer. Each update returns a
 * sequence, and much of the visible change sits in that sequence's callbacks rather than in the
 * call itself. Blinking dots are the exception: once started they run on tweens of their own,
 * outside the returned sequence, until those are killed.
 */
#include "games/keno/hud/KenoProgressBarProgressElement.h"

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "games/keno/card/KenoCardSupport.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/records/ProgressBarElementVO.h"

namespace Vexlo::Keno {

using Engine::Tweening::Ease;
using Engine::Tweening::Sequence;
using Engine::Tweening::Tweens;
namespace T = Engine::Tweening;

namespace {
// Registration happens while the program's static objects are initialised. The type name and the
// field keys are plain strings, so the compiler does not notice when one of them no longer matches
// what a layout uses.
const bool s_Registered = Engine::ComponentRegistry::Register<KenoProgressBarProgressElement>(
    "Vexlo.Keno.KenoProgressBarProgressElement", [](Engine::FieldTable<KenoProgressBarProgressElement>& f) {
        f.Field("CardContainer", &KenoProgressBarProgressElement::CardContainer);
        f.Field("MiniPathContainer", &KenoProgressBarProgressElement::MiniPathContainer);
        f.Field("LockedContainer", &KenoProgressBarProgressElement::LockedContainer);
        f.Field("UnlockFiller", &KenoProgressBarProgressElement::UnlockFiller);
        f.Field("CheckMark", &KenoProgressBarProgressElement::CheckMark);
        f.Field("CardNumber", &KenoProgressBarProgressElement::CardNumber);
        f.Field("MiniPathDots", &KenoProgressBarProgressElement::MiniPathDots);
        f.Field("DisabledDotColor", &KenoProgressBarProgressElement::DisabledDotColor);
        f.Field("ActiveDotColor", &KenoProgressBarProgressElement::ActiveDotColor);
    });
}  // namespace

// A clock set on the item wins over the app's. The result can still be null, so callers have to
// check it.
std::shared_ptr<IKenoController> KenoProgressBarProgressElement::Clock() const {
    return m_Clock ? m_Clock : KenoCardSupport::AppClock();
}

// Reads the record, not the stored state, so it changes as soon as SetCurrentState has swapped the
// record. Without a record it is false.
bool KenoProgressBarProgressElement::IsCompleted() const {
    return DataVO && DataVO->IsCompleted;
}

// Expects a one-based card number. The clock, if the item is to have its own, must be set before
// this call, because the card colour is read here once and kept.
void KenoProgressBarProgressElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                                          const std::shared_ptr<Lotto::Data::ProgressBarElementVO>& data,
                                          int32_t cardNumber) {
    auto self = transform();
    self->SetParent(parent, false);
    self->SetLocalScale({1, 1, 1});
    self->SetLocalPosition({0, 0, 0});
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(self)) rect->SetSizeDelta({0, 0});
    DataVO = data;
    // Type is read only here: later records cannot turn a card into a mini path. A null record, or
    // a type other than CARD_TYPE, gives a mini path.
    m_IsCard = data && data->Type == CARD_TYPE;
    if (CardContainer) CardContainer->SetActive(m_IsCard);
    if (MiniPathContainer) MiniPathContainer->SetActive(!m_IsCard);
    m_CardNumber = cardNumber;
    if (m_IsCard) {
        const auto clock = Clock();
        // The clock counts cards from zero, so card 2 asks for the colour of index 1. Without a
        // clock the card is white.
        m_CardColor = clock ? clock->GetKenoColorForCard(cardNumber - 1) : Engine::Color::white();
        if (UnlockFiller) {
            UnlockFiller->SetColor(m_CardColor);
            // The filler starts empty so that an animated unlock has the whole way from 0 to 1 to
            // fill.
            UnlockFiller->SetFillAmount(0);
        }
        // Pads to two digits: 2 becomes "02", while 12 stays "12".
        if (CardNumber) CardNumber->SetText(fmt::format("{:02}", cardNumber));
        if (CheckMark) {
            CheckMark->SetColor(m_CardColor);
            CheckMark->transform()->SetLocalScale({0, 0, 0});
        }
        // The pointer must be set before the unanimated update that ends this method. A new item
        // already counts as Locked, so for a locked card that update returns an empty sequence.
        m_UpdateMethod = &KenoProgressBarProgressElement::UpdateCard;
    } else {
        m_UpdateMethod = &KenoProgressBarProgressElement::UpdateMiniPath;
    }
    (this->*m_UpdateMethod)(false);
}

// Call Init first: until then the pointer leads to UpdateMiniPath, even for a card.
std::shared_ptr<Sequence> KenoProgressBarProgressElement::SetCurrentState(
    const std::shared_ptr<Lotto::Data::ProgressBarElementVO>& vo) {
    DataVO = vo;
    return (this->*m_UpdateMethod)(true);
}

// Completed is tested before unlocked, so a record with both flags set is Complete. A null record
// is Locked.
KenoProgressBarProgressElement::CardElementState KenoProgressBarProgressElement::StateOf() const {
    if (DataVO && DataVO->IsCompleted) return CardElementState::Complete;
    if (DataVO && DataVO->IsUnlocked) return CardElementState::Unlocked;
    return CardElementState::Locked;
}

// Compares the record's state with the last one applied and returns an empty sequence when they
// match, so the caller can chain the result without a null check. The new state is stored at once,
// which means CurrentState runs ahead of the picture while the sequence plays.
std::shared_ptr<Sequence> KenoProgressBarProgressElement::UpdateCard(bool animate) {
    auto s = Tweens::NewSequence();
    s->SetId("KenoProgressBarProgressElement");
    const auto state = StateOf();
    if (state == CardElementState::Complete) {
        Engine::Log::Info(fmt::format("Card {}: Complete", m_CardNumber));
        if (m_CurrentCardElementState == CardElementState::Complete) return s;
        m_CurrentCardElementState = CardElementState::Complete;
        if (!animate) {
            s->AppendCallback(Engine::Bound(this, [this] {
                if (CheckMark) CheckMark->transform()->SetLocalScale({1, 1, 1});
                if (LockedContainer) LockedContainer->SetActive(false);
            }));
        } else {
            // Zeroed during the call, not in the sequence, so the check mark stays hidden while
            // this sequence waits for its turn in a chain.
            if (CheckMark) CheckMark->transform()->SetLocalScale({0, 0, 0});
            s->AppendCallback(Engine::Bound(this, [this] {
                if (LockedContainer) LockedContainer->SetActive(false);
            }));
            // Appended after the callback, so the locked look goes first. OutBack carries the
            // scale a little past 1 before it settles, within the 0.7 s.
            if (CheckMark) s->Append(T::Scale(CheckMark->transform(), 1.0f, 0.7f)->SetEase(Ease::OutBack));
        }
        return s;
    }
    if (state == CardElementState::Unlocked) {
        Engine::Log::Info(fmt::format("Card {}: Unlocked", m_CardNumber));
        if (m_CurrentCardElementState == CardElementState::Unlocked) return s;
        m_CurrentCardElementState = CardElementState::Unlocked;
        if (animate) {
            // Number colour and fill are both inserted at 0 and run side by side, so the unlock
            // lasts one second, not two.
            if (CardNumber) s->Insert(0.0f, T::ColorTo(CardNumber, m_CardColor, 1.0f));
            if (UnlockFiller) s->Insert(0.0f, T::Fill(UnlockFiller, 1.0f, 1.0f));
            // The Locked branch switches the filler's object off, so it has to be on again for the
            // fill to be seen.
            s->InsertCallback(0.0f, Engine::Bound(this, [this] {
                                  if (UnlockFiller) UnlockFiller->sceneObject()->SetActive(true);
                              }));
        } else {
            s->InsertCallback(0.0f, Engine::Bound(this, [this] {
                                  if (CardNumber) CardNumber->SetColor(m_CardColor);
                                  if (LockedContainer) LockedContainer->SetActive(true);
                                  if (UnlockFiller) {
                                      UnlockFiller->sceneObject()->SetActive(true);
                                      UnlockFiller->SetFillAmount(1);
                                  }
                              }));
        }
        return s;
    }
    // Only a card that was unlocked or complete before gets past this check.
    if (m_CurrentCardElementState == CardElementState::Locked) return s;
    m_CurrentCardElementState = CardElementState::Locked;
    s->InsertCallback(0.0f, Engine::Bound(this, [this] {
                          if (LockedContainer) LockedContainer->SetActive(true);
                          if (UnlockFiller) UnlockFiller->sceneObject()->SetActive(false);
                          if (CheckMark) CheckMark->transform()->SetLocalScale({0, 0, 0});
                          if (CardNumber) CardNumber->SetColor(DisabledDotColor);
                      }));
    return s;
}

// Ignores the animate flag and, unlike UpdateCard, does not skip a repeated state: a second
// unlocked record starts the dots afresh.
std::shared_ptr<Sequence> KenoProgressBarProgressElement::UpdateMiniPath(bool) {
    auto s = Tweens::NewSequence();
    s->SetId("KenoProgressBarProgressElement");
    const auto state = StateOf();
    if (state == CardElementState::Complete) {
        m_CurrentCardElementState = CardElementState::Complete;
        s->InsertCallback(0.0f, Engine::Bound(this, [this] {
                              for (const auto& dot : MiniPathDots)
                                  if (dot) dot->SetColor(Engine::Color::white());
                          }));
        return s;
    }
    if (state == CardElementState::Unlocked) {
        m_CurrentCardElementState = CardElementState::Unlocked;
        float at = 0.5f;
        for (size_t i = 0; i < MiniPathDots.size(); ++i) {
            const auto& dot = MiniPathDots[i];
            if (!dot) continue;
            // A blink left from an earlier update would otherwise paint over the disabled colour
            // set next.
            Tweens::Kill(dot);
            dot->SetColor(DisabledDotColor);
            // The gap grows with the index: adding 0, 0.1, 0.2, 0.3 and 0.4 to 0.5 starts five
            // dots at 0.5, 0.6, 0.8, 1.1 and 1.5 s. A null dot is skipped before this line and
            // adds no gap.
            at += 0.1f * static_cast<float>(i);
            // The callback holds the dot weakly, so a waiting sequence does not keep it alive.
            std::weak_ptr<Engine::UI::Image> weak = dot;
            s->InsertCallback(at, Engine::Bound(this, [this, weak] {
                                  if (auto d = weak.lock()) Blink(d);
                              }));
        }
        return s;
    }
    s->InsertCallback(0.0f, Engine::Bound(this, [this] {
                          for (const auto& dot : MiniPathDots)
                              if (dot) dot->SetColor(DisabledDotColor);
                      }));
    return s;
}

// Fades the dot to the other colour and calls itself on completion, which makes an endless loop. A
// dot at the disabled colour reaches the active one after 0.25 s and is back after 0.5 s. A dot
// with some third colour goes to the active one first.
void KenoProgressBarProgressElement::Blink(const std::shared_ptr<Engine::UI::Image>& dot) {
    Tweens::Kill(dot);
    const Engine::Color to = dot->color() == ActiveDotColor ? DisabledDotColor : ActiveDotColor;
    std::weak_ptr<Engine::UI::Image> weak = dot;
    T::ColorTo(dot, to, BLINK_SECONDS)->OnComplete(Engine::Bound(this, [this, weak] {
        if (auto d = weak.lock()) Blink(d);
    }));
}

// Kills each tween before setting the colour; the other way round, the running blink could change
// the colour again.
void KenoProgressBarProgressElement::ResetMiniPathDots() {
    for (const auto& dot : MiniPathDots) {
        if (!dot) continue;
        Tweens::Kill(dot);
        dot->SetColor(DisabledDotColor);
    }
}

// The dots are stopped first, while the item still holds them, and the base class is disposed
// last.
void KenoProgressBarProgressElement::DisposeSelf() {
    ResetMiniPathDots();
    DataVO.reset();
    m_Clock.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Keno
