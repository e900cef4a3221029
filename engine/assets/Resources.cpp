#include "engine/assets/Resources.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
uint64_t s_UnloadCount = 0;
const bool s_ResetRegistered = [] {
    Runtime::AddResetHook([] { s_UnloadCount = 0; });
    return true;
}();
}  // namespace

void Resources::UnloadUnusedAssets() {
    ++s_UnloadCount;
}
uint64_t Resources::UnloadUnusedAssetsCount() {
    return s_UnloadCount;
}

}  // namespace Engine
