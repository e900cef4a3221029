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

// The power-prize table's title strip: the base and bonus headers, in capitals.
class PowerNumberMatchKeyHeader : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<PowerNumberMatchKeyHeader>& fields);

    std::shared_ptr<Engine::UI::Label> m_PickHeaderLabel;
    std::shared_ptr<Engine::UI::Label> m_PickBonusHeaderLabel;

    void SetHeaderLabels(const std::string& headerText, const std::string& bonusHeaderText);
};
