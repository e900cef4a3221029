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

namespace Vexlo::Lotto::UI {

// The disclaimer bar's layout: the strip that slides, its background and the label.
class DisclaimerBarUGUIContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<DisclaimerBarUGUIContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> Background;
    std::shared_ptr<Engine::UI::Label> DisclaimerLbl;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
