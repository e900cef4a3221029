#pragma once

#include <memory>

#include "shell/screens/AbstractModalController.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class RectTransform;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

class HowToPlayModalInitData {
public:
    explicit HowToPlayModalInitData(bool isTournament) : IsTournament(isTournament) {}
    bool IsTournament = false;
};

// The slot how-to-play modal's layout: the sliding panel, its two pages and two buttons.
class HowToPlayModalContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<HowToPlayModalContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> m_Visuals;
    std::shared_ptr<Engine::SceneObject> m_CasualContainer;
    std::shared_ptr<Engine::SceneObject> m_TournamentContainer;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_CloseBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_BackToGameBtn;

protected:
    void DisposeSelf() override;
};

// The slot machine's help: the tournament or the casual page. Its buttons listen only from the end
// of its slide-in; either one dismisses it. Close (from the slot machine) clears it without the
// dismissal, so OnDismiss then stays quiet.
class HowToPlayModalController : public AbstractModalController {
public:
    static constexpr char CONTENT_GROUP[] = "UGUI MODAL";
    static constexpr char LAYOUT[] = "HowToPlayModal_TProc.prefab";
    static constexpr char UI_LIBRARY[] = "LibraryViewSlotPaytableUIAssets";
    static constexpr char BG_LIBRARY[] = "LibraryViewSlotPaytableBGAssets";

    explicit HowToPlayModalController(std::shared_ptr<HowToPlayModalInitData> initData);

    const std::shared_ptr<HowToPlayModalContent>& Content() const { return m_Content; }
    bool ButtonsListen() const { return m_CloseToken != 0; }

protected:
    void InitAfterPrefabLoadComplete() override;
    void PlayIn() override;
    void PlayInComplete() override;
    void PlayOut() override;
    void PlayOutComplete() override;
    void DisposeSelf() override;

private:
    void HandleClose();
    void Unhook();

    std::shared_ptr<HowToPlayModalContent> m_Content;
    std::shared_ptr<HowToPlayModalInitData> m_InitData;
    Engine::ListenerToken m_CloseToken = 0, m_BackToken = 0;
};

}  // namespace Vexlo::Lotto::UI
