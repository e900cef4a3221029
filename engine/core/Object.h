#pragma once

#include <memory>
#include <utility>

namespace Engine {

// Root of every object that can be an event's sender or a listener's target. Objects are owned
// through std::shared_ptr; weak_from_this() lets events skip listeners whose object is gone.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The shared owner of this object, or none when it is not owned by a shared_ptr.
    template <typename T = Object>
    std::shared_ptr<T> SharedAs() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }
};

}  // namespace Engine

// Creates a shared object; the one way objects of the app are made.
template <typename T, typename... Args>
std::shared_ptr<T> Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}
