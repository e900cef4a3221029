/*
 * Drives a numbered ball with two separate levels of visibility: the ball graphic alone, and the
 * whole scene object that carries this component. The number can be set while either is hidden.
 */
#include "results/checkmynumbers/CheckMyNumbersPowerNumberBallObject.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<CheckMyNumbersPowerNumberBallObject>(
    "CheckMyNumbersPowerNumberBallObject");
}

void CheckMyNumbersPowerNumberBallObject::DescribeFields(
    Engine::FieldTable<CheckMyNumbersPowerNumberBallObject>& f) {
    f.Field("m_NumberLabel", &CheckMyNumbersPowerNumberBallObject::m_NumberLabel);
    f.Field("m_Ball", &CheckMyNumbersPowerNumberBallObject::m_Ball);
}

void CheckMyNumbersPowerNumberBallObject::SetNumber(int32_t number) {
    // Kept even when no label is wired, so CellNumber holds the last number set.
    CellNumber = number;
    if (m_NumberLabel) m_NumberLabel->SetText(std::to_string(number));
}

void CheckMyNumbersPowerNumberBallObject::ShowBall() {
    if (m_Ball) m_Ball->SetActive(true);
}

void CheckMyNumbersPowerNumberBallObject::HideBall() {
    if (m_Ball) m_Ball->SetActive(false);
}

// Switches the component's own object; m_Ball keeps its own active state, so ShowBall may still be
// needed.
void CheckMyNumbersPowerNumberBallObject::ShowPowerBallObject() {
    SceneObject()->SetActive(true);
}

void CheckMyNumbersPowerNumberBallObject::HidePowerBallObject() {
    SceneObject()->SetActive(false);
}
