#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <algorithm>

namespace Engine {
namespace {

std::vector<std::string> EntryNames(zip_t* archive) {
    std::vector<std::string> names;
    const zip_int64_t n = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (name) names.emplace_back(name);
    }
    return names;
}

}  // namespace

AssetBundle::AssetBundle(Token, void* archive, std::vector<uint8_t> data)
    : m_Archive(archive), m_Data(std::move(data)) {
    m_Names = EntryNames(static_cast<zip_t*>(m_Archive));
}

AssetBundle::~AssetBundle() {
    Unload(false);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::vector<uint8_t>& data) {
    if (data.empty()) return nullptr;
    // The archive reads from the bundle's own copy of the bytes, which lives as long as it does.
    auto copy = data;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(copy.data(), copy.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return nullptr;
    }
    return Make<AssetBundle>(Token{}, archive, std::move(copy));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) return nullptr;
    return Make<AssetBundle>(Token{}, archive, std::vector<uint8_t>{});
}

bool AssetBundle::Contains(const std::string& name) const {
    return std::find(m_Names.begin(), m_Names.end(), name) != m_Names.end();
}

void AssetBundle::Unload(bool) {
    if (!m_Archive) return;
    zip_discard(static_cast<zip_t*>(m_Archive));
    m_Archive = nullptr;
    m_Names.clear();
    m_Data.clear();
}

}  // namespace Engine
