/*
 * Finds built-in resources under a root folder, loads them and caches them, so that repeated loads
 * share one object. Load resolves a path through FindFile and ListFolder, then parses a prefab or
 * makes another asset from the bytes; asset references inside a prefab come back into Load through
 * ResourceSource. LoadAsync ends in the same Load, and UnloadUnusedAssets drops what nothing but
 * the cache holds. The functions share one State, which an engine reset returns to its defaults.
 */
#include "engine/assets/Resources.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <vector>

#include "engine/assets/AssetSource.h"
#include "engine/assets/AsyncLoading.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabLoadError.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Uses the "Resources" folder beside the executable; if the link cannot be read, a relative path
// that depends on the working directory.
std::string DefaultRoot() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("Resources") : (exe.parent_path() / "Resources").string();
}

// A folder's regular files with an extension, in the order the folder lists them, as of its last
// change then.
struct Listing {
    timespec changed{};
    std::vector<std::pair<std::string, std::string>> files;  // stem, path
};

struct State {
    std::string root = DefaultRoot();
    uint64_t unloadCount = 0;
    std::map<std::string, std::shared_ptr<Object>> loaded;  // by kind and file
    // Keys of the prefabs being parsed at the moment, which is how Load notices a reference cycle.
    std::set<std::string> loading;
    std::map<std::string, Listing> listings;  // by folder
};

// Created on first use, so it is ready even when called during static initialization.
State& S() {
    static State s;
    return s;
}

const OnEngineReset s_Reset{[] {
    auto& s = S();
    s.unloadCount = 0;
    s.loaded.clear();
    s.loading.clear();
    s.listings.clear();
    s.root = DefaultRoot();
}};

// Asset references of built-in documents name other built-in resources.
class ResourceSource : public AssetSource {
public:
    std::shared_ptr<Object> LoadAssetObject(const std::string& name, AssetKind kind) override {
        return Resources::Load(name, kind);
    }
    std::string SourceName() const override { return "the built-in resources"; }
};

ResourceSource s_Source;

// Turns an IOException into false; other exceptions pass through.
bool ReadFile(const std::string& file, std::vector<uint8_t>& out) {
    try {
        out = FileSystem::ReadAllBytes(file);
        return true;
    } catch (const IOException&) {
        return false;
    }
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The folder's listing, read again whenever the folder changed since. A folder changed within the
// last moments is listed afresh each time (into `scratch`): its change time has the kernel's tick as
// its grain, so a later change in the same tick would not show.
const Listing& ListFolder(const fs::path& folder, Listing& scratch) {
    struct stat st {};
    // A folder that cannot be examined counts as empty.
    if (::stat(folder.c_str(), &st) != 0) return scratch;
    auto& listings = S().listings;
    const std::string key = folder.string();
    if (auto it = listings.find(key); it != listings.end() && SameTime(it->second.changed, st.st_mtim))
        return it->second;
    // Taken from before the folder is read, so a change during the reading makes the stored time
    // differ and the next call lists again.
    scratch.changed = st.st_mtim;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const fs::path& p = entry.path();
        if (!p.has_extension()) continue;
        scratch.files.emplace_back(p.stem().string(), p.string());
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    constexpr time_t kSettledSeconds = 2;
    // In whole seconds: a folder changed at 100 is not cached at 101 but is at 102.
    if (now.tv_sec - st.st_mtim.tv_sec < kSettledSeconds) {
        listings.erase(key);
        // The result is the caller's own scratch here and the cached entry otherwise, so scratch
        // must live as long as the result is used.
        return scratch;
    }
    return listings[key] = std::move(scratch);
}

// The kind is part of the key, so one file loaded as a texture and as a sprite gives two entries.
std::string Key(const std::string& file, AssetKind kind) {
    return std::to_string(static_cast<int>(kind)) + ":" + file;
}

}  // namespace

const std::string& Resources::RootPath() {
    return S().root;
}

void Resources::SetRootPath(const std::string& path) {
    auto& s = S();
    // Entries of the old root would otherwise stay in memory unused. Listings can stay, being
    // keyed by full folder and checked by time.
    if (s.root != path) s.loaded.clear();
    s.root = path;
}

std::string Resources::FindFile(const std::string& path, AssetKind kind) {
    if (path.empty() || path.find("..") != std::string::npos) return "";
    std::error_code ec;
    const fs::path full = fs::path(S().root) / path;
    // A full file name wins at once, whatever kind is asked for.
    if (fs::is_regular_file(full, ec)) return full.string();
    // Without its extension: the file of the folder whose name before the extension matches; of
    // several, the one whose natural kind is asked for.
    const std::string stem = full.filename().string();
    std::string found;
    Listing scratch;
    for (const auto& [fileStem, file] : ListFolder(full.parent_path(), scratch).files) {
        if (fileStem != stem) continue;
        if (kind == AssetKind::Any || AssetKindOfFile(file) == kind) return file;
        // Without a file of the wanted kind, the lowest path is taken, so the choice does not
        // depend on listing order: "icon.json" before "icon.png".
        if (found.empty() || file < found) found = file;
    }
    return found;
}

std::shared_ptr<Object> Resources::Load(const std::string& path, AssetKind kind) {
    const std::string file = FindFile(path, kind);
    if (file.empty()) return nullptr;
    // Settled before the key is made, so a load with Any shares the entry of a load that names the
    // kind.
    if (kind == AssetKind::Any) kind = AssetKindOfFile(file);
    auto& s = S();
    const std::string key = Key(file, kind);
    if (auto it = s.loaded.find(key); it != s.loaded.end()) return it->second;
    std::vector<uint8_t> bytes;
    if (!ReadFile(file, bytes)) return nullptr;
    if (kind == AssetKind::Prefab) {
        // If A refers to B and B to A, the set holds both when A is asked for again, and the
        // failed insert stops the endless recursion.
        if (!s.loading.insert(key).second)
            throw PrefabLoadError(path, "(document)", "its asset references lead back to itself");
        auto prefab = Make<Prefab>();
        prefab->SetName(AssetNameOfFile(file));
        try {
            prefab->Load(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                         &s_Source);
        } catch (...) {
            // Without this, a later attempt would be mistaken for a cycle.
            s.loading.erase(key);
            throw;
        }
        s.loading.erase(key);
        s.loaded[key] = prefab;
        return prefab;
    }
    auto asset = MakeAssetFromBytes(file, kind, std::move(bytes));
    // A null result is not cached, so the next call tries again.
    if (asset) s.loaded[key] = asset;
    return asset;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path, AssetKind kind) {
    auto request = Make<ResourceRequest>();
    const std::string file = FindFile(path, kind);
    std::error_code ec;
    const size_t size = file.empty() ? 0 : static_cast<size_t>(fs::file_size(file, ec));
    auto done = std::make_shared<size_t>(0);
    AsyncLoading::Start([request, path, kind, size, done](size_t budget) {
        // The budget only paces progress; the file is read in the last step. For size 1000 and
        // budget 400, the steps report 0.4 and 0.8, and the third loads.
        if (size > 0 && *done + budget < size) {
            *done += budget;
            request->Report(static_cast<float>(*done) / static_cast<float>(size));
            return false;
        }
        try {
            request->m_Asset = Load(path, kind);
        } catch (const std::exception& e) {
            // The request still finishes after an error, with its asset left empty, so whoever
            // waits on it is not stuck.
            Log::Error(e.what());
        }
        request->Finish();
        return true;
    });
    return request;
}

void Resources::UnloadUnusedAssets() {
    auto& s = S();
    ++s.unloadCount;
    // Releasing one (a prefab) may leave what it held unused too.
    for (bool released = true; released;) {
        released = false;
        for (auto it = s.loaded.begin(); it != s.loaded.end();) {
            // A count of 1 means the cache is the sole owner. A sprite visited before the prefab
            // that holds it still counts 2 and goes in the next round.
            if (it->second.use_count() == 1) {
                it = s.loaded.erase(it);
                released = true;
            } else {
                ++it;
            }
        }
    }
}

uint64_t Resources::UnloadUnusedAssetsCount() {
    return S().unloadCount;
}

}  // namespace Engine
