#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::Tweening {
class Tween;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vexlo::Lotto::AppMenu {

class AbstractAppMenuCell;
class AppMenuItemVO;
class ViewAppMenuContent;
class ViewAppMenuInitData;

// The side menu that slides in from the left over the app: the player's name and one cell per item
// record, children in drop-downs under their parents. Records and cells stay in step: once the
// layout has loaded every record in the menu has its cell, and every cell's click is tracked.
// While the menu shows, multi-touch is off; hiding gives the engine back the setting it had.
class ViewAppMenuController : public UI::BaseLottoUGUIController {
public:
    using ItemList = std::vector<std::shared_ptr<AppMenuItemVO>>;

    static constexpr char PREFAB_ID[] = "ViewAppMenu_TProc.prefab";
    static constexpr char LIBRARY_AUDIO[] = "LibraryAudioExternalCommon";
    static constexpr char LIBRARY_ASSETS[] = "LibraryL22ViewAppMenuAssets";
    static constexpr float m_PositionXOnScreen = 0.0f;
    static constexpr float m_PositionXOffScreen = -780.0f;
    static constexpr float HIDE_SHOW_DURATION = 0.6f;
    static constexpr char TRACK_CELL_CLICK[] = "MAINMENU_HAMBURGER_TAP";
    static constexpr char TRACK_PARAM_NAME[] = "Name";

    explicit ViewAppMenuController(std::shared_ptr<ViewAppMenuInitData> data);

    bool IsShowing() const { return m_IsShowing; }
    void Show();
    void Hide();
    void ShowInstant();
    void HideInstant();
    void ToggleIsShowing();

    void SetUsername(const std::string& name);

    // The caller keeps each record in the menu once: AddItems does not look for records already in.
    void AddItems(const ItemList& itemVOs);
    void AddItem(const std::shared_ptr<AppMenuItemVO>& itemVO);
    void AddItemAt(size_t index, const std::shared_ptr<AppMenuItemVO>& itemVO);
    void RemoveItem(const std::shared_ptr<AppMenuItemVO>& itemVO);
    void RemoveItemAt(size_t index);
    // Drops the records only; their cells stay until DestroyCells.
    void RemoveItems(size_t index, size_t count);
    void DestroyCell(const std::shared_ptr<AppMenuItemVO>& itemVO);
    void DestroyCells(const ItemList& itemVOs);
    bool HasItem(const std::string& label) const;

    std::shared_ptr<AbstractAppMenuCell> CreateCell(const std::shared_ptr<AppMenuItemVO>& itemVO,
                                                    const std::shared_ptr<Engine::UI::RectTransform>& parent);
    std::shared_ptr<AbstractAppMenuCell> FullyCreateCell(
        const std::shared_ptr<AppMenuItemVO>& itemVO,
        const std::shared_ptr<Engine::UI::RectTransform>& parent);
    void CreateCells(const ItemList& itemVOs, const std::shared_ptr<Engine::UI::RectTransform>& parent);

    const ItemList& MenuItemVOs() const { return m_MenuItemVOs; }
    // The record's cell, or none.
    std::shared_ptr<AbstractAppMenuCell> CellFor(const std::shared_ptr<AppMenuItemVO>& itemVO) const;
    size_t CellCount() const { return m_DataCellLookup.size(); }
    const std::shared_ptr<ViewAppMenuContent>& Content() const { return m_Content; }
    const std::shared_ptr<ViewAppMenuInitData>& Data() const { return m_Data; }

    void InitAfterPrefabLoadComplete() override;
    void InitAfterPlayInComplete() override;

protected:
    void DisposeSelf() override;

private:
    void AddListeners();
    void RemoveListeners();
    void WireCell(const std::shared_ptr<AbstractAppMenuCell>& cell);
    void HandleCellOnClick(Engine::Object* sender);
    void TrackCellClick(const std::string& name);
    void KillMenuTween();
    void PlacePanel(float x);
    void SetContentActive(bool active);
    void SwitchMultiTouchOff();
    void RestoreMultiTouch();
    void ForgetCell(const std::shared_ptr<AppMenuItemVO>& itemVO);

    std::shared_ptr<ViewAppMenuContent> m_Content;
    std::shared_ptr<ViewAppMenuInitData> m_Data;
    bool m_IsShowing = false;
    float m_HideShowDuration = HIDE_SHOW_DURATION;
    std::shared_ptr<Engine::Tweening::Tween> m_MenuTween;
    // The engine's setting from before the menu switched multi-touch off; valid while switched off.
    bool m_MultiTouchState = false;
    bool m_HasSwitchedMultiTouchOff = false;
    ItemList m_MenuItemVOs;
    std::map<std::shared_ptr<AppMenuItemVO>, std::shared_ptr<AbstractAppMenuCell>> m_DataCellLookup;
    bool m_ListenersAdded = false;
    Engine::ListenerToken m_CloseToken = 0;
    std::vector<std::pair<std::weak_ptr<AbstractAppMenuCell>, Engine::ListenerToken>> m_CellTokens;
};

}  // namespace Vexlo::Lotto::AppMenu
