#pragma once

namespace Tarsil::Core::Collection {

// Decides whether an acquisition creates an item or reuses a stored one.
template <typename T>
class ILoadinngStrategy {
public:
    virtual ~ILoadinngStrategy() = default;
    virtual T Acquire() = 0;
};

}  // namespace Tarsil::Core::Collection
