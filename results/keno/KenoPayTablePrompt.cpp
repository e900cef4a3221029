/*
 * Builds the rows of two pay-table layouts and slides the panel that holds them in and out. Init
 * makes the rows and leaves the panel hidden above its resting place. ShowPayTable picks a layout,
 * lines up the cash rows and moves the panel to the centre; the close button sends it out below,
 * after which it is parked above again and OnClosed fires. m_Listening keeps adding and removing
 * the button's listener in pairs.
 */
#include "results/keno/KenoPayTablePrompt.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "results/keno/KenoPayLists.h"
#include "results/keno/KenoPayTableCashElement.h"
#include "results/keno/KenoPayTableTokenElement.h"
#include "results/keno/KenoResultsLayout.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<KenoPayTablePrompt>("Vexlo.Lotto.UI.KenoPayTablePrompt");
}

void KenoPayTablePrompt::DescribeFields(Engine::FieldTable<KenoPayTablePrompt>& f) {
    f.Field("Visuals", &KenoPayTablePrompt::Visuals);
    f.Field("TokenLayout", &KenoPayTablePrompt::TokenLayout);
    f.Field("CashLayout", &KenoPayTablePrompt::CashLayout);
    f.Field("TokenLayoutTokenContainer", &KenoPayTablePrompt::TokenLayoutTokenContainer);
    f.Field("CashLayoutTokenContainer", &KenoPayTablePrompt::CashLayoutTokenContainer);
    f.Field("CashLayoutCashContainer", &KenoPayTablePrompt::CashLayoutCashContainer);
    f.Field("CloseBtn", &KenoPayTablePrompt::CloseBtn);
    f.Field("KenoTokenPayTableTokenElementCopy", &KenoPayTablePrompt::KenoTokenPayTableTokenElementCopy);
    f.Field("KenoCashPayTableTokenElementCopy", &KenoPayTablePrompt::KenoCashPayTableTokenElementCopy);
    f.Field("KenoCashPayTableCashElementCopy", &KenoPayTablePrompt::KenoCashPayTableCashElementCopy);
}

// Rows are appended without clearing the lists, so a second call would double both layouts.
void KenoPayTablePrompt::Init() {
    KenoResultsLayout::Show(CashLayout, false);
    KenoResultsLayout::Show(TokenLayout, false);
    for (int m = 1; m <= MATCH_COUNT; ++m) {
        const bool hasBG = m % 2 == 0;
        const bool isFinal = m == MATCH_COUNT;
        const uint64_t tokens = KenoPayLists::StandardTokens(m);
        // A layout that can't be cloned skips its row and the loop goes on, so a row's index in
        // the list equals its match count minus 1 only if every clone worked.
        if (auto row = KenoResultsLayout::Clone<KenoPayTableTokenElement>(TOKEN_LAYOUT_ROW)) {
            row->Init(TokenLayoutTokenContainer, m, tokens, hasBG, isFinal);
            m_TokenRows.push_back(row);
        }
        if (m > 5) {
            if (auto row = KenoResultsLayout::Clone<KenoPayTableCashElement>(CASH_LAYOUT_CASH_ROW)) {
                row->Init(CashLayoutCashContainer, m, tokens, KenoPayLists::CashTimeCash(m), hasBG);
                m_CashRows.push_back(row);
            }
        } else if (auto row = KenoResultsLayout::Clone<KenoPayTableTokenElement>(CASH_LAYOUT_TOKEN_ROW)) {
            // This branch ends at 5 matches, so isFinal is false for each row it makes.
            row->Init(CashLayoutTokenContainer, m, tokens, hasBG, isFinal);
            m_CashLayoutTokenRows.push_back(row);
        }
    }
    // The rows come from the prefabs, not from these copies placed in the panel, which would
    // otherwise show as extra rows.
    KenoResultsLayout::Show(KenoTokenPayTableTokenElementCopy, false);
    KenoResultsLayout::Show(KenoCashPayTableTokenElementCopy, false);
    KenoResultsLayout::Show(KenoCashPayTableCashElementCopy, false);
    Disable();
}

// Returns the panel from y -1000, where closing leaves it, to y 1000, so that the next showing
// comes from above again.
void KenoPayTablePrompt::Disable() {
    Visuals->SetAnchoredPosition(m_PlayInStartPos);
    KenoResultsLayout::Show(Visuals->sceneObject(), false);
    KenoResultsLayout::Show(TokenLayout, false);
    KenoResultsLayout::Show(CashLayout, false);
}

void KenoPayTablePrompt::ShowPayTable(bool isCash) {
    m_IsCash = isCash;
    // A showing while the panel is already open must not add the listener again, or one tap would
    // be handled twice.
    if (!m_Listening) {
        m_Listening = true;
        CloseBtn->OnClick.Add(this, &KenoPayTablePrompt::HandleCloseBtn);
    }
    KenoResultsLayout::Show(CashLayout, m_IsCash);
    KenoResultsLayout::Show(TokenLayout, !m_IsCash);
    KenoResultsLayout::Show(Visuals->sceneObject(), true);
    // The order counts: the layout is active by now, the rebuild settles its texts, and only then
    // does OnShown measure them. The token layout has no positions that depend on text width.
    if (m_IsCash) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(Visuals);
        for (const auto& row : m_CashRows)
            row->OnShown();
    }
    // Ends a slide still running, which would pull the panel towards another target. The position
    // isn't reset, so reopening during a close turns the panel round from where it is.
    Tweens::Kill(Visuals);
    Engine::Tweening::MoveAnchored(Visuals, {0, 0}, SLIDE_SECONDS)->SetEase(Ease::OutBack);
}

void KenoPayTablePrompt::HandleCloseBtn() {
    // Removed before the slide starts, so further taps during the half second can't restart the
    // close or fire OnClosed again.
    if (m_Listening) CloseBtn->OnClick.Remove(this, &KenoPayTablePrompt::HandleCloseBtn);
    m_Listening = false;
    Tweens::Kill(Visuals);
    Engine::Tweening::MoveAnchored(Visuals, m_PlayOutEndPos, SLIDE_SECONDS)
        ->SetEase(Ease::InBack)
        ->OnComplete(Engine::Bound(this, [this] {
            // Parked first, so that OnClosed listeners find the panel hidden and may show it again
            // straight away.
            Disable();
            OnClosed.Invoke(this, Engine::EventArgs{});
        }));
}

// Can run before the fields are assigned, hence the null checks. The tween is stopped before the
// base class disposes of the object it moves.
void KenoPayTablePrompt::DisposeSelf() {
    if (m_Listening && CloseBtn) CloseBtn->OnClick.Remove(this, &KenoPayTablePrompt::HandleCloseBtn);
    m_Listening = false;
    if (Visuals) Tweens::Kill(Visuals);
    m_TokenRows.clear();
    m_CashLayoutTokenRows.clear();
    m_CashRows.clear();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
