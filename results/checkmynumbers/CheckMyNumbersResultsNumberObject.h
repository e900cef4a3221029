#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

// One picked number of a results row.
class CheckMyNumbersResultsNumberObject : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<CheckMyNumbersResultsNumberObject>& fields);

    std::shared_ptr<Engine::UI::Label> m_NumberLabel;
    std::shared_ptr<Engine::UI::Image> m_HighlightCircle;
    int32_t CellNumber = 0;

    void SetNumber(int32_t number);
    // Colours the number and its highlight circle.
    void SetColor(Engine::Color colour);
    void ShowHightlightCircle();
    void HideHightlightCircle();
};
