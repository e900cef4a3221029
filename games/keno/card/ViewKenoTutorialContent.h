#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vexlo::Keno {

// The keno card's four coaching bubbles, each with a label inside.
class ViewKenoTutorialContent : public Lotto::UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewKenoTutorialContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Step_1, Step_2, Step_3, Step_4;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Keno
