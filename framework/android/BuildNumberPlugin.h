#pragma once

#include <string>

namespace Tarsil::Plugins {

// The app's build number from its Android utility class, and the order of dotted build numbers.
class BuildNumberPlugin {
public:
    static std::string GetBuildNumber();
    // -1 when currentBuild is older than referenceBuild, 1 when newer, 0 when equal; components
    // compare as numbers, a missing component counts as 0 and one that is not a number as 0.
    static int CompareBuildNumbers(const std::string& currentBuild, const std::string& referenceBuild);
};

}  // namespace Tarsil::Plugins
