/*
 * Declares the controller that owns the state of one results screen: the init data it was opened
 * with, the content found in the prefab, the menu item made from that data and the two overlays.
 * Everything but the init data is filled in when the prefab has loaded, so the accessors return
 * null before then. The private handlers answer the content's events and the help screen's exit.
 */
#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersMenuItemData;
class CheckMyNumbersResultsInitData;
class ViewCheckMyNumbersResultsContent;

// The results of one game, drawing by drawing. Back builds the menu again; the match key and help
// screens open over it and are closed with it.
class ViewCheckMyNumbersResultsController : public UI::BaseLottoUGUIController {
public:
    static constexpr char GROUP[] = "UGUI VIEW";
    static constexpr char PREFAB_ID[] = "ViewCheckMyNumbersResults_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryCheckMyNumbersAssets";

    explicit ViewCheckMyNumbersResultsController(std::shared_ptr<CheckMyNumbersResultsInitData> initData);

    void InitAfterPrefabLoadComplete() override;
    std::string ToString() const override;

    // Null until the prefab has loaded and again after disposal, so callers that open the screen
    // must wait for it.
    const std::shared_ptr<ViewCheckMyNumbersResultsContent>& Content() const { return m_Content; }
    const std::shared_ptr<CheckMyNumbersMenuItemData>& MenuData() const { return m_MenuData; }
    const std::shared_ptr<UI::BaseLottoUGUIController>& MatchKeyController() const {
        return m_MatchKeyController;
    }
    const std::shared_ptr<UI::BaseLottoUGUIController>& HelpController() const { return m_HelpController; }

protected:
    void DisposeSelf() override;

private:
    void HandleOnExit();
    void HandleOnMatchKey();
    void HandleOnHelp();
    void ShowMatchKey();
    void ShowHelp();
    void HandleHelpOnExit(Engine::Object* sender, const Engine::EventArgs& args);
    void CloseMatchKey();
    void CloseHelp();

    std::shared_ptr<CheckMyNumbersResultsInitData> m_InitData;
    std::shared_ptr<ViewCheckMyNumbersResultsContent> m_Content;
    std::shared_ptr<CheckMyNumbersMenuItemData> m_MenuData;
    // Typed as the base class because it holds either the real overlay or the null controller that
    // stands for a closed one.
    std::shared_ptr<UI::BaseLottoUGUIController> m_MatchKeyController;
    std::shared_ptr<UI::BaseLottoUGUIController> m_HelpController;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
