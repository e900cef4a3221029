/*
 * Runs the slide-in app menu: it keeps the item records, builds their cells, moves the panel and
 * tracks clicks. Records and the showing flag may be set before the layout has loaded; m_Content
 * is null until then, and InitAfterPrefabLoadComplete applies both. Clicks are wired once the
 * play-in completes, and from then on CreateCell wires new cells itself. m_DataCellLookup links
 * records, children included, to their cells, while m_MenuItemVOs holds the top-level list.
 * DisposeSelf undoes the listeners, tween and multi-touch setting before letting the content go.
 */
#include "shell/appmenu/ViewAppMenuController.h"

#include <algorithm>

#include "assets/management/AssetManager.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/InvisibleButton.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/UIConstants.h"
#include "shell/appmenu/AbstractAppMenuCell.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/ICellParent.h"
#include "shell/appmenu/ViewAppMenuContent.h"
#include "shell/appmenu/ViewAppMenuInitData.h"
#include "shell/context/AppTracking.h"

namespace Vexlo::Lotto::AppMenu {

using Engine::Tweening::Ease;

ViewAppMenuController::ViewAppMenuController(std::shared_ptr<ViewAppMenuInitData> data)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_APP_MENU, PREFAB_ID,
                              {LIBRARY_AUDIO, LIBRARY_ASSETS}),
      m_Data(std::move(data)) {
    // No layout exists yet, so this only stores the records; their cells are made in
    // InitAfterPrefabLoadComplete. The parameter has been moved from, hence m_Data.
    if (m_Data && m_Data->MenuItems) AddItems(*m_Data->MenuItems);
}

// --- Showing and hiding ----------------------------------------------------------------------------

void ViewAppMenuController::Show() {
    if (m_IsShowing) return;
    // The flag is set even without a layout, so that InitAfterPrefabLoadComplete can place the
    // panel to match.
    m_IsShowing = true;
    if (!m_Content) return;
    KillMenuTween();
    SwitchMultiTouchOff();
    m_MenuTween =
        Engine::Tweening::MoveAnchoredX(m_Content->MenuContainer, m_PositionXOnScreen, m_HideShowDuration)
            ->SetEase(Ease::OutExpo)
            ->OnStart(Engine::Bound(this, [this] { SetContentActive(true); }));
}

// The content stays active until the slide ends, or the panel would vanish at once. Multi-touch
// comes back as the slide starts, not when it ends.
void ViewAppMenuController::Hide() {
    if (!m_IsShowing) return;
    m_IsShowing = false;
    if (!m_Content) return;
    KillMenuTween();
    m_MenuTween =
        Engine::Tweening::MoveAnchoredX(m_Content->MenuContainer, m_PositionXOffScreen, m_HideShowDuration)
            ->SetEase(Ease::OutExpo)
            ->OnComplete(Engine::Bound(this, [this] { SetContentActive(false); }));
    RestoreMultiTouch();
}

// Unlike Show(), this does not return early when the flag is already set, because
// InitAfterPrefabLoadComplete uses it to apply a flag set before loading.
void ViewAppMenuController::ShowInstant() {
    m_IsShowing = true;
    if (!m_Content) return;
    KillMenuTween();
    SwitchMultiTouchOff();
    PlacePanel(m_PositionXOnScreen);
    SetContentActive(true);
}

void ViewAppMenuController::HideInstant() {
    m_IsShowing = false;
    if (!m_Content) return;
    KillMenuTween();
    PlacePanel(m_PositionXOffScreen);
    SetContentActive(false);
    RestoreMultiTouch();
}

void ViewAppMenuController::ToggleIsShowing() {
    if (m_IsShowing)
        Hide();
    else
        Show();
}

void ViewAppMenuController::KillMenuTween() {
    // A new slide starts from wherever the panel stands.
    if (auto tween = std::move(m_MenuTween)) tween->Kill(false);
}

void ViewAppMenuController::PlacePanel(float x) {
    const auto& panel = m_Content->MenuContainer;
    panel->SetAnchoredPosition({x, panel->anchoredPosition().y});
}

void ViewAppMenuController::SetContentActive(bool active) {
    if (m_Content && Engine::IsAlive(m_Content->SceneObject())) m_Content->SceneObject()->SetActive(active);
}

// If the engine has multi-touch on, Show() saves true and switches it off; a ShowInstant() after
// that finds the flag set and leaves the saved true in place, and Hide() switches multi-touch back
// on.
void ViewAppMenuController::SwitchMultiTouchOff() {
    // Saved only when the menu is the one switching it off, so that a second show cannot save the
    // menu's own "off" as the engine's setting.
    if (!m_HasSwitchedMultiTouchOff) {
        m_MultiTouchState = Engine::Input::multiTouchEnabled();
        m_HasSwitchedMultiTouchOff = true;
    }
    Engine::Input::SetMultiTouchEnabled(false);
}

void ViewAppMenuController::RestoreMultiTouch() {
    // Without a saved setting there is nothing to give back, as when HideInstant() runs at load on
    // a menu that never showed.
    if (!m_HasSwitchedMultiTouchOff) return;
    m_HasSwitchedMultiTouchOff = false;
    Engine::Input::SetMultiTouchEnabled(m_MultiTouchState);
}

void ViewAppMenuController::SetUsername(const std::string& name) {
    if (m_Content && m_Content->UsernameTxt) m_Content->UsernameTxt->SetText(name);
}

// --- Records and cells -----------------------------------------------------------------------------

void ViewAppMenuController::AddItems(const ItemList& itemVOs) {
    m_MenuItemVOs.insert(m_MenuItemVOs.end(), itemVOs.begin(), itemVOs.end());
    if (m_Content) CreateCells(itemVOs, m_Content->CellContainer);
}

void ViewAppMenuController::AddItem(const std::shared_ptr<AppMenuItemVO>& itemVO) {
    // Compares pointers, not contents: two records with the same label can both be added.
    if (std::find(m_MenuItemVOs.begin(), m_MenuItemVOs.end(), itemVO) != m_MenuItemVOs.end()) return;
    m_MenuItemVOs.push_back(itemVO);
    if (m_Content) FullyCreateCell(itemVO, m_Content->CellContainer);
}

void ViewAppMenuController::AddItemAt(size_t index, const std::shared_ptr<AppMenuItemVO>& itemVO) {
    if (std::find(m_MenuItemVOs.begin(), m_MenuItemVOs.end(), itemVO) != m_MenuItemVOs.end()) return;
    // An index past the end appends: with 3 records, 10 becomes 3. The cell below takes the same
    // clamped index among its siblings.
    index = std::min(index, m_MenuItemVOs.size());
    m_MenuItemVOs.insert(m_MenuItemVOs.begin() + static_cast<std::ptrdiff_t>(index), itemVO);
    if (!m_Content) return;
    if (auto cell = FullyCreateCell(itemVO, m_Content->CellContainer))
        cell->transform()->SetSiblingIndex(index);
}

void ViewAppMenuController::RemoveItem(const std::shared_ptr<AppMenuItemVO>& itemVO) {
    if (!itemVO) return;
    auto it = std::find(m_MenuItemVOs.begin(), m_MenuItemVOs.end(), itemVO);
    if (it == m_MenuItemVOs.end()) return;
    m_MenuItemVOs.erase(it);
    DestroyCell(itemVO);
}

void ViewAppMenuController::RemoveItemAt(size_t index) {
    if (index >= m_MenuItemVOs.size()) return;
    auto itemVO = m_MenuItemVOs[index];
    DestroyCell(itemVO);
    m_MenuItemVOs.erase(m_MenuItemVOs.begin() + static_cast<std::ptrdiff_t>(index));
}

void ViewAppMenuController::RemoveItems(size_t index, size_t count) {
    if (index >= m_MenuItemVOs.size()) return;
    const size_t end = std::min(m_MenuItemVOs.size(), index + count);
    m_MenuItemVOs.erase(m_MenuItemVOs.begin() + static_cast<std::ptrdiff_t>(index),
                        m_MenuItemVOs.begin() + static_cast<std::ptrdiff_t>(end));
}

// Removes the cell and its lookup entries, not the record: RemoveItem and RemoveItemAt take that
// out of m_MenuItemVOs themselves.
void ViewAppMenuController::DestroyCell(const std::shared_ptr<AppMenuItemVO>& itemVO) {
    auto it = m_DataCellLookup.find(itemVO);
    if (it == m_DataCellLookup.end()) return;
    // Copied because ForgetCell erases the entry that the iterator points to.
    auto cell = it->second;
    ForgetCell(itemVO);
    if (Engine::IsAlive(cell)) Engine::Runtime::Destroy(cell->SceneObject());
}

// Goes down the whole tree of children, so that no entry is left for a cell that is destroyed with
// its parent.
void ViewAppMenuController::ForgetCell(const std::shared_ptr<AppMenuItemVO>& itemVO) {
    m_DataCellLookup.erase(itemVO);
    // The children's cells go with their parent's scene object.
    if (itemVO && itemVO->Children)
        for (const auto& child : *itemVO->Children)
            ForgetCell(child);
}

void ViewAppMenuController::DestroyCells(const ItemList& itemVOs) {
    for (const auto& itemVO : itemVOs)
        DestroyCell(itemVO);
}

// Looks at the top-level records only, not at their children, and needs an exact, case-sensitive
// match.
bool ViewAppMenuController::HasItem(const std::string& label) const {
    return std::any_of(m_MenuItemVOs.begin(), m_MenuItemVOs.end(),
                       [&](const auto& item) { return item && item->Label == label; });
}

std::shared_ptr<AbstractAppMenuCell> ViewAppMenuController::CellFor(
    const std::shared_ptr<AppMenuItemVO>& itemVO) const {
    auto it = m_DataCellLookup.find(itemVO);
    return it == m_DataCellLookup.end() ? nullptr : it->second;
}

std::shared_ptr<AbstractAppMenuCell> ViewAppMenuController::CreateCell(
    const std::shared_ptr<AppMenuItemVO>& itemVO, const std::shared_ptr<Engine::UI::RectTransform>& parent) {
    auto cell =
        Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<AbstractAppMenuCell>(
            itemVO->Prefab);
    if (!cell) {
        Engine::Log::Error("[ViewAppMenuController] - " + itemVO->ToString() + ": the layout " +
                           itemVO->Prefab + " holds no menu cell");
        return nullptr;
    }
    cell->transform()->SetParent(parent, false);
    cell->SetData(itemVO);
    // Keyed by the record's pointer. A second cell for the same record would replace the first one
    // here, and DestroyCell would then no longer find the first.
    m_DataCellLookup[itemVO] = cell;
    // Until AddListeners has run, wiring is left to it: it goes through the whole lookup, so
    // wiring here as well would track a click twice.
    if (m_ListenersAdded) WireCell(cell);
    return cell;
}

std::shared_ptr<AbstractAppMenuCell> ViewAppMenuController::FullyCreateCell(
    const std::shared_ptr<AppMenuItemVO>& itemVO, const std::shared_ptr<Engine::UI::RectTransform>& parent) {
    auto cell = CreateCell(itemVO, parent);
    if (!cell || !itemVO->HasChildren()) return cell;
    if (auto cellParent = std::dynamic_pointer_cast<ICellParent>(cell)) {
        // CreateCells calls back into FullyCreateCell, so children of children are built the same
        // way.
        CreateCells(*itemVO->Children, cellParent->ChildContainer());
    } else {
        Engine::Log::Error("[ViewAppMenuController] - " + itemVO->ToString() +
                           " has children, but its layout " + itemVO->Prefab + " cannot show children");
    }
    return cell;
}

void ViewAppMenuController::CreateCells(const ItemList& itemVOs,
                                        const std::shared_ptr<Engine::UI::RectTransform>& parent) {
    for (const auto& itemVO : itemVOs)
        FullyCreateCell(itemVO, parent);
}

// --- Screen life -----------------------------------------------------------------------------------

void ViewAppMenuController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewAppMenuContent>();
    const auto& panel = m_Content->MenuContainer;
    const auto size = panel->sizeDelta();
    // Only the width follows the aspect ratio: 700 at a scale of 1.2 becomes 840.
    panel->SetSizeDelta({size.x * AspectRatioUtil::GetScale(), size.y});
    m_Content->CellContainer->SetLocalScale(AspectRatioUtil::GetFullScale());
    if (m_IsShowing)
        ShowInstant();
    else
        HideInstant();
    PlacePanel(m_IsShowing ? m_PositionXOnScreen : m_PositionXOffScreen);
    SetUsername(m_Data ? m_Data->Username : std::string());
    // Makes cells for the records gathered before the layout was there. Records added later get
    // theirs in AddItems, AddItem or AddItemAt, as m_Content is now set.
    CreateCells(m_MenuItemVOs, m_Content->CellContainer);
}

void ViewAppMenuController::InitAfterPlayInComplete() {
    BaseLottoUGUIController::InitAfterPlayInComplete();
    AddListeners();
}

void ViewAppMenuController::AddListeners() {
    // A second call would add the listeners again and track clicks twice.
    if (m_ListenersAdded || !m_Content) return;
    m_ListenersAdded = true;
    if (m_Content->CloseBtn) m_CloseToken = m_Content->CloseBtn->OnUp.Add(this, [this] { Hide(); });
    // The lookup holds child cells too, so clicks inside drop-downs are tracked as well.
    for (const auto& [item, cell] : m_DataCellLookup)
        WireCell(cell);
}

void ViewAppMenuController::WireCell(const std::shared_ptr<AbstractAppMenuCell>& cell) {
    // Every cell is tracked, also those made after the play-in (the redeem item comes later).
    const auto token = cell->OnClick.Add(
        this, [this](Engine::Object* sender, const Engine::EventArgs&) { HandleCellOnClick(sender); });
    // The weak pointer does not keep the cell alive; RemoveListeners passes over cells that are
    // gone.
    m_CellTokens.emplace_back(cell, token);
}

void ViewAppMenuController::RemoveListeners() {
    if (m_Content && m_Content->CloseBtn && m_CloseToken) m_Content->CloseBtn->OnUp.Remove(m_CloseToken);
    m_CloseToken = 0;
    for (const auto& [weakCell, token] : m_CellTokens)
        if (auto cell = weakCell.lock()) cell->OnClick.Remove(token);
    m_CellTokens.clear();
    m_ListenersAdded = false;
}

void ViewAppMenuController::HandleCellOnClick(Engine::Object* sender) {
    // The cast gives null for a null sender or an object that is not a menu cell, and the click is
    // then not tracked.
    auto* cell = dynamic_cast<AbstractAppMenuCell*>(sender);
    if (cell && cell->Data()) TrackCellClick(cell->Data()->Label);
}

void ViewAppMenuController::TrackCellClick(const std::string& name) {
    AppTracking::TrackEvent(TRACK_CELL_CLICK, {{TRACK_PARAM_NAME, name}});
}

void ViewAppMenuController::DisposeSelf() {
    // Listeners go first, as removing the close button's needs m_Content. Restoring multi-touch
    // here covers a menu disposed while still showing. The base class comes last, after the menu
    // has let go of its own parts.
    RemoveListeners();
    KillMenuTween();
    RestoreMultiTouch();
    m_DataCellLookup.clear();
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppMenu
