#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vexlo::Tools {

// The bundle packer: turns the authoring tree of gamedata/ into what the app finds at run time,
//
//   <gamedata>/libraries/<LibraryKey>/library.json      {"Packages": {"<PackageKey>": {"Type": 1, "Version":
//   3}}} <gamedata>/libraries/<LibraryKey>/<PackageKey>/...   the package's files (layouts, sprites, sounds,
//   texts) <gamedata>/scenes/<SceneName>.scene                  scene documents <gamedata>/resources/...
//   other built-in resources, copied as they are
//
// into
//
//   <out>/bundles/<platform>/<LibraryKey>_<PackageKey>_<platform>_<Version>.bundle
//        one zip archive per external package (Type 1), entries named by their path in the package
//   <out>/Resources/<LibraryKey>/<PackageKey>/...        the files of built-in packages (Type 0)
//   <out>/Resources/InitialAssetLibraries/<platform>/<LibraryKey>.txt   each library's record
//   <out>/Resources/InitialAssetLibraries/<platform>/TIAssetManagerVO.txt   the list of those records
//   <out>/Resources/Scenes/<SceneName>.scene
//
// An asset's key is its file name with the size variant (1X, 2X, 4X) taken out, extension kept; its
// relative path is its entry name in the bundle, or its resource path for a built-in package. A
// bundle's record carries its byte count and its xxHash64 (seed 0) in decimal, the form the disk
// cache keeps. Archives are written the same way every time (sorted entries, fixed times), files
// only when their bytes change, and what an earlier run left that this one did not make is removed.
// Layout and scene documents must be JSON; any fault throws PackError naming the file.
class BundlePacker {
public:
    static constexpr const char* DEFAULT_PLATFORM = "ANDROID";
    static constexpr const char* BUNDLE_EXTENSION = ".bundle";

    struct Options {
        std::string gameDataFolder;
        std::string outputFolder;
        std::string platform = DEFAULT_PLATFORM;
    };

    struct Result {
        std::vector<std::string> bundles;    // paths of the bundles written or kept
        std::vector<std::string> libraries;  // library keys, in name order
        int filesWritten = 0;                // files whose bytes changed
        int filesRemoved = 0;                // stale files of an earlier run
    };

    class PackError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static Result Pack(const Options& options);

    // The key of an asset file: its name with 1X, 2X and 4X taken out.
    static std::string AssetKeyOf(const std::string& fileName);
    // xxHash64 (seed 0) of the bytes in decimal.
    static std::string ContentHash(const std::vector<uint8_t>& bytes);
};

}  // namespace Vexlo::Tools
