#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
}

// The separator between two picked numbers; its text comes from its layout.
class CheckMyNumbersResultsSpacerObject : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<CheckMyNumbersResultsSpacerObject>& fields);

    std::shared_ptr<Engine::UI::Label> m_Spacer;

    void SetColor(Engine::Color colour);
};
