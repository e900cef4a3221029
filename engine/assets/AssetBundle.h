#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// An asset bundle: a zip archive of named assets, opened from a file or from downloaded bytes.
// Opening reads the archive's directory; Unload closes it.
class AssetBundle : public Object {
public:
    // None when the bytes or the file are not a readable zip archive.
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::vector<uint8_t>& data);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);

    ~AssetBundle() override;

    // The entry names of the archive, in archive order; empty once unloaded.
    const std::vector<std::string>& GetAllAssetNames() const { return m_Names; }
    bool Contains(const std::string& name) const;
    bool isLoaded() const { return m_Archive != nullptr; }
    // Closes the archive. Assets already taken from it stay with their holders.
    void Unload(bool unloadAllLoadedObjects);

    // Private: use LoadFromMemory or LoadFromFile.
    struct Token {};
    AssetBundle(Token, void* archive, std::vector<uint8_t> data);

private:
    void* m_Archive = nullptr;    // zip_t*
    std::vector<uint8_t> m_Data;  // the archive's bytes when opened from memory
    std::vector<std::string> m_Names;
};

}  // namespace Engine
