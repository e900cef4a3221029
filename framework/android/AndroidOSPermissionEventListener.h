#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/android/AndroidPermission.h"
#include "framework/core/TBehaviour.h"
#include "platform/android/INativeMessageReceiver.h"

namespace Tarsil::Android::Permissions {

// Receives the permission answers that the Android side sends by method name, parses them and
// raises them.
class AndroidOSPermissionEventListener : public Core::TBehaviour,
                                         public Platform::Android::INativeMessageReceiver {
public:
    Engine::Event<AndroidOSPermissionsEventArgs> OnCheckPermissionsResult;
    Engine::Event<AndroidOSPermissionsEventArgs> OnRequestPermissionsResult;

    void OnABCheckPermissionResults(const std::string& data);
    void OnABRequestPermissionResults(const std::string& data);

    // "name|granted|rationale" pieces joined by "&", booleans in any letter case; a piece of another
    // shape, or with a boolean that is neither true nor false, is skipped.
    static std::vector<AndroidPermission> GetPermissionsFromData(const std::string& data);

    bool ReceiveNativeMessage(const std::string& methodName, const std::string& message) override;

protected:
    void DisposeSelf() override;
};

}  // namespace Tarsil::Android::Permissions
