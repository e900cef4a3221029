#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
}

// A drawn ball: a drawn number on the results bar, or the bar's power number.
class CheckMyNumbersPowerNumberBallObject : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<CheckMyNumbersPowerNumberBallObject>& fields);

    std::shared_ptr<Engine::UI::Label> m_NumberLabel;
    std::shared_ptr<Engine::SceneObject> m_Ball;
    int32_t CellNumber = 0;

    void SetNumber(int32_t number);
    void ShowBall();
    void HideBall();
    void ShowPowerBallObject();
    void HidePowerBallObject();
};
