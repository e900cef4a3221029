/*
 * Bundles an authentication kind with its user name and password.
 */
#pragma once

#include <string>

#include "framework/net/RESTAuthenticationType.h"

namespace Tarsil::Net {

// The credentials of a call's authentication.
struct RESTAuthenticationVO {
    // The strings are taken by value and moved into place, so a caller passing temporaries pays
    // for no copy.
    RESTAuthenticationVO(RESTAuthenticationType type, std::string username, std::string password)
        : Type(type), Username(std::move(username)), Password(std::move(password)) {}

    RESTAuthenticationType Type;
    std::string Username;
    std::string Password;
};

}  // namespace Tarsil::Net
