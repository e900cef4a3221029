/*
 * Animates the card's parts between two sets of positions, the resting ones read from the layout
 * and the lowered ones derived from them. Init records both sets and moves the parts down, so it
 * has to run before the sequence methods. PlayIn then measures the number columns that
 * PlayInNumbers and PlayOut walk through. After a submission PlayInComplete, ShuffleCards and
 * PlayOutComplete run in that order. They all share one running sequence, so starting a step
 * before the previous one has finished cuts that one short.
 */
#include "games/keno/card/ViewKenoCardsTransitionManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentManager.h"
#include "games/keno/card/KenoCardCompleteElement.h"
#include "games/keno/card/KenoNumberButton.h"
#include "games/lotto/hud/LottoHUDController.h"
#include "games/lotto/hud/LottoHUDInitData.h"
#include "rewards/util/AspectRatioUtil.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Engine::Vector2;
using Engine::Tweening::Ease;
using Engine::Tweening::Sequence;
namespace T = Engine::Tweening;

namespace {
// Smaller y is further down: {100, 50} lowered by 800 gives {100, -750}.
Vector2 Lowered(Vector2 at, float by) {
    return {at.x, at.y - by};
}
}  // namespace

// Kills the old sequence before creating its successor, so two of them never move the same parts
// at once. The new one is kept in m_Sequence as well as returned, so a caller that appends to it
// extends the sequence a later step will kill.
std::shared_ptr<Sequence> ViewKenoCardsTransitionManager::NewSequence() {
    KillSequence();
    m_Sequence = T::Tweens::NewSequence();
    m_Sequence->SetId(TWEEN_ID);
    return m_Sequence;
}

// Takes the current anchored positions as the resting ones, so it must see the parts where the
// layout put them. A second call after the parts were lowered would record the lowered places as
// resting places.
void ViewKenoCardsTransitionManager::Init(
    const std::vector<std::shared_ptr<KenoNumberButton>>& kenoNumberButtons) {
    m_KenoNumbers = kenoNumberButtons;
    m_AspectScale = Lotto::AspectRatioUtil::GetFullScale();
    for (const auto& rect :
         {HeaderContent, MainContent, FooterContent, CompleteVisuals, CompleteFooterContent})
        if (rect) rect->SetLocalScale(m_AspectScale);
    for (const auto& t : CompletedParticles)
        if (t) t->SetLocalScale(m_AspectScale);

    if (CurrentCompleteCard) {
        m_CurrentCompleteCardStartPos = CurrentCompleteCard->anchoredPosition();
        m_CurrentCompleteCardEndPos = Lowered(m_CurrentCompleteCardStartPos, CARD_DROP);
        CurrentCompleteCard->SetAnchoredPosition(m_CurrentCompleteCardEndPos);
    }
    if (CompleteFooterContent) {
        m_CompleteFooterStartPos = CompleteFooterContent->anchoredPosition();
        m_CompleteFooterEndPos = Lowered(m_CompleteFooterStartPos, FOOTER_DROP);
        CompleteFooterContent->SetAnchoredPosition(m_CompleteFooterEndPos);
    }
    // Shuffles a copy, leaving the layout's own list in order, so that the tiles later fly in at
    // random. Each step swaps the last open slot with a random one at or before it, which needs
    // Range to exclude its upper bound: with i = 5 the index must be 0 to 4.
    m_CompletedElements = CompletedElements;
    for (size_t i = m_CompletedElements.size(); i > 1; --i)
        std::swap(
            m_CompletedElements[i - 1],
            m_CompletedElements[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(i)))]);
    // Filled after the shuffle because PlayInComplete pairs tiles and positions by index;
    // shuffling later would send tiles to each other's places. The tiles themselves must not be
    // null here, unlike the single references above.
    m_CompletedElementsStartPos.clear();
    m_CompletedElementsEndPos.clear();
    for (const auto& tile : m_CompletedElements) {
        m_CompletedElementsStartPos.push_back(tile->anchoredPosition());
        m_CompletedElementsEndPos.push_back(Lowered(tile->anchoredPosition(), CARD_DROP));
        tile->SetAnchoredPosition(m_CompletedElementsEndPos.back());
    }
    if (HeaderContent) {
        m_HeaderContentStartPos = HeaderContent->anchoredPosition();
        m_HeaderContentEndPos = Lowered(m_HeaderContentStartPos, HeaderContent->sizeDelta().y);
        HeaderContent->SetAnchoredPosition(m_HeaderContentEndPos);
    }
    // The footer's parts all drop by the height of the whole footer, not their own. Without
    // FooterContent the drop is 0 and they stay where they are.
    const float footerHeight = FooterContent ? FooterContent->sizeDelta().y : 0.0f;
    m_FooterContentsStartPos.clear();
    m_FooterContentsEndPos.clear();
    for (const auto& part : FooterContents) {
        m_FooterContentsStartPos.push_back(part->anchoredPosition());
        m_FooterContentsEndPos.push_back(Lowered(part->anchoredPosition(), footerHeight));
        part->SetAnchoredPosition(m_FooterContentsEndPos.back());
    }
    for (const auto& object : CompletedContent)
        if (object) object->SetActive(false);
    m_CurrentCard = CurrentCompleteCard
                        ? CurrentCompleteCard->sceneObject()->GetComponent<KenoCardCompleteElement>()
                        : nullptr;
    // A current card with index 2 makes 3 the next one. ShuffleCards looks for the tile with this
    // index.
    m_NextCardIndex = m_CurrentCard ? m_CurrentCard->CardIndex + 1 : 0;
}

std::shared_ptr<Sequence> ViewKenoCardsTransitionManager::PlayIn() {
    auto s = NewSequence();
    // Columns are measured on the first PlayIn only, 0.1 seconds into the sequence. Until that
    // callback has run m_SortedKenoNumbers is empty, and PlayInNumbers or PlayOut would have no
    // buttons to animate.
    if (!m_TEMP_WasPlayed) {
        m_TEMP_WasPlayed = true;
        s->InsertCallback(0.1f, Engine::Bound(this, [this] { MeasureColumns(); }));
    }
    if (HeaderContent) s->Insert(0.5f, T::MoveAnchored(HeaderContent, m_HeaderContentStartPos, 0.5f));
    // Parts start 0.1 seconds apart and take 0.25 each, so with three of them the last starts at
    // 0.95 and lands at 1.2, after the header has arrived at 1.0.
    for (size_t i = 0; i < FooterContents.size(); ++i)
        s->Insert(0.75f + 0.1f * static_cast<float>(i),
                  T::MoveAnchored(FooterContents[i], m_FooterContentsStartPos[i], 0.25f));
    return s;
}

void ViewKenoCardsTransitionManager::MeasureColumns() {
    ++m_ColumnMeasurements;
    // The map groups buttons by exactly equal x and iterates in ascending order, which yields the
    // columns from left to right. Inside a column the buttons keep their order from Init.
    std::map<float, std::vector<std::shared_ptr<KenoNumberButton>>> columns;
    for (const auto& button : m_KenoNumbers) {
        auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(button->transform());
        columns[rect ? rect->anchoredPosition().x : 0.0f].push_back(button);
    }
    m_SortedKenoNumbers.clear();
    for (auto& [x, column] : columns)
        m_SortedKenoNumbers.push_back(std::move(column));
    // The columns are already stored at this point, so a layout without the grid references still
    // gets its column animation and only skips the fitting below.
    if (!GridAnchor || !KenoNumbersGridLayout || m_KenoNumbers.empty()) return;
    const Vector2 cell = KenoNumbersGridLayout->cellSize();
    auto last = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_KenoNumbers.back()->transform());
    GridAnchor->SetSizeDelta(cell);
    // Puts the anchor half a cell below the last button's position: with the button at y = -400
    // and cells 100 high, it lands at -450.
    GridAnchor->SetAnchoredPosition({0, (last ? last->anchoredPosition().y : 0.0f) - cell.y / 2});
    // When the anchor falls below the footer's, the cells lose GRID_SHRINK in height, once per
    // measurement, and keep their width: 100 becomes 95.
    if (FooterAnchor && GridAnchor->position().y < FooterAnchor->position().y)
        KenoNumbersGridLayout->SetCellSize({cell.x, cell.y - GRID_SHRINK});
}

std::shared_ptr<Sequence> ViewKenoCardsTransitionManager::PlayInNumbers() {
    auto s = NewSequence();
    for (size_t c = 0; c < m_SortedKenoNumbers.size(); ++c)
        for (const auto& button : m_SortedKenoNumbers[c]) {
            // The callback holds the button weakly, so a pending sequence doesn't keep it alive,
            // and a button that is gone or disposed by then is skipped. Column 4 fires at 0.1
            // seconds.
            std::weak_ptr<KenoNumberButton> weak = button;
            s->InsertCallback(COLUMN_STEP * static_cast<float>(c), Engine::Bound(this, [weak] {
                                  if (auto b = weak.lock(); b && !b->IsDisposed()) b->PunchScale();
                              }));
        }
    return s;
}

std::shared_ptr<Sequence> ViewKenoCardsTransitionManager::PlayOut() {
    auto s = NewSequence();
    for (size_t c = 0; c < m_SortedKenoNumbers.size(); ++c)
        for (const auto& button : m_SortedKenoNumbers[c]) {
            std::weak_ptr<KenoNumberButton> weak = button;
            // Clears the numbers with the same column delay as PlayInNumbers, again skipping
            // buttons that no longer exist.
            s->InsertCallback(COLUMN_STEP * static_cast<float>(c), Engine::Bound(this, [weak] {
                                  if (auto b = weak.lock(); b && !b->IsDisposed()) b->Clear();
                              }));
        }
    // The parts go last to first.
    for (size_t n = 0; n < FooterContents.size(); ++n) {
        const size_t i = FooterContents.size() - 1 - n;
        s->Insert(0.1f * static_cast<float>(i),
                  T::MoveAnchored(FooterContents[i], m_FooterContentsEndPos[i], 0.5f));
    }
    if (HeaderContent) s->Insert(0.5f, T::MoveAnchored(HeaderContent, m_HeaderContentEndPos, 0.5f));
    return s;
}

std::shared_ptr<Sequence> ViewKenoCardsTransitionManager::PlayInComplete() {
    auto s = NewSequence();
    auto app = Lotto::AppContent::Instance();
    // The HUD is created only while none is held, so a repeated call doesn't stack a second one.
    if (app->ContentManager && !hudController) {
        hudController =
            Make<Lotto::UI::LottoHUDController>(Lotto::UI::LottoHUDInitData(false, false, false, true));
        app->ContentManager->Show(hudController);
    }
    // Switched on only now; Init has already lowered the tiles and the completion footer, so they
    // appear at their lowered places and rise from there.
    for (const auto& object : CompletedContent)
        if (object) object->SetActive(true);
    if (CompleteCard) {
        std::weak_ptr<Engine::UI::RectTransform> card = CompleteCard;
        // Init doesn't move CompleteCard, so its target is worked out from where it stands now. It
        // is deactivated once the drop has ended, not before, or the movement would not be seen.
        s->Insert(0.0f,
                  T::MoveAnchored(CompleteCard, Lowered(CompleteCard->anchoredPosition(), CARD_DROP), 0.5f)
                      ->SetEase(Ease::InBack)
                      ->OnComplete(Engine::Bound(this, [card] {
                          if (auto c = card.lock()) c->sceneObject()->SetActive(false);
                      })));
    }
    if (CompleteFooterContent)
        s->Insert(
            0.5f,
            T::MoveAnchored(CompleteFooterContent, m_CompleteFooterStartPos, 0.5f)->SetEase(Ease::OutBack));
    for (size_t i = 0; i < m_CompletedElements.size(); ++i)
        s->Insert(0.55f + 0.05f * static_cast<float>(i),
                  T::MoveAnchored(m_CompletedElements[i], m_CompletedElementsStartPos[i], 0.5f)
                      ->SetEase(Ease::OutBack));
    // The current card rises after the other tiles: with four of them they start at 0.55 to 0.7
    // and it starts at 0.75.
    if (CurrentCompleteCard)
        s->Insert(0.55f + 0.05f * static_cast<float>(m_CompletedElements.size()),
                  T::MoveAnchored(CurrentCompleteCard, m_CurrentCompleteCardStartPos, 0.5f)
                      ->SetEase(Ease::OutBack));
    return s;
}

std::shared_ptr<Sequence> ViewKenoCardsTransitionManager::ShuffleCards() {
    auto s = NewSequence();
    // Reset before the early returns, so SwappedWith reports none when no swap takes place. Those
    // returns hand back an empty sequence, never null.
    m_SwappedWith.reset();
    if (!CurrentCompleteCard) return s;
    std::shared_ptr<Engine::UI::RectTransform> next;
    for (const auto& tile : m_CompletedElements) {
        auto element = tile->sceneObject()->GetComponent<KenoCardCompleteElement>();
        if (element && element->CardIndex == m_NextCardIndex) {
            next = tile;
            break;
        }
    }
    // The contest's last card has no next tile to trade places with.
    if (!next) return s;
    m_SwappedWith = next;
    const auto& current = CurrentCompleteCard;
    // Both places and rotations are copied before any tween is set up, since each tile heads for
    // the other's original spot. PlayInComplete should have finished by now, or positions from the
    // middle of its flight become the targets.
    const Vector2 c = current->anchoredPosition();
    const Vector2 n = next->anchoredPosition();
    const Engine::Vector3 cRotation = current->localEulerAngles();
    const Engine::Vector3 nRotation = next->localEulerAngles();
    s->Insert(0.0f, T::Scale(current, 1.0f, 0.5f));
    s->Insert(0.0f, T::Scale(next, 1.19f, 0.5f));
    // Horizontal movement starts 0.1 seconds after the vertical but ends with it at 0.5, and the
    // differing overshoot values give the two tiles different paths.
    s->Insert(0.1f, T::MoveAnchoredX(current, n.x, 0.4f)->SetEase(Ease::Linear));
    s->Insert(0.1f, T::MoveAnchoredX(next, c.x, 0.4f)->SetEase(Ease::Linear));
    s->Insert(0.0f, T::MoveAnchoredY(current, n.y, 0.5f)->SetEase(Ease::InBack, 60.0f));
    s->Insert(0.0f, T::MoveAnchoredY(next, c.y, 0.5f)->SetEase(Ease::InBack, 90.0f));
    s->Insert(0.0f, T::RotateLocal(current, nRotation, 0.5f));
    s->Insert(0.0f, T::RotateLocal(next, cRotation, 0.5f));
    std::weak_ptr<Engine::UI::RectTransform> weakCurrent = current, weakNext = next;
    s->InsertCallback(0.25f, Engine::Bound(this, [weakCurrent, weakNext] {
                          auto a = weakCurrent.lock();
                          auto b = weakNext.lock();
                          if (!a || !b) return;
                          // Halfway through the swap the tiles also trade parents. Both parents
                          // are read first; otherwise the second SetParent would get the parent b
                          // already has.
                          auto aParent = a->parent();
                          auto bParent = b->parent();
                          a->SetParent(bParent, true);
                          b->SetParent(aParent, true);
                      }));
    return s;
}

std::shared_ptr<Sequence> ViewKenoCardsTransitionManager::PlayOutComplete() {
    auto s = NewSequence();
    if (CurrentCompleteCard)
        s->Insert(0.5f, T::MoveAnchored(CurrentCompleteCard,
                                        Lowered(CurrentCompleteCard->anchoredPosition(), CARD_DROP), 0.5f)
                            ->SetEase(Ease::InBack));
    // Drops from the live position, not the stored lowered one, because ShuffleCards may have
    // moved a tile: one swapped from x = 200 to x = 500 has to fall at 500.
    for (size_t i = 0; i < m_CompletedElements.size(); ++i) {
        const auto& tile = m_CompletedElements[i];
        s->Insert(
            0.55f + 0.05f * static_cast<float>(i),
            T::MoveAnchored(tile, Lowered(tile->anchoredPosition(), CARD_DROP), 0.5f)->SetEase(Ease::InBack));
    }
    if (CompleteFooterContent)
        s->Insert(
            0.55f + 0.05f * static_cast<float>(m_CompletedElements.size()),
            T::MoveAnchored(CompleteFooterContent, m_CompleteFooterEndPos, 0.5f)->SetEase(Ease::InBack));
    // The HUD goes as soon as this is called, without waiting for the tiles. Moving the pointer
    // out empties the member before RemoveHUD runs, and a later PlayInComplete can then create a
    // new HUD.
    if (auto hud = std::move(hudController); hud && !hud->IsDisposed()) hud->RemoveHUD();
    hudController.reset();
    return s;
}

void ViewKenoCardsTransitionManager::DisposeSelf() {
    // The sequence is stopped first so that nothing keeps animating while the lists are emptied.
    // The HUD is removed here too, for the case where PlayOutComplete never ran.
    KillSequence();
    if (auto hud = std::move(hudController); hud && !hud->IsDisposed()) hud->RemoveHUD();
    hudController.reset();
    m_KenoNumbers.clear();
    m_SortedKenoNumbers.clear();
    m_CompletedElements.clear();
    m_CurrentCard.reset();
    m_SwappedWith.reset();
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Keno
