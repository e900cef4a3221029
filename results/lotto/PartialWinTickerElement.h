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
class Label;
}

namespace Vexlo::Lotto::UI {

// One digit or number of a ticker: "0" in its inactive colour until its first number, then in its
// active colour for good.
class PartialWinTickerElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<PartialWinTickerElement>& fields);

    std::shared_ptr<Engine::UI::Label> NumberLbl;
    Engine::Color ActiveColor{1, 1, 1, 1};
    Engine::Color InactiveColor{1, 1, 1, 1};

    void SetNumber(const std::string& number);
    bool IsActive() const { return m_IsActive; }

    void OnCreate() override;

protected:
    void DisposeSelf() override;

private:
    bool m_IsActive = false;
};

}  // namespace Vexlo::Lotto::UI
