#pragma once

#include <string>

namespace Engine {

// Scenes from data: the ".scene" documents of the built-in resources' folder "Scenes" (a
// PrefabDocument of kind Scene each), loaded by their file's name. A load reads its document over
// frames (AsyncLoading's byte budget), reporting progress below 1, and builds the scene's objects in
// the frame its last read ends; asset references name built-in resources.
class SceneDocument {
public:
    static constexpr const char* FOLDER = "Scenes";
    static constexpr const char* EXTENSION = ".scene";

    // Registers a scene with the scene manager, loaded from the document at that path.
    static void Register(const std::string& sceneName, const std::string& documentPath);
    // Registers every document of the folder "Scenes" of the built-in resources; returns how many.
    static int RegisterAll();
};

}  // namespace Engine
