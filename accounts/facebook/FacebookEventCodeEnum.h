#pragma once

namespace Vexlo::Lotto::Facebook {

// The outcome a Facebook manager event reports.
enum class FacebookEventCodeEnum {
    OK = 0,
    GENERAL_ERROR = 1,             // the SDK result carried an error text
    USER_NOT_LOGGED_IN = 2,        // no error, but the SDK reports no logged-in player
    INSUFFICIENT_PERMISSIONS = 3,  // a permission the step needs is not granted; nothing was sent
};

}  // namespace Vexlo::Lotto::Facebook
