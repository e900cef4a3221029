#include "engine/core/Clipboard.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
std::string& Buffer() {
    static std::string buffer;
    return buffer;
}

const bool s_ResetRegistered = [] {
    Runtime::AddResetHook([] { Buffer().clear(); });
    return true;
}();
}  // namespace

std::string Clipboard::systemCopyBuffer() {
    return Buffer();
}
void Clipboard::SetSystemCopyBuffer(const std::string& text) {
    Buffer() = text;
}

}  // namespace Engine
