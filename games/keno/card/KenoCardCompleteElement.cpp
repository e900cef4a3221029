/*
 * Fills a card tile from the keno clock, builds its grid of number cells and plays the animation
 * that stamps it complete. Init has to run first: it creates the cells UpdateSelectedNumbers
 * indexes and puts the overlay, check mark and label into the state DOComplete animates from. The
 * running sequence is kept in m_Sequence so that a new animation or the tile's disposal can stop
 * it. Layout parts are tested before use, so a tile may lack some of them.
 */
#include "games/keno/card/KenoCardCompleteElement.h"

#include <fmt/format.h>

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "games/keno/card/KenoCardCompleteNumberElement.h"
#include "games/keno/card/KenoCardSupport.h"
#include "games/keno/clock/IKenoController.h"
#include "server/data/CopyConstants.h"

namespace Vexlo::Keno {

using Engine::Tweening::Ease;

namespace {
// Registration happens as a side effect of initialising this constant. The strings name the
// layout's fields, so renaming a member does not require changing its string, but changing a
// string breaks the link to the layout.
const bool s_Registered = Engine::ComponentRegistry::Register<KenoCardCompleteElement>(
    "Vexlo.Keno.KenoCardCompleteElement", [](Engine::FieldTable<KenoCardCompleteElement>& f) {
        f.Field("m_NumbersContainer", &KenoCardCompleteElement::m_NumbersContainer);
        f.Field("m_CompletedOverlay", &KenoCardCompleteElement::m_CompletedOverlay);
        f.Field("m_Background", &KenoCardCompleteElement::m_Background);
        f.Field("m_Overlay", &KenoCardCompleteElement::m_Overlay);
        f.Field("m_CheckMark", &KenoCardCompleteElement::m_CheckMark);
        f.Field("m_CardNumberLbl", &KenoCardCompleteElement::m_CardNumberLbl);
        f.Field("m_CompletedLbl", &KenoCardCompleteElement::m_CompletedLbl);
        f.Field("m_HeaderLbl", &KenoCardCompleteElement::m_HeaderLbl);
        f.Field("m_NumberElement", &KenoCardCompleteElement::m_NumberElement);
    });

constexpr char TWEEN_ID[] = "KenoCardCompleteElement";
}  // namespace

// May return null; Init then falls back to the token header and white.
std::shared_ptr<IKenoController> KenoCardCompleteElement::Clock() const {
    return m_Clock ? m_Clock : KenoCardSupport::AppClock();
}

// m_IsComplete has to be set before the other Init, which reads it to choose the decorated cells.
// On a tile with m_Overlay that Init also switches m_CompletedOverlay on again, whatever
// isComplete says.
void KenoCardCompleteElement::Init(int32_t cardIndex, bool isComplete) {
    m_IsComplete = isComplete;
    if (m_CompletedOverlay) m_CompletedOverlay->SetActive(isComplete);
    Init(cardIndex);
}

// Called on its own, it keeps the m_IsComplete of an earlier call, false at first. CardIndex
// counts from zero and the label from one, so index 0 reads "01".
void KenoCardCompleteElement::Init(int32_t cardIndex) {
    CardIndex = cardIndex;
    const auto clock = Clock();
    using C = Lotto::Data::CopyConstants;
    if (m_HeaderLbl) {
        const bool cash = clock && clock->IsCashTimeActive();
        m_HeaderLbl->SetText(KenoCardSupport::Copy(cash ? C::CP_KENO_CARDS_HEADER_LBL_CASH
                                                        : C::CP_KENO_CARDS_HEADER_LBL_TOKEN));
    }
    const Engine::Color color = clock ? clock->GetKenoColorForCard(CardIndex) : Engine::Color::white();
    if (m_Background) m_Background->SetColor(color);
    if (m_CardNumberLbl) m_CardNumberLbl->SetText(fmt::format("{:02}", CardIndex + 1));

    // Cloned once per tile. A complete tile shows 01 to 10 as a decoration: the tiles do not know
    // the numbers played on earlier cards.
    for (const auto& cell : m_UserNumbers)
        if (cell && !cell->IsDisposed()) cell->Dispose();
    // With the old cells disposed and dropped, a repeated Init ends with one set of cells, not
    // two. Without a container the list stays empty, and UpdateSelectedNumbers then logs every
    // number it is given.
    m_UserNumbers.clear();
    if (m_NumbersContainer) {
        auto assets = Tarsil::AssetManagement::AssetManager::Instance();
        m_UserNumbers.reserve(CELL_COUNT);
        for (int32_t number = 1; number <= CELL_COUNT; ++number) {
            auto cell = assets->CreateUnmanagedComponent<KenoCardCompleteNumberElement>(NUMBER_ELEMENT_ASSET);
            auto t = cell->transform();
            t->SetParent(m_NumbersContainer, false);
            t->SetLocalPosition({0, 0, 0});
            t->SetLocalEulerAngles({0, 0, 0});
            t->SetLocalScale({1, 1, 1});
            // On a complete tile 10 is selected and 11 is not; on other tiles all cells start
            // unselected.
            cell->Init(number, color, number <= DECORATION_PICKS && m_IsComplete);
            // Cells are added in rising order, so number n sits at index n - 1, which
            // UpdateSelectedNumbers relies on.
            m_UserNumbers.push_back(cell);
        }
    }
    if (m_NumberElement) m_NumberElement->SceneObject()->SetActive(false);

    // Only a tile with an overlay image can be stamped. Its container is switched on, but both
    // fills start at 0 and the label stays off until DOComplete reaches it.
    if (m_Overlay) {
        if (m_CompletedOverlay) m_CompletedOverlay->SetActive(true);
        m_Overlay->SetFillAmount(0);
        if (m_CheckMark) m_CheckMark->SetFillAmount(0);
        if (m_CompletedLbl) {
            m_CompletedLbl->SetText("");
            m_CompletedLbl->sceneObject()->SetActive(false);
        }
    }
}

// Adds to the selection: cells selected earlier stay selected.
void KenoCardCompleteElement::UpdateSelectedNumbers(const std::vector<int32_t>& userNumbers) {
    for (int32_t n : userNumbers) {
        // With 99 cells, 0 and 100 are both refused; 1 maps to index 0 and 99 to index 98.
        if (n < 1 || n > static_cast<int32_t>(m_UserNumbers.size())) {
            Engine::Log::Error(fmt::format("KenoCardCompleteElement: no cell for the number {}", n));
            continue;
        }
        m_UserNumbers[static_cast<size_t>(n - 1)]->Select(true);
    }
}

// Runs for 1.5 s: the overlay fills from 0 to 0.5 s, the check mark from 0.5 to 1 s, and the text
// is typed from 1 to 1.5 s. The tile keeps the returned sequence too, so KillSequence also stops
// it for the caller.
std::shared_ptr<Engine::Tweening::Sequence> KenoCardCompleteElement::DOComplete() {
    KillSequence();
    m_Sequence = Engine::Tweening::Tweens::NewSequence();
    m_Sequence->SetId(TWEEN_ID);
    if (m_Overlay) {
        m_Overlay->SetFillAmount(0);
        m_Sequence->Insert(0.0f, Engine::Tweening::Fill(m_Overlay, 1.0f, 0.5f)->SetEase(Ease::Linear));
    }
    if (m_CheckMark) {
        m_CheckMark->SetFillAmount(0);
        m_Sequence->Insert(0.5f, Engine::Tweening::Fill(m_CheckMark, 1.0f, 0.5f)->SetEase(Ease::Linear));
    }
    // Init left the label inactive, so it is switched on at the moment the typing starts.
    m_Sequence->InsertCallback(1.0f, Engine::Bound(this, [this] { EnableCompletedText(); }));
    if (m_CompletedLbl)
        m_Sequence->Insert(1.0f, Engine::Tweening::TypeText(m_CompletedLbl, COMPLETED_TEXT, 0.5f, true));
    return m_Sequence;
}

void KenoCardCompleteElement::KillSequence() {
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence.reset();
}

void KenoCardCompleteElement::EnableCompletedText() {
    if (m_CompletedLbl) m_CompletedLbl->sceneObject()->SetActive(true);
}

void KenoCardCompleteElement::DisposeSelf() {
    // The sequence works on the tile's images and calls back into it, so it is stopped before
    // anything is released.
    KillSequence();
    m_UserNumbers.clear();
    m_Clock.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Keno
