#pragma once

#include <memory>

#include "shell/navbar/AbstractShelfContent.h"

namespace Engine::UI {
class RawImage;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI::Lobby {

// The player's gem level: its name and token range in the level's colour, what it brings, and the
// way to the rewards page.
class GemLevelPopup : public AbstractShelfContent {
public:
    static void DescribeFields(Engine::FieldTable<GemLevelPopup>& fields);

    void OnBegin() override;

protected:
    void DisposeSelf() override;

private:
    void HandleLearnMoreClick();

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_LearnMoreBtn;
    std::shared_ptr<Engine::UI::Label> m_GemName;
    std::shared_ptr<Engine::UI::Label> m_Description;
    std::shared_ptr<Engine::UI::RawImage> m_GemIcon;
    std::shared_ptr<Engine::UI::Label> m_LearnMoreLbl;
};

}  // namespace Vexlo::Lotto::UI::Lobby
