#pragma once

#include <memory>

#include "shell/appmenu/AbstractAppMenuCell.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Label;
}

namespace Vexlo::Lotto::AppMenu {

// A plain item: its label, scaled with the record, and an optional divider line.
class ClickableAppMenuCell : public AbstractAppMenuCell {
public:
    static void DescribeFields(Engine::FieldTable<ClickableAppMenuCell>& fields);

    std::shared_ptr<Engine::UI::Label> LabelTxt;
    std::shared_ptr<Engine::SceneObject> Divider;

protected:
    void OnCreate() override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    void UpdateData() override;
    void UpdateScale() override;

private:
    float m_OriginalFontSize = 0;
};

}  // namespace Vexlo::Lotto::AppMenu
