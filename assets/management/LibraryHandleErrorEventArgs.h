#pragma once

#include <memory>

namespace Tarsil::AssetManagement {

class LibraryHandle;

// The library handle that failed, as the asset manager relays it.
struct LibraryHandleErrorEventArgs {
    std::shared_ptr<::Tarsil::AssetManagement::LibraryHandle> LibraryHandle;
};

}  // namespace Tarsil::AssetManagement
