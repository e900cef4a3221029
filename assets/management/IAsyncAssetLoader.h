#pragma once

namespace Tarsil::AssetManagement {

// An asynchronous load of one asset; started once with Load.
class IAsyncAssetLoader {
public:
    virtual ~IAsyncAssetLoader() = default;
    virtual void Load() = 0;
};

}  // namespace Tarsil::AssetManagement
