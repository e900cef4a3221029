#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "framework/core/TBehaviour.h"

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

class KenoPayTableCashElement;
class KenoPayTableTokenElement;

// The keno pay table over the did-I-win page: what a card wins for 1 to 10 matches, in a token
// layout (tokens for every count) and a cash layout (tokens for 1 to 5, cash plus tokens for 6 to
// 10). Built once; each showing slides the chosen layout in from above.
class KenoPayTablePrompt : public Tarsil::Core::TBehaviour {
public:
    static constexpr int MATCH_COUNT = 10;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr char TOKEN_LAYOUT_ROW[] = "KenoTokenPayTableTokenElement_TProc.prefab";
    static constexpr char CASH_LAYOUT_TOKEN_ROW[] = "KenoCashPayTableTokenElement_TProc.prefab";
    static constexpr char CASH_LAYOUT_CASH_ROW[] = "KenoPayTableCashElement_TProc.prefab";

    static void DescribeFields(Engine::FieldTable<KenoPayTablePrompt>& fields);

    Engine::Event<Engine::EventArgs> OnClosed;

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::SceneObject> TokenLayout;
    std::shared_ptr<Engine::SceneObject> CashLayout;
    std::shared_ptr<Engine::UI::RectTransform> TokenLayoutTokenContainer;
    std::shared_ptr<Engine::UI::RectTransform> CashLayoutTokenContainer;
    std::shared_ptr<Engine::UI::RectTransform> CashLayoutCashContainer;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<KenoPayTableTokenElement> KenoTokenPayTableTokenElementCopy;
    std::shared_ptr<KenoPayTableTokenElement> KenoCashPayTableTokenElementCopy;
    std::shared_ptr<KenoPayTableCashElement> KenoCashPayTableCashElementCopy;

    // Builds both layouts and parks the panel; once.
    void Init();
    void ShowPayTable(bool isCash);

    bool IsCash() const { return m_IsCash; }
    const std::vector<std::shared_ptr<KenoPayTableTokenElement>>& TokenRows() const { return m_TokenRows; }
    const std::vector<std::shared_ptr<KenoPayTableTokenElement>>& CashLayoutTokenRows() const {
        return m_CashLayoutTokenRows;
    }
    const std::vector<std::shared_ptr<KenoPayTableCashElement>>& CashRows() const { return m_CashRows; }

protected:
    void DisposeSelf() override;

private:
    void Disable();
    void HandleCloseBtn();

    Engine::Vector2 m_PlayInStartPos{0, 1000};
    Engine::Vector2 m_PlayOutEndPos{0, -1000};
    bool m_IsCash = false;
    bool m_Listening = false;
    std::vector<std::shared_ptr<KenoPayTableTokenElement>> m_TokenRows;
    std::vector<std::shared_ptr<KenoPayTableTokenElement>> m_CashLayoutTokenRows;
    std::vector<std::shared_ptr<KenoPayTableCashElement>> m_CashRows;
};

}  // namespace Vexlo::Lotto::UI
