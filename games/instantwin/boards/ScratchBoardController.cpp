/*
 * Connects a board's buttons and scratch surface to their handlers and turns each scratch update
 * into a brush stamp, a particle burst and a check of the squares. Controls are fetched afresh
 * from the derived board on each use, and parts a layout lacks are skipped. The stored tokens are
 * the only record of what is registered, and the scratch token also decides IsInteractive.
 */
#include "games/instantwin/boards/ScratchBoardController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/boards/BoardSupport.h"
#include "games/instantwin/scratch/ScratchAreaControl.h"
#include "games/instantwin/scratch/ScratchSurface.h"

namespace Vexlo::Lotto::Scratch {

void ScratchBoardController::AddListeners() {
    // Makes adding repeatable: old tokens are released before they are overwritten, as a lost
    // token could no longer be removed.
    RemoveListeners();
    const auto c = Controls();
    if (!c) return;
    if (c->RevealAllBtn)
        m_RevealToken = c->RevealAllBtn->OnClick.Add(this, [this] { HandleRevealAllOnClick(); });
    // The path-game base's handlers play the button sound.
    if (c->RulesBtn) m_RulesToken = c->RulesBtn->OnClick.Add(this, [this] { HandleRulesBtnOnClick(); });
    if (c->FactsBtn) m_FactsToken = c->FactsBtn->OnClick.Add(this, [this] { HandleFactsBtnOnClick(); });
    if (c->PaytableBtn)
        m_PaytableToken = c->PaytableBtn->OnClick.Add(this, [this] { HandlePaytableBtnOnClick(); });
    if (c->ScratchSurface)
        m_ScratchToken = c->ScratchSurface->OnScratchUpdate.Add(this, [this] { HandleOnScratchUpdate(); });
}

void ScratchBoardController::RemoveRevealAllListener() {
    if (const auto c = Controls(); c && c->RevealAllBtn) c->RevealAllBtn->OnClick.Remove(m_RevealToken);
    m_RevealToken = 0;
}

// Zeroing the token here is what turns IsInteractive false. With no content the token keeps its
// value.
void ScratchBoardController::RemoveScratchListener() {
    if (const auto c = Controls(); c && c->ScratchSurface)
        c->ScratchSurface->OnScratchUpdate.Remove(std::exchange(m_ScratchToken, 0));
}

void ScratchBoardController::RemoveListeners() {
    const auto c = Controls();
    // Without controls there is nothing to detach from, so the tokens stay as they are.
    if (!c) return;
    RemoveRevealAllListener();
    if (c->RulesBtn) c->RulesBtn->OnClick.Remove(std::exchange(m_RulesToken, 0));
    if (c->FactsBtn) c->FactsBtn->OnClick.Remove(std::exchange(m_FactsToken, 0));
    if (c->PaytableBtn) c->PaytableBtn->OnClick.Remove(std::exchange(m_PaytableToken, 0));
    RemoveScratchListener();
}

void ScratchBoardController::HandleRevealAllOnClick() {
    // Removed first, so a second click cannot start another reveal.
    RemoveRevealAllListener();
    BoardSupport::PlaySound(BUTTON_SOUND);
    RevealAll();
}

void ScratchBoardController::HandleOnScratchUpdate() {
    const auto c = Controls();
    if (!m_ScratchAreaControl || !c) return;
    const auto local = BoardSupport::ScratchAtPointer(*m_ScratchAreaControl, c->ScratchArea, m_Canvas);
    // A pointer off the area leaves the last position, the anchor and the particles unchanged.
    if (!local) return;
    m_ScratchPosition = *local;
    // The anchor moves before the particles play, so the burst follows the finger.
    if (c->ScratchCardAnchor) c->ScratchCardAnchor->SetAnchoredPosition(m_ScratchPosition);
    if (c->ScratchParticles) c->ScratchParticles->Play();
    // Last, because the board's own check may rely on the updated m_ScratchPosition.
    CheckForScratches();
}

}  // namespace Vexlo::Lotto::Scratch
