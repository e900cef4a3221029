/*
 * Declares the link between a loaded layout and its controller: public references that are named
 * for the engine in DescribeFields, and a Fill that turns init data into label text.
 */
#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

class DoubleCurrencyInitDataVO;

// The double-currency modal's layout: its texts, the tokens earned, a continue and a close button.
class ViewDoubleCurrencyContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewDoubleCurrencyContent>& fields);

    // The controller scales this panel and hands it to its base class as ContentVisuals.
    std::shared_ptr<Engine::UI::RectTransform> m_Visuals;
    std::shared_ptr<Engine::UI::Label> m_Title;
    std::shared_ptr<Engine::UI::Label> m_HeaderMessage;
    std::shared_ptr<Engine::UI::Label> m_FooterMessage;
    std::shared_ptr<Engine::UI::Label> m_ContinueButtonLbl;
    std::shared_ptr<Engine::UI::Label> m_TokensOnlyLbl;
    std::shared_ptr<Engine::UI::Label> m_PlayerName;
    std::shared_ptr<Engine::UI::Label> m_TokensOnlyAmount;
    // The controller listens to both buttons directly and treats them alike.
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_ContinueButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_CloseButton;

    // Writes labels only; the buttons and the panel are left to the controller.
    void Fill(const DoubleCurrencyInitDataVO& initData);

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
