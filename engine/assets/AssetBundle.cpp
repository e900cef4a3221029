/*
 * Opens zip archives as asset bundles and turns their entries into engine assets. The opening
 * paths, direct or stepped by AsyncLoading, end in a bundle holding a libzip handle, or in none.
 * LoadAsset is the centre: it looks in the cache, asks EntryRefusal, has ReadEntry inflate the
 * bytes, and then makes a prefab itself or leaves other kinds to MakeAssetFromBytes. Prefabs load
 * their references back through the bundle, so LoadAsset can be re-entered. After Unload the
 * handle is null, and lookups and loads find nothing.
 */
#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/AsyncLoading.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabLoadError.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

std::vector<std::string> EntryNames(zip_t* archive) {
    std::vector<std::string> names;
    const zip_int64_t n = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        // libzip gives null for a name it cannot return; such an entry is left out, so m_Names can
        // be shorter than the entry count.
        if (name) names.emplace_back(name);
    }
    return names;
}

// The kind is part of the key because one entry can be loaded as several kinds: "icon.png" is
// "2:icon.png" as a Sprite and "5:icon.png" as Text, two separate objects.
std::string CacheKey(const std::string& name, AssetKind kind) {
    return std::to_string(static_cast<int>(kind)) + ":" + name;
}

}  // namespace

AssetBundle::AssetBundle(Token, void* archive, std::vector<uint8_t> data)
    : m_Archive(archive), m_Data(std::move(data)) {
    m_Names = EntryNames(static_cast<zip_t*>(m_Archive));
}

// Closes the archive but leaves loaded assets undestroyed, so those still held elsewhere outlive
// the bundle.
AssetBundle::~AssetBundle() {
    Unload(false);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::vector<uint8_t> data) {
    if (data.empty()) return nullptr;
    // The archive reads from the bundle's own copy of the bytes, which lives as long as it does.
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: it stays owned by the vector and must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(data.data(), data.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!archive) {
        // A failed open leaves the source with the caller, while a successful one hands it to the
        // archive, so it is freed only here.
        zip_source_free(source);
        return nullptr;
    }
    // Moving the vector keeps its heap buffer at the same address, which the archive already
    // points to. Copying it here would leave the archive reading freed memory.
    return Make<AssetBundle>(Token{}, archive, std::move(data));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::vector<uint8_t>& data) {
    return Open(data);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) return nullptr;
    auto bundle = Make<AssetBundle>(Token{}, archive, std::vector<uint8_t>{});
    bundle->m_Name = AssetNameOfFile(path);
    return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path,
                                                                         uint64_t maxBytes) {
    auto request = Make<AssetBundleCreateRequest>();
    struct Reading {
        std::ifstream in;
        size_t total = 0;
        std::vector<uint8_t> bytes;
    };
    auto reading = std::make_shared<Reading>();
    reading->in.open(path, std::ios::binary);
    // A file that does not open leaves total at 0, so the first step skips reading and Open gets
    // no bytes, which gives none.
    if (reading->in) {
        reading->in.seekg(0, std::ios::end);
        reading->total = static_cast<size_t>(std::max<std::streamoff>(0, reading->in.tellg()));
        reading->in.seekg(0, std::ios::beg);
        if (reading->total > maxBytes) {
            // Nothing is allocated for a file over the bound: it opens as no bundle.
            reading->in.close();
            reading->total = 0;
        } else {
            reading->bytes.reserve(reading->total);
        }
    }
    // Each step reads at most budget bytes. With 10000 bytes and a budget of 4000, the steps reach
    // 4000 (progress 0.4) and 8000 (0.8); the third reads the last 2000 and opens the bundle in
    // the same step. Returning false asks for another step, true ends the work.
    AsyncLoading::Start([request, reading, path](size_t budget) {
        auto& r = *reading;
        if (r.in && r.bytes.size() < r.total) {
            const size_t n = std::min(budget, r.total - r.bytes.size());
            const size_t at = r.bytes.size();
            r.bytes.resize(at + n);
            r.in.read(reinterpret_cast<char*>(r.bytes.data() + at), static_cast<std::streamsize>(n));
            // A short read, such as from a file that shrank since it was measured, drops
            // everything read so far; the empty bytes then open as no bundle and the request still
            // finishes.
            if (static_cast<size_t>(r.in.gcount()) != n) {
                r.bytes.clear();
                r.in.close();
            } else if (r.bytes.size() < r.total) {
                request->Report(static_cast<float>(r.bytes.size()) / static_cast<float>(r.total));
                return false;
            }
        }
        auto bundle = Open(std::move(r.bytes));
        if (bundle) bundle->m_Name = AssetNameOfFile(path);
        request->m_Bundle = std::move(bundle);
        request->Finish();
        return true;
    });
    return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(
    std::shared_ptr<const std::vector<uint8_t>> data) {
    auto request = Make<AssetBundleCreateRequest>();
    // The lambda shares ownership of the bytes until the step runs, and Open takes its own copy.
    // Null data finishes with no bundle.
    AsyncLoading::Start([request, data](size_t) {
        request->m_Bundle = data ? Open(*data) : nullptr;
        request->Finish();
        return true;
    });
    return request;
}

bool AssetBundle::Contains(const std::string& name) const {
    return std::find(m_Names.begin(), m_Names.end(), name) != m_Names.end();
}

std::string AssetBundle::SourceName() const {
    return "bundle " + (m_Name.empty() ? std::string("(from memory)") : m_Name);
}

// A closed archive gives -1 as a missing entry does. An entry whose size the archive does not
// state counts as 0 bytes.
int64_t AssetBundle::EntrySize(const std::string& name) const {
    if (!m_Archive) return -1;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(static_cast<zip_t*>(m_Archive), name.c_str(), 0, &st) != 0) return -1;
    return (st.valid & ZIP_STAT_SIZE) ? static_cast<int64_t>(st.size) : 0;
}

// Empty also for a missing entry or a closed bundle, so an empty answer does not prove that the
// entry exists; callers find that out by EntrySize or ReadEntry.
std::string AssetBundle::EntryRefusal(const std::string& name) const {
    zip_stat_t st;
    zip_stat_init(&st);
    if (!m_Archive || zip_stat(static_cast<zip_t*>(m_Archive), name.c_str(), 0, &st) != 0) return "";
    const uint64_t size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    const uint64_t packed = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
    const uint16_t method = (st.valid & ZIP_STAT_COMP_METHOD) ? st.comp_method : ZIP_CM_STORE;
    if (size > m_MaxEntryBytes)
        return "its entry declares " + std::to_string(size) + " bytes, more than the bundle's limit of " +
               std::to_string(m_MaxEntryBytes);
    if (method == ZIP_CM_STORE) {
        if (size != packed)
            return "its stored entry declares " + std::to_string(size) + " bytes but holds " +
                   std::to_string(packed);
    } else if (method == ZIP_CM_DEFLATE) {
        // 100 compressed bytes may declare up to 100 * 1032 + 64 = 103264 bytes. The extra 64
        // leaves room for very small entries.
        if (size > packed * MAX_DEFLATE_RATIO + 64)
            return "its entry declares " + std::to_string(size) + " bytes, more than its " +
                   std::to_string(packed) + " compressed bytes can hold";
    } else {
        return "its entry is compressed with method " + std::to_string(method) + ", which bundles do not use";
    }
    return "";
}

bool AssetBundle::ReadEntry(const std::string& name, std::vector<uint8_t>& out) const {
    const int64_t size = EntrySize(name);
    if (size < 0) return false;
    if (!EntryRefusal(name).empty()) return false;
    zip_file_t* file = zip_fopen(static_cast<zip_t*>(m_Archive), name.c_str(), 0);
    if (!file) return false;
    // The buffer grows with what the entry inflates to, never past what it declares (within the
    // cap): a wrong declaration costs no more memory than the data that is really there.
    const auto want = static_cast<uint64_t>(size);
    constexpr uint64_t CHUNK = 64 * 1024;
    out.clear();
    bool ok = true;
    // An entry of 150000 bytes is asked for in pieces of 65536, 65536 and 18928. A read may return
    // less than asked, so the buffer is cut back to what arrived and the next round goes on from
    // there. An empty entry skips the loop and succeeds with no bytes.
    while (out.size() < want) {
        const size_t at = out.size();
        const auto n = static_cast<size_t>(std::min<uint64_t>(CHUNK, want - at));
        out.resize(at + n);
        const zip_int64_t read = zip_fread(file, out.data() + at, n);
        if (read <= 0) {
            ok = false;
            break;
        }
        out.resize(at + static_cast<size_t>(read));
    }
    zip_fclose(file);
    // Callers get the whole entry or nothing: partial data is cleared before failing.
    if (!ok || out.size() != want) {
        out.clear();
        return false;
    }
    return true;
}

std::shared_ptr<Object> AssetBundle::LoadAsset(const std::string& name, AssetKind kind) {
    if (!m_Archive) return nullptr;
    // Any is resolved before the key is built, so a load as Any and one as the natural kind share
    // the same cached object.
    if (kind == AssetKind::Any) kind = AssetKindOfFile(name);
    const std::string key = CacheKey(name, kind);
    if (auto it = m_Loaded.find(key); it != m_Loaded.end()) return it->second;
    if (const std::string refusal = EntryRefusal(name); !refusal.empty()) {
        if (kind == AssetKind::Prefab) throw PrefabLoadError(name, "(document)", refusal);
        Log::Error("[Engine] " + SourceName() + " refused " + name + ": " + refusal);
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    if (!ReadEntry(name, bytes)) {
        // A missing prefab is none, but one that is listed and cannot be read is an error worth
        // throwing.
        if (kind == AssetKind::Prefab && Contains(name))
            throw PrefabLoadError(name, "(document)", "its entry cannot be read whole");
        return nullptr;
    }
    // The key stays in m_Loading while the document loads. If a.prefab names b.prefab and b.prefab
    // names a.prefab, the inner load of a.prefab finds "1:a.prefab" still there and throws. A
    // finished prefab is answered from the cache before this point.
    if (kind == AssetKind::Prefab) {
        // A prefab holds what its references name, so one that leads back to itself cannot be.
        if (!m_Loading.insert(key).second)
            throw PrefabLoadError(name, "(document)", "its asset references lead back to itself");
        auto prefab = Make<Prefab>();
        prefab->SetName(AssetNameOfFile(name));
        try {
            prefab->Load(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                         this);
        } catch (...) {
            // Without this, a later try at the same prefab would be taken for a reference cycle.
            m_Loading.erase(key);
            throw;
        }
        m_Loading.erase(key);
        m_Loaded[key] = prefab;
        return prefab;
    }
    auto asset = MakeAssetFromBytes(name, kind, std::move(bytes));
    // Failures are not cached, so the next load reads the entry again.
    if (asset) m_Loaded[key] = asset;
    return asset;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name, AssetKind kind) {
    auto request = Make<AssetBundleRequest>();
    // Held by the step below, so the bundle object lives until the request is finished, even if
    // its other holders let go.
    auto self = std::static_pointer_cast<AssetBundle>(shared_from_this());
    // The entry's size paces the load; the asset is made in its last step. A refused entry goes
    // to its refusal at once.
    const int64_t size = EntryRefusal(name).empty() ? EntrySize(name) : 0;
    auto done = std::make_shared<size_t>(0);
    AsyncLoading::Start([request, self, name, kind, size, done](size_t budget) {
        // Only the pace is spread out; no bytes are read in these steps. For 100000 bytes and a
        // budget of 40000, progress goes 0.4, 0.8, and the third step loads the asset. Sizes of 0
        // and -1 load in the first step.
        if (size > 0 && *done + budget < static_cast<size_t>(size)) {
            *done += budget;
            request->Report(static_cast<float>(*done) / static_cast<float>(size));
            return false;
        }
        // The exception is caught here so that Finish is still reached and the request ends with
        // no asset.
        try {
            request->m_Asset = self->LoadAsset(name, kind);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
        request->Finish();
        return true;
    });
    return request;
}

// May be called again: with the archive already closed it returns after clearing the cache. Assets
// must be destroyed before m_Loaded is cleared, as the cache is how they are found.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (auto& [key, asset] : m_Loaded)
            if (auto a = std::dynamic_pointer_cast<Asset>(asset)) a->Destroy();
    }
    m_Loaded.clear();
    if (!m_Archive) return;
    // The archive may read from m_Data, so it is discarded before those bytes are cleared.
    // Discarding closes it without writing anything back.
    zip_discard(static_cast<zip_t*>(m_Archive));
    m_Archive = nullptr;
    m_Names.clear();
    m_Data.clear();
}

}  // namespace Engine
