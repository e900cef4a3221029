/*
 * Builds the pick panel's number buttons and picked-number cells and keeps them in step with a
 * pool of records. An action changes the records first; buttons and cells then follow, tied to
 * them by two lookups and by the number in a cell's ID. Quick pick and clear detach the three
 * action buttons while the number buttons change one after another, and attach them again when
 * that sequence completes. A submit dispatches the picks and leaves the action buttons detached.
 */
#include "games/lotto/card/LottoCardNumberManager.h"

#include <algorithm>
#include <utility>

#include "assets/management/AssetManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/LottoCardGridSizing.h"
#include "games/lotto/LottoNumberButtonLook.h"
#include "games/lotto/card/LottoCardNumberButton.h"
#include "games/lotto/card/LottoCardSounds.h"
#include "games/lotto/card/PickedNumberElement.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

using Data::LottoNumberVO;
using Engine::Tweening::Sequence;
using Engine::Tweening::Tweens;

namespace {

void SetButtonLabel(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button, const char* key) {
    if (!button) return;
    auto label = button->SceneObject()->GetComponentInChildren<Engine::UI::Label>(true);
    const auto& locale = AppContent::Instance()->LocaleManager;
    if (label) label->SetText(locale ? locale->GetCopy(key) : std::string(key));
}

}  // namespace

void LottoCardNumberManager::Init(const LottoCardNumberManagerInitData& initData) {
    // Kept whole because CloneButton and AppendCell read the asset names from it, the latter also
    // long after Init.
    m_InitData = initData;
    m_ClearBtn = initData.ClearBtn;
    m_QuickPickBtn = initData.QuickPickBtn;
    m_SubmitBtn = initData.SubmitBtn;
    m_NumberContainer = initData.NumberContainer;
    m_NumberButton = initData.NumberButton;
    m_PickedNumberCell = initData.PickedNumberCell;
    m_SelectedPicksContainer = initData.SelectedPicksContainer;
    m_AspectRatio = LottoCardGridSizing::AspectRatio(static_cast<float>(Engine::Screen::width()),
                                                     static_cast<float>(Engine::Screen::height()));
    m_TotalNumbers = initData.TotalNumbersToPickFrom;
    m_TotalNumbersToPick = initData.NumbersToPick;

    SetButtonLabel(m_ClearBtn, Data::CopyConstants::CP_CLEAR_BTN);
    SetButtonLabel(m_QuickPickBtn, Data::CopyConstants::CP_QUICPICK_BTN);

    if (m_NumberManager) m_NumberManager->Dispose();
    m_NumberManager = LottoNumberManager::Create(m_TotalNumbers, m_TotalNumbersToPick);

    // Has to run before m_NumberButtons is cleared, since it walks that list to find the buttons
    // to detach from.
    RemoveNumberListeners();
    m_ButtonDataLookup.clear();
    m_DataButtonLookup.clear();
    m_NumberButtons.clear();
    if (m_NumberButton) m_NumberButton->SceneObject()->SetActive(false);
    if (m_PickedNumberCell) m_PickedNumberCell->SceneObject()->SetActive(false);
    for (const auto& record : *m_NumberManager) {
        auto button = CloneButton();
        // A missing container or asset name would fail the same way for the remaining records, so
        // the loop ends here.
        if (!button) break;
        button->SetNumber(record->Number);
        m_NumberButtons.push_back(button);
        // The keys are raw pointers. Each map owns the objects that the other uses as keys, so the
        // two must be filled and cleared together.
        m_ButtonDataLookup[button.get()] = record;
        m_DataButtonLookup[record.get()] = button;
    }
    // Between the two reference shapes the cells are interpolated, outside them extrapolated.
    const float t = (m_AspectRatio - m_AspectRatioMin) / (m_AspectRatioMax - m_AspectRatioMin);
    // Here t is 0 at the minimum ratio and 1 at the maximum. With widths of 100 and 120, t = 0.5
    // gives 110 and t = 1.5 gives 130.
    m_CellSize = {m_CellSizeMin.x + t * (m_CellSizeMax.x - m_CellSizeMin.x),
                  m_CellSizeMin.y + t * (m_CellSizeMax.y - m_CellSizeMin.y)};
    if (m_NumberContainer) m_NumberContainer->SetCellSize(m_CellSize);

    // The number of cells comes from this constant, not from NumbersToPick; later steps replace
    // cells one for one to keep it.
    for (int32_t i = 0; i < PICKED_CELL_COUNT; ++i)
        if (!AppendCell()) break;
    if (m_PickedNumberCell) m_PickedNumberCell->SceneObject()->SetActive(false);

    // Attached here only. AddListeners and RemoveListeners leave the number buttons alone, so they
    // still take clicks while a quick pick or clear is animating.
    for (const auto& button : m_NumberButtons)
        button->OnClick.Add(this, &LottoCardNumberManager::HandleLottoNumberOnClick);
    AddListeners();
}

std::shared_ptr<LottoCardNumberButton> LottoCardNumberManager::CloneButton() {
    if (!m_NumberContainer || m_InitData.NumberButtonAsset.empty()) return nullptr;
    auto button =
        Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<LottoCardNumberButton>(
            m_InitData.NumberButtonAsset);
    button->transform()->SetParent(m_NumberContainer->transform(), false);
    button->transform()->SetLocalScale({1, 1, 1});
    // The clone takes the template's look.
    if (const auto& t = m_NumberButton) {
        if (t->NumberTxt && button->NumberTxt) button->NumberTxt->SetColor(t->NumberTxt->color());
        if (t->SelectedImage && button->SelectedImage)
            button->SelectedImage->SetColor(t->SelectedImage->color());
    }
    button->SceneObject()->SetActive(true);
    return button;
}

std::shared_ptr<PickedNumberElement> LottoCardNumberManager::AppendCell() {
    if (!m_SelectedPicksContainer || m_InitData.PickedNumberCellAsset.empty()) return nullptr;
    auto cell =
        Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<PickedNumberElement>(
            m_InitData.PickedNumberCellAsset);
    cell->Init(m_SelectedPicksContainer->transform());
    // List order is fill order: a new empty cell goes behind the filled ones, which
    // HandleLottoNumberOnClick relies on.
    m_PickedNumberList.push_back(cell);
    return cell;
}

void LottoCardNumberManager::AddListeners() {
    // Makes a repeated call harmless; otherwise a handler could be attached twice and run twice
    // per press.
    RemoveListeners();
    if (m_QuickPickBtn) m_QuickPickBtn->OnClick.Add(this, &LottoCardNumberManager::HandleQuickPlayBtnOnClick);
    if (m_SubmitBtn) m_SubmitBtn->OnClick.Add(this, &LottoCardNumberManager::HandleSubmitBtnOnClick);
    if (m_ClearBtn) m_ClearBtn->OnClick.Add(this, &LottoCardNumberManager::HandleClearBtnOnClick);
}

void LottoCardNumberManager::RemoveListeners() {
    if (m_QuickPickBtn)
        m_QuickPickBtn->OnClick.Remove(this, &LottoCardNumberManager::HandleQuickPlayBtnOnClick);
    if (m_SubmitBtn) m_SubmitBtn->OnClick.Remove(this, &LottoCardNumberManager::HandleSubmitBtnOnClick);
    if (m_ClearBtn) m_ClearBtn->OnClick.Remove(this, &LottoCardNumberManager::HandleClearBtnOnClick);
}

void LottoCardNumberManager::RemoveNumberListeners() {
    for (const auto& button : m_NumberButtons)
        button->OnClick.Remove(this, &LottoCardNumberManager::HandleLottoNumberOnClick);
}

void LottoCardNumberManager::FillNextCell(int32_t number, int state) {
    // Takes the first free cell and does nothing if none is free. The state must be a
    // PickedNumberElement::State value passed as an int.
    for (const auto& cell : m_PickedNumberList)
        if (!cell->IsPicked) {
            cell->ActivateCell(number, static_cast<PickedNumberElement::State>(state), 0);
            return;
        }
}

void LottoCardNumberManager::HandleLottoNumberOnClick(Engine::Object* sender,
                                                      const Tarsil::UGUI::UGUIInteractionEventArgs&) {
    // A sender of another type casts to null, is not found in the lookup and is ignored.
    auto it = m_ButtonDataLookup.find(dynamic_cast<const LottoCardNumberButton*>(sender));
    if (it == m_ButtonDataLookup.end() || !m_NumberManager) return;
    const Number record = it->second;
    // A refused toggle ends here, before a button or cell is touched.
    if (!m_NumberManager->ToggleNumberIsSelected(record)) return;
    SetButtonState(m_DataButtonLookup[record.get()], record);
    // One pass serves both outcomes. From 4, 9, 15, free, free, picking 21 reaches the first free
    // cell and gives 4, 9, 15, 21, free; unpicking 9 meets its cell first and gives 4, 15, free,
    // free, free. This needs the filled cells in front: a free cell ahead of 9 would be filled
    // with 9 on the unpick.
    for (size_t i = 0; i < m_PickedNumberList.size(); ++i) {
        // A copy of the pointer, because the erase below drops the list's own one before
        // DestroyCell is called.
        const auto cell = m_PickedNumberList[i];
        if (!cell->IsPicked) {
            cell->ActivateCell(record->Number, PickedNumberElement::State::UserPicked, 0);
            return;
        }
        if (cell->ID == record->Number) {
            m_PickedNumberList.erase(m_PickedNumberList.begin() + static_cast<std::ptrdiff_t>(i));
            cell->DestroyCell();
            AppendCell();
            return;
        }
    }
}

void LottoCardNumberManager::SetButtonState(const std::shared_ptr<LottoCardNumberButton>& button,
                                            const Number& record) {
    // An unchanged button is skipped and so plays no punch. The disposal test matters for calls
    // that a sequence makes later.
    if (!button || button->IsDisposed() || button->CurrentState() == record->CurrentState()) return;
    button->SetCurrentState(record->CurrentState());
    const auto t = button->transform();
    // A punch stopped midway leaves the scale off 1, so it is restored before the next punch
    // starts from it.
    Tweens::Kill(t);
    t->SetLocalScale({1, 1, 1});
    const float p = LottoNumberButtonLook::PUNCH_SCALE;
    Engine::Tweening::PunchScale(t, {p, p, p}, LottoNumberButtonLook::PUNCH_SECONDS,
                                 LottoNumberButtonLook::PUNCH_VIBRATO,
                                 LottoNumberButtonLook::PUNCH_ELASTICITY);
}

// Schedules the button updates without touching the records, whose states have already changed.
// Button i is updated at i times the interval: with 0.1, the third one at 0.2. SetButtonState
// reads the record when the callback runs, so a tap made in the meantime is shown as it then
// stands.
std::shared_ptr<Sequence> LottoCardNumberManager::SetButtonStates(const NumberList& records, float interval,
                                                                  bool onlyQuickPicks) {
    std::vector<std::pair<std::shared_ptr<LottoCardNumberButton>, Number>> buttons;
    for (const auto& record : records) {
        if (onlyQuickPicks && record->CurrentState() != LottoNumberVO::State::QuickSelected) continue;
        // A record may have no button, as Init stops building them when a clone fails.
        auto it = m_DataButtonLookup.find(record.get());
        if (it != m_DataButtonLookup.end()) buttons.emplace_back(it->second, record);
    }
    const auto position = [](const std::shared_ptr<LottoCardNumberButton>& b) {
        auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(b->transform());
        return rect ? rect->anchoredPosition()
                    : Engine::Vector2{b->transform()->localPosition().x, b->transform()->localPosition().y};
    };
    // The stable sort leaves buttons at equal positions in the order of the records.
    std::stable_sort(buttons.begin(), buttons.end(), [&](const auto& a, const auto& b) {
        return LottoNumberButtonLook::AnimatesBefore(position(a.first), position(b.first));
    });
    auto sequence = Tweens::NewSequence();
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Named copies: clang 14 cannot capture a structured binding.
        auto button = buttons[i].first;
        auto record = buttons[i].second;
        sequence->InsertCallback(
            static_cast<float>(i) * interval,
            Engine::Bound(this, [this, button, record] { SetButtonState(button, record); }));
    }
    return sequence;
}

void LottoCardNumberManager::HandleQuickPlayBtnOnClick() {
    if (!m_NumberManager) return;
    // Blocks a second quick pick, a clear or a submit until the sequence completes.
    RemoveListeners();
    LottoCardSounds::Play(BUTTON_SOUND);
    // Old quick picks go dark at once. Without this, numbers not drawn again would stay lit, since
    // the sequence covers only current picks, and numbers drawn again would be skipped as
    // unchanged and not punch.
    for (const auto& button : m_NumberButtons)
        if (button->CurrentState() == LottoNumberVO::State::QuickSelected)
            button->SetCurrentState(LottoNumberVO::State::Unselected);
    m_NumberManager->QuickSelectRemainingNumbers();

    size_t removed = 0;
    for (auto it = m_PickedNumberList.begin(); it != m_PickedNumberList.end();) {
        // Hand-picked cells keep their relative order and close up: 3 by hand, 8 quick, 12 by hand
        // becomes 3, 12 and, after the refill, one free cell.
        if ((*it)->PickedState == PickedNumberElement::State::QuickPicked) {
            (*it)->DestroyCell();
            it = m_PickedNumberList.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    // Done after the loop, because appending during it could invalidate the iterator.
    for (size_t i = 0; i < removed; ++i)
        AppendCell();

    const auto& user = m_NumberManager->GetUserSelectedNumbers();
    const NumberList own(user.begin(), user.end());
    const NumberList picked = m_NumberManager->GetSelectedNumbers();
    // Hand picks already have cells and are left out. The picked list is ascending here, so with 7
    // picked by hand and 30 and then 2 drawn, the cells read 7, 2, 30.
    for (const auto& record : picked)
        if (std::find(own.begin(), own.end(), record) == own.end())
            FillNextCell(record->Number, static_cast<int>(PickedNumberElement::State::QuickPicked));

    // Stops an earlier sequence before its handle is replaced, so two of them do not drive the
    // buttons together.
    if (m_ButtonSequence) m_ButtonSequence->Kill();
    m_ButtonSequence = SetButtonStates(picked, BUTTON_INTERVAL, true);
    m_ButtonSequence->OnComplete(Engine::Bound(this, [this] { AddListeners(); }));
}

void LottoCardNumberManager::HandleClearBtnOnClick() {
    if (!m_NumberManager) return;
    RemoveListeners();
    LottoCardSounds::Play(BUTTON_SOUND);
    // Copied before the reset; read afterwards, the list would be empty and no button would be
    // updated.
    const NumberList picked = m_NumberManager->GetSelectedNumbers();
    m_NumberManager->ResetSelectedNumbers();
    if (m_ButtonSequence) m_ButtonSequence->Kill();
    m_ButtonSequence = SetButtonStates(picked, BUTTON_INTERVAL, false);
    m_ButtonSequence->OnComplete(Engine::Bound(this, [this] { AddListeners(); }));
    // Unlike quick pick, this keeps the cell objects. They are handled at once, while the buttons
    // follow one by one.
    for (const auto& cell : m_PickedNumberList)
        cell->Deativate();
}

void LottoCardNumberManager::HandleSubmitBtnOnClick() {
    const auto& submit = m_SubmitBtn;
    if (!submit || !submit->SceneObject()->activeInHierarchy() || !submit->enabled() || !m_NumberManager)
        return;
    // Checked before the listeners are removed, so a press on an incomplete pick leaves the button
    // working for a later one.
    if (!m_NumberManager->IsPickTotal()) return;
    LottoCardSounds::Play(SUBMIT_SOUND);
    // Nothing after this attaches them again short of another Init, so repeated presses do not
    // submit twice.
    RemoveListeners();
    const NumberList picked = m_NumberManager->GetSelectedNumbers();
    m_PendingSubmissionNumbers.insert(m_PendingSubmissionNumbers.end(), picked.begin(), picked.end());
    std::vector<int32_t> numbers;
    for (const auto& record : m_PendingSubmissionNumbers)
        numbers.push_back(record->Number);
    Dispatch(OnSubmit, this, LottoCardSubmitGameEventArgs(numbers, std::nullopt));
    // Here submit is a reference to the member, and a listener of OnSubmit may have disposed the
    // panel and reset it, hence the second null test.
    if (submit) submit->OnClick.Remove(this, &LottoCardNumberManager::HandleSubmitBtnOnClick);
}

void LottoCardNumberManager::DisposeSelf() {
    // Both removals need the button pointers and the button list, so they come before those are
    // released.
    RemoveListeners();
    RemoveNumberListeners();
    // Killed before the lookups and buttons go, so no pending callback or completion runs on a
    // panel being taken down.
    if (m_ButtonSequence) m_ButtonSequence->Kill();
    m_ButtonSequence.reset();
    // The punches are started on their own and not as part of the sequence, so killing the
    // sequence does not stop them.
    for (const auto& button : m_NumberButtons)
        if (button) Tweens::Kill(button->transform());
    if (m_NumberManager) m_NumberManager->Dispose();
    m_NumberManager.reset();
    OnSubmit.Clear();
    m_ButtonDataLookup.clear();
    m_DataButtonLookup.clear();
    m_NumberButtons.clear();
    m_PickedNumberList.clear();
    m_InitData = {};
    m_ClearBtn.reset();
    m_QuickPickBtn.reset();
    m_SubmitBtn.reset();
    m_NumberContainer.reset();
    m_NumberButton.reset();
    m_PickedNumberCell.reset();
    m_SelectedPicksContainer.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
