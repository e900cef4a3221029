#pragma once

#include <string>
#include <vector>

namespace Platform {

// Opens a URL outside the app (the store page, a web page in the system browser). Off a device
// nothing opens: each URL is recorded, newest last, until the engine's reset.
class ExternalURL {
public:
    static void Open(const std::string& url);
    static const std::vector<std::string>& Opened();
};

}  // namespace Platform
