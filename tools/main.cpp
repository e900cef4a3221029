// vexlo-pack: packs the game data into bundles and built-in resources.
//   vexlo-pack <gamedata folder> <output folder> [--platform NAME] [--stamp FILE]
// Writes <output>/bundles/<platform>/ and <output>/Resources/ (see BundlePacker.h); with --stamp,
// touches that file once packing has succeeded.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/packer/BundlePacker.h"

int main(int argc, char** argv) {
    using Vexlo::Tools::BundlePacker;
    BundlePacker::Options options;
    std::string stamp;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--platform" && i + 1 < argc) {
            options.platform = argv[++i];
        } else if (arg == "--stamp" && i + 1 < argc) {
            stamp = argv[++i];
        } else if (positional == 0) {
            options.gameDataFolder = arg;
            ++positional;
        } else if (positional == 1) {
            options.outputFolder = arg;
            ++positional;
        } else {
            positional = -1;
            break;
        }
    }
    if (positional != 2) {
        std::fprintf(
            stderr, "usage: vexlo-pack <gamedata folder> <output folder> [--platform NAME] [--stamp FILE]\n");
        return 2;
    }
    try {
        const auto result = BundlePacker::Pack(options);
        std::printf("vexlo-pack: %zu libraries, %zu bundles, %d files written, %d removed\n",
                    result.libraries.size(), result.bundles.size(), result.filesWritten, result.filesRemoved);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    if (!stamp.empty()) std::ofstream(stamp, std::ios::trunc) << "packed\n";
    return 0;
}
