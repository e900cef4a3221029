#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class RawImage;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

// The full-screen marketing dialog's layout: the call-to-action picture and the close button, each
// a button on a raw image that takes the message's picture.
class FullscreenLPDialogContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<FullscreenLPDialogContent>& fields);

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CTABtn;
    std::shared_ptr<Engine::UI::RawImage> CTAImage;
    std::shared_ptr<Engine::UI::RawImage> CloseButtonImage;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
