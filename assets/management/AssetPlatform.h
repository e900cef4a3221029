#pragma once

namespace Tarsil::AssetManagement {

// Platform names as they appear in bundle file names and URLs.
struct AssetPlatform {
    static constexpr const char* iOS = "iOS";
    static constexpr const char* ANDROID = "ANDROID";
    static constexpr const char* WEBGL = "WEBGL";
    static constexpr const char* DESKTOP = "DESKTOP";
    static constexpr const char* NOT_IMPLEMENTED = "NOT_IMPLEMENTED";
};

}  // namespace Tarsil::AssetManagement
