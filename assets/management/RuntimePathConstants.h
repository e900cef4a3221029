#pragma once

#include <regex>
#include <string>

namespace Tarsil::AssetManagement {

// Names of the asset framework's folders, files and resources, and the patterns of its name
// clean-up. Folder names end with the directory separator; the values built from parts are made
// once, on first use.
struct RuntimePathConstants {
    static constexpr const char* PLATFORM = "ANDROID";
    static constexpr const char* KEYWORD_Library = "Library";
    static constexpr const char* KEYWORD_Package = "Package";
    static constexpr const char* KEYWORD_InternalResources = "Resources";
    // Records stored as text resources.
    static constexpr const char* EXTENSION_VO = ".txt";
    // Bundles are zip archives.
    static constexpr const char* EXTENSION_AssetBundle = ".bundle";
    // Layout assets are the engine's prefab documents: JSON (see engine/assets/PrefabDocument.h).
    static constexpr const char* EXTENSION_Prefab = ".prefab";
    static constexpr const char* LIBRARY_PROCESSED_PREFABS = "LibraryProcessedPrefabs";
    static constexpr const char* PACKAGE_TINTERNAL = "PackageTInternal";
    static constexpr const char* ID_ProcessedPrefab = "_TProc";
    static constexpr const char* RESOURCE_TarsilProjectSettings = "TarsilProjectSettings";
    static constexpr const char* RESOURCE_AssetManagerVO = "TIAssetManagerVO";
    static constexpr const char* FILENAME_AssetManagerVO = "TIAssetManagerVO.txt";
    static constexpr const char* FILENAME_TarsilUserSettingsVO = "TarsilUserSettings.txt";

    static constexpr char SEPARATOR = '/';

    static const std::string& FOLDER_Assets();
    static const std::string& FOLDER_App();
    static const std::string& FOLDER_TarsilProjectSpecificInternal();
    static const std::string& FOLDER_GeneratedAssetBundles();
    static const std::string& FOLDER_StreamingAssets();
    static const std::string& FOLDER_InitialAssetLibraries();
    static const std::string& FOLDER_Obj();
    static const std::string& FOLDER_TInternal();
    static const std::string& PRPATH_GeneratedAssetBundles();
    static const std::string& PRPATH_GeneratedStreamingAssetBundles();
    static const std::string& PRPATH_TarsilProjectSpecificInternal();
    static const std::string& PRPATH_TarsilInitialResources();
    static const std::string& PRPATH_TarsilInitialAssetLibrariesLookup();
    static const std::string& PRPATH_ObjTInternal();
    static const std::string& PRFILEPATH_AssetManagerVO();
    static const std::string& PRFILEPATH_TarsilUserSettingsVO();

    // "_TProc" or "(Clone)": what SanitizeLoadedSceneObjectName removes from a layout copy's name.
    static const std::regex& REGEX_LoadedSceneObjectNameSanitizer();
    // Size variants and the copy suffix in asset names.
    static const std::regex& REGEX_AssetNameStripper();
};

}  // namespace Tarsil::AssetManagement
