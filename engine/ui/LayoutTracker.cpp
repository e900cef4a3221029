#include "engine/ui/LayoutTracker.h"

namespace Engine::UI {
namespace {
// Components that outlive the list at the program's exit (held by statics) leave it alone.
constinit bool s_ListGone = false;

struct TrackerList {
    std::vector<LayoutTracker*> trackers;
    ~TrackerList() { s_ListGone = true; }
};

std::vector<LayoutTracker*>& List() {
    static TrackerList list;
    return list.trackers;
}
}  // namespace

LayoutTracker::LayoutTracker(Component* owner) : m_Owner(owner), m_Index(List().size()) {
    List().push_back(this);
}

LayoutTracker::~LayoutTracker() {
    if (s_ListGone) return;
    // The last tracker takes this one's place.
    auto& list = List();
    LayoutTracker* last = list.back();
    list[m_Index] = last;
    last->m_Index = m_Index;
    list.pop_back();
}

const std::vector<LayoutTracker*>& LayoutTracker::Live() {
    return List();
}

}  // namespace Engine::UI
