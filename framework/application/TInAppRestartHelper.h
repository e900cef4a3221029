#pragma once

#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::Core {

// Sits in the restart scene: clears what the previous run left at the top level (sparing the
// white-listed names, in any letter case), then loads the start scene once the delay has passed.
class TInAppRestartHelper : public TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<TInAppRestartHelper>& fields);

    std::string SceneToLoadName;
    float DelayTime = 1.0f;
    std::vector<std::string> WhiteList;

    void OnBegin() override;
    void OnFrame() override;

    bool IsDelayComplete() const { return m_IsDelayComplete; }

private:
    bool m_IsDelayComplete = false;
    float m_ElapsedTime = 0.0f;
};

}  // namespace Tarsil::Core
