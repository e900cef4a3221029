#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

// The scrollable area that receives the results rows in the order they are added.
class CheckMyNumbersResultsCellContainer : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<CheckMyNumbersResultsCellContainer>& fields);

    std::shared_ptr<Engine::UI::RectTransform> ScrollArea;
    std::shared_ptr<Engine::UI::Image> BackgroundImage;
};
