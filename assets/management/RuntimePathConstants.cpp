/*
 * Builds the folder and file names that are joined from parts, and the two name patterns. Each
 * value sits in a function-local static, so it exists from the first call on, even when that call
 * comes from another static initializer, and later calls return the same object. Longer paths call
 * the accessors of their parts, so a part is ready before the path that needs it.
 */
#include "assets/management/RuntimePathConstants.h"

namespace Tarsil::AssetManagement {

namespace {
// Parts join by plain concatenation because each brings its own separator: "obj" becomes "obj/",
// and PRPATH_ObjTInternal() gives "obj/TInternal/".
std::string Folder(const char* name) {
    return std::string(name) + RuntimePathConstants::SEPARATOR;
}
}  // namespace

// VALUE is evaluated once, inside the static's initializer, which the language guards against
// concurrent first calls.
#define VEXLO_PATH_CONSTANT(NAME, VALUE)              \
    const std::string& RuntimePathConstants::NAME() { \
        static const std::string value = VALUE;       \
        return value;                                 \
    }

VEXLO_PATH_CONSTANT(FOLDER_Assets, Folder("Assets"))
VEXLO_PATH_CONSTANT(FOLDER_App, Folder("App"))
VEXLO_PATH_CONSTANT(FOLDER_TarsilProjectSpecificInternal, Folder("TarsilProjectSpecificInternal"))
VEXLO_PATH_CONSTANT(FOLDER_GeneratedAssetBundles, Folder("T0GeneratedAssetBundles"))
VEXLO_PATH_CONSTANT(FOLDER_StreamingAssets, Folder("StreamingAssets"))
VEXLO_PATH_CONSTANT(FOLDER_InitialAssetLibraries, Folder("InitialAssetLibraries"))
VEXLO_PATH_CONSTANT(FOLDER_Obj, Folder("obj"))
VEXLO_PATH_CONSTANT(FOLDER_TInternal, Folder("TInternal"))
VEXLO_PATH_CONSTANT(PRPATH_GeneratedAssetBundles,
                    FOLDER_Assets() + FOLDER_App() + FOLDER_GeneratedAssetBundles() + Folder(PLATFORM))
VEXLO_PATH_CONSTANT(PRPATH_GeneratedStreamingAssetBundles, FOLDER_Assets() + FOLDER_StreamingAssets() +
                                                               FOLDER_GeneratedAssetBundles() +
                                                               Folder(PLATFORM))
VEXLO_PATH_CONSTANT(PRPATH_TarsilProjectSpecificInternal,
                    FOLDER_Assets() + FOLDER_TarsilProjectSpecificInternal())
VEXLO_PATH_CONSTANT(PRPATH_TarsilInitialResources,
                    PRPATH_TarsilProjectSpecificInternal() + Folder(KEYWORD_InternalResources))
VEXLO_PATH_CONSTANT(PRPATH_TarsilInitialAssetLibrariesLookup,
                    PRPATH_TarsilInitialResources() + FOLDER_InitialAssetLibraries() + Folder(PLATFORM))
VEXLO_PATH_CONSTANT(PRPATH_ObjTInternal, FOLDER_Obj() + FOLDER_TInternal())
VEXLO_PATH_CONSTANT(PRFILEPATH_AssetManagerVO,
                    PRPATH_TarsilInitialAssetLibrariesLookup() + FILENAME_AssetManagerVO)
VEXLO_PATH_CONSTANT(PRFILEPATH_TarsilUserSettingsVO, PRPATH_ObjTInternal() + FILENAME_TarsilUserSettingsVO)

#undef VEXLO_PATH_CONSTANT

const std::regex& RuntimePathConstants::REGEX_LoadedSceneObjectNameSanitizer() {
    // The inner parentheses are escaped to match the literal text "(Clone)"; the outer pair only
    // groups the alternatives.
    static const std::regex pattern(R"((_TProc|\(Clone\)))");
    return pattern;
}

const std::regex& RuntimePathConstants::REGEX_AssetNameStripper() {
    // Not anchored to the end, so a size mark before an extension is found too: in "Ball2X.png" it
    // matches "2X".
    static const std::regex pattern(R"((1X|2X|4X|\(Clone\)))");
    return pattern;
}

}  // namespace Tarsil::AssetManagement
