#pragma once

namespace Tarsil::Core {

// The platform's disposable interface.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Tarsil::Core
