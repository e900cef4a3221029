#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace Tarsil::Content {
class ContentManager;
}

namespace Vexlo::Lotto {

// The app's screen layers: one SINGLE content group per layer, in creation order, each at local
// position (0, 0, depth) under the UI content root.
class ContentGroupTable {
public:
    struct Entry {
        std::string id;
        float depth;
    };

    static const std::vector<Entry>& Groups();

    // Creates every group of the table in the manager, under the parent (the scene root when none).
    // A group id the manager already holds throws its refusal.
    static void CreateContentGroups(Tarsil::Content::ContentManager& manager,
                                    const std::shared_ptr<Engine::Transform>& parent);
};

}  // namespace Vexlo::Lotto
