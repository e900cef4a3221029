/*
 * Declares a component that holds a single rect transform, CellContainer, and leaves the filling
 * of it to other code.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

// The power-prize match-key table's container.
class PowerNumberMatchKeyContainer : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<PowerNumberMatchKeyContainer>& fields);

    std::shared_ptr<Engine::UI::RectTransform> CellContainer;
};
