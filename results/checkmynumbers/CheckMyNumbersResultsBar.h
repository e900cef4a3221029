#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"
#include "results/checkmynumbers/CheckMyNumbersResultsBarInitData.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI

class CheckMyNumbersPowerNumberBallObject;

// The bar above the rows: the drawing date, the drawn balls (StandardNumberBallContainer) and, for a
// drawing with one, the power number. Every Init hides the power number first.
class CheckMyNumbersResultsBar : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<CheckMyNumbersResultsBar>& fields);

    std::shared_ptr<Engine::UI::Label> m_DrawnDateLabel;
    std::shared_ptr<Engine::UI::Label> m_PowerNumberLabel;
    std::shared_ptr<Engine::UI::RectTransform> StandardNumberBallContainer;
    std::shared_ptr<CheckMyNumbersPowerNumberBallObject> PowerNumberBall;

    void Init(const std::shared_ptr<CheckMyNumbersResultsBarInitData>& data);
    void ShowUI();
    void HideUI();

private:
    void ShowPowerNumberUI();
    void HidePowerNumberUI();

    std::shared_ptr<CheckMyNumbersResultsBarInitData> m_InitData;
};
