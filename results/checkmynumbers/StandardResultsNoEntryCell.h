#pragma once

#include <memory>
#include <string>

#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
}

// The single row of a drawing the player did not play.
class StandardResultsNoEntryCell : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<StandardResultsNoEntryCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_Textlbl;

    void Init();
    void SetText(const std::string& message);
};
