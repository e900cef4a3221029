#pragma once

#include <string>
#include <vector>

namespace Platform {

// The engine's crash reporting: started once with the project id and the version text that every
// report carries. The stand-in keeps each start.
class CrashReporting {
public:
    struct StartRequest {
        std::string projectId;
        std::string version;
    };

    static void Start(const std::string& projectId, const std::string& version);
    static const std::vector<StartRequest>& Starts();
};

}  // namespace Platform
