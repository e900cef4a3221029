#pragma once

#include <regex>

namespace Tarsil::AssetManagement {

// Names of the asset framework's files and the pattern of its name clean-up.
struct RuntimePathConstants {
    static constexpr const char* PLATFORM = "ANDROID";
    static constexpr const char* KEYWORD_Library = "Library";
    static constexpr const char* KEYWORD_Package = "Package";
    // Bundles are zip archives.
    static constexpr const char* EXTENSION_AssetBundle = ".bundle";
    static constexpr const char* ID_ProcessedPrefab = "_TProc";

    // Compiled once.
    static const std::regex& REGEX_LoadedSceneObjectNameSanitizer() {
        static const std::regex pattern(R"((_TProc|\(Clone\)))");
        return pattern;
    }
};

}  // namespace Tarsil::AssetManagement
