#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Tarsil::Data {
class BindingEventArgs;
}

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersDownloadTileImagesCommand;
class CheckMyNumbersMenuInitData;
class ScrollerData;
class ViewCheckMyNumbersMenuContent;

// The check-my-numbers menu: while it loads, the loader shows and every game's wide tile image is
// fetched; then the carousel shows the games. A tap on a game opens its results screen; the lobby
// button returns to the lobby.
class ViewCheckMyNumbersMenuController : public UI::BaseLottoUGUIController {
public:
    static constexpr char GROUP[] = "UGUI VIEW";
    static constexpr char PREFAB_ID[] = "ViewCheckMyNumbersMenu_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryCheckMyNumbersAssets";

    explicit ViewCheckMyNumbersMenuController(std::shared_ptr<CheckMyNumbersMenuInitData> initData);

    void InitAfterPrefabLoadComplete() override;
    std::string ToString() const override;

    const std::shared_ptr<ViewCheckMyNumbersMenuContent>& Content() const { return m_Content; }
    const std::shared_ptr<CheckMyNumbersMenuInitData>& InitData() const { return m_InitData; }
    const std::vector<std::shared_ptr<ScrollerData>>& Scroller() const { return m_ScrollerData; }

    // Opens the results screen of the first menu item with the tile id.
    void ShowGameResults(int32_t tileId);

protected:
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void DisposeSelf() override;

private:
    void HandleOnPropertyChanged(Engine::Object* sender, const Tarsil::Data::BindingEventArgs& e);
    void HandleOnExit();
    void ShowLobby();
    void UnhookItems();

    std::shared_ptr<CheckMyNumbersMenuInitData> m_InitData;
    std::shared_ptr<ViewCheckMyNumbersMenuContent> m_Content;
    std::vector<std::shared_ptr<ScrollerData>> m_ScrollerData;
    std::vector<Engine::ListenerToken> m_ItemTokens;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
