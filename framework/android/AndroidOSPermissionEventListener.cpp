#include "framework/android/AndroidOSPermissionEventListener.h"

#include <optional>

#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::Android::Permissions {
namespace {
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::optional<bool> ReadBool(const std::string& text) {
    std::string lower;
    for (unsigned char c : text)
        lower += static_cast<char>(std::tolower(c));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

AndroidOSPermissionsEventArgs ArgsOf(const std::string& data) {
    AndroidOSPermissionsEventArgs args;
    args.Permissions = AndroidOSPermissionEventListener::GetPermissionsFromData(data);
    return args;
}
}  // namespace

std::vector<AndroidPermission> AndroidOSPermissionEventListener::GetPermissionsFromData(
    const std::string& data) {
    std::vector<AndroidPermission> out;
    if (data.empty()) return out;
    for (const std::string& piece : Split(data, '&')) {
        const auto parts = Split(piece, '|');
        if (parts.size() != 3) continue;
        const auto granted = ReadBool(parts[1]);
        const auto rationale = ReadBool(parts[2]);
        if (!granted || !rationale) continue;
        out.push_back({parts[0], *granted, *rationale});
    }
    return out;
}

void AndroidOSPermissionEventListener::OnABCheckPermissionResults(const std::string& data) {
    Dispatch(OnCheckPermissionsResult, this, ArgsOf(data));
}

void AndroidOSPermissionEventListener::OnABRequestPermissionResults(const std::string& data) {
    Dispatch(OnRequestPermissionsResult, this, ArgsOf(data));
}

bool AndroidOSPermissionEventListener::ReceiveNativeMessage(const std::string& methodName,
                                                            const std::string& message) {
    if (methodName == "OnABCheckPermissionResults") {
        OnABCheckPermissionResults(message);
        return true;
    }
    if (methodName == "OnABRequestPermissionResults") {
        OnABRequestPermissionResults(message);
        return true;
    }
    return false;
}

void AndroidOSPermissionEventListener::DisposeSelf() {
    OnCheckPermissionsResult.Clear();
    OnRequestPermissionsResult.Clear();
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::Android::Permissions
