#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
}

namespace Vexlo::Lotto::UI {

// The blocker's layout: one black image over the whole screen, transparent until shown.
class ViewLottoBlockerContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewLottoBlockerContent>& fields);

    std::shared_ptr<Engine::UI::Image> BlackOverlay;

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
};

}  // namespace Vexlo::Lotto::UI
