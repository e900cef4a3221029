#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetSource.h"
#include "engine/core/Object.h"

namespace Engine {

// An asset bundle: a zip archive of named assets (".prefab" documents, PNG and JPEG pictures, sounds,
// text files), opened from a file or from bytes. An asset is loaded by its entry name, as the kind
// asks (AssetKind), once: later loads return the same object. Unload closes the archive; with
// unloadAllLoadedObjects the assets loaded from it are destroyed too, otherwise they stay with their
// holders.
class AssetBundle : public Object, public AssetSource {
public:
    // None when the bytes or the file are not a readable zip archive.
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::vector<uint8_t>& data);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // Reads the file over frames (AsyncLoading), then opens it. A file larger than maxBytes is not
    // read at all, and gives none.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(
        const std::string& path, uint64_t maxBytes = std::numeric_limits<uint64_t>::max());
    // Opens bytes held in memory as a later step of the background loading, as a file read would be.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(
        std::shared_ptr<const std::vector<uint8_t>> data);

    ~AssetBundle() override;

    // The file's name without folder and extension; empty for bundles opened from bytes.
    const std::string& name() const { return m_Name; }
    // The entry names of the archive, in archive order; empty once unloaded.
    const std::vector<std::string>& GetAllAssetNames() const { return m_Names; }
    bool Contains(const std::string& name) const;
    bool isLoaded() const { return m_Archive != nullptr; }

    // None when there is no such entry (or the bundle is closed) or its bytes are no such asset;
    // a broken prefab document throws PrefabLoadError.
    std::shared_ptr<Object> LoadAsset(const std::string& name, AssetKind kind = AssetKind::Any);
    template <typename T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, AssetKindOf<T>()));
    }
    // The same over frames; a broken prefab document is logged and gives none.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name,
                                                       AssetKind kind = AssetKind::Any);
    template <typename T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name) {
        return LoadAssetAsync(name, AssetKindOf<T>());
    }

    // Closes the archive.
    void Unload(bool unloadAllLoadedObjects);

    // The most bytes one entry may hold once inflated; a larger entry, or one that declares more
    // than its compressed data can expand to, is refused before anything is read (a prefab with
    // PrefabLoadError, other assets as none). Set per bundle, by whoever opens it.
    static constexpr uint64_t DEFAULT_MAX_ENTRY_BYTES = uint64_t{32} << 20;
    void SetMaxEntryBytes(uint64_t bytes) { m_MaxEntryBytes = bytes; }
    uint64_t MaxEntryBytes() const { return m_MaxEntryBytes; }
    // The archive's bytes when it was opened from bytes or read over frames; empty for one opened
    // straight from its file.
    const std::vector<uint8_t>& ArchiveBytes() const { return m_Data; }

    std::shared_ptr<Object> LoadAssetObject(const std::string& name, AssetKind kind) override {
        return LoadAsset(name, kind);
    }
    std::string SourceName() const override;

    // Private: use LoadFromMemory or LoadFromFile.
    struct Token {};
    AssetBundle(Token, void* archive, std::vector<uint8_t> data);

private:
    static std::shared_ptr<AssetBundle> Open(std::vector<uint8_t> data);
    bool ReadEntry(const std::string& name, std::vector<uint8_t>& out) const;
    // Why the entry must not be read (its declared size against the cap and its compressed
    // size), or empty.
    std::string EntryRefusal(const std::string& name) const;
    // Deflate writes at most this many bytes for each compressed byte.
    static constexpr uint64_t MAX_DEFLATE_RATIO = 1032;
    // The uncompressed size of an entry, or -1 when there is none.
    int64_t EntrySize(const std::string& name) const;

    void* m_Archive = nullptr;    // zip_t*
    std::vector<uint8_t> m_Data;  // the archive's bytes when opened from memory
    std::vector<std::string> m_Names;
    std::string m_Name;
    uint64_t m_MaxEntryBytes = DEFAULT_MAX_ENTRY_BYTES;
    std::map<std::string, std::shared_ptr<Object>> m_Loaded;  // by kind and entry name
    std::set<std::string> m_Loading;                          // prefabs whose documents are being read
};

}  // namespace Engine
