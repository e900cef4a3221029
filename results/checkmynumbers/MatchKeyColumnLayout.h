#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Label;
}

namespace Vexlo::Lotto::UI {

class MatchKeyElement;

// A vertical column of a match key: the token amounts for every number of matches and the cash
// amounts from 6 matches on. A list of exactly 8 amounts gets a ninth, 0, appended in place.
class MatchKeyColumnLayout : public Tarsil::Core::TBehaviour {
public:
    static constexpr size_t FIRST_CASH_INDEX = 6;

    static void DescribeFields(Engine::FieldTable<MatchKeyColumnLayout>& fields);

    std::shared_ptr<Engine::Transform> TokenElementsParent;
    std::shared_ptr<Engine::Transform> CashElementsParent;
    std::shared_ptr<Engine::UI::Label> TokenHeaderLbl;
    std::shared_ptr<Engine::UI::Label> CashHeaderLbl;
    // The layout asset every amount is made from.
    std::string MatchKeyElementCopy;

    void Init(std::vector<int32_t>& tokenList, std::vector<int32_t>& cashList,
              const std::shared_ptr<Engine::Transform>& parent, const std::string& tokenHeader,
              const std::string& cashHeader, bool isPP);

    const std::vector<std::shared_ptr<MatchKeyElement>>& Elements() const { return m_Elements; }

private:
    void AddElement(int32_t amount, const std::shared_ptr<Engine::Transform>& parent, bool isCash, bool isPP);

    std::vector<std::shared_ptr<MatchKeyElement>> m_Elements;
};

}  // namespace Vexlo::Lotto::UI
