/*
 * Registering a scene stores a factory, and the document is opened when that factory runs. The
 * object it makes collects the file's bytes piece by piece in Step, then Build parses the
 * collected text and creates the objects, with asset references looked up through Resources.
 */
#include "engine/assets/SceneDocument.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/assets/AsyncLoading.h"
#include "engine/assets/PrefabDocument.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

class ResourceAssets : public AssetSource {
public:
    std::shared_ptr<Object> LoadAssetObject(const std::string& name, AssetKind kind) override {
        return Resources::Load(name, kind);
    }
    std::string SourceName() const override { return "the built-in resources"; }
};

class SceneDocumentLoad : public StagedSceneLoad {
public:
    SceneDocumentLoad(std::string sceneName, std::string path)
        : m_Name(std::move(sceneName)), m_Path(std::move(path)) {
        m_In.open(m_Path, std::ios::binary);
        if (m_In) {
            m_In.seekg(0, std::ios::end);
            // tellg gives -1 when it fails, which is counted here as an empty file.
            m_Total = static_cast<size_t>(std::max<std::streamoff>(0, m_In.tellg()));
            m_In.seekg(0, std::ios::beg);
        } else {
            Log::Error("[Engine] Scene '" + m_Name + "' couldn't be read from " + m_Path);
        }
    }

    float Step() override {
        // With a total of 1000 and a budget of 400, three calls return 0.4, 0.8 and 1. An empty or
        // unopened file returns 1 at once, so the division below never meets a total of 0.
        if (!m_In || m_Text.size() >= m_Total) return 1;
        const size_t n = std::min(AsyncLoading::BytesPerFrame(), m_Total - m_Text.size());
        const size_t at = m_Text.size();
        m_Text.resize(at + n);
        m_In.read(m_Text.data() + at, static_cast<std::streamsize>(n));
        if (static_cast<size_t>(m_In.gcount()) != n) {
            m_In.close();
            return 1;
        }
        return m_Text.size() >= m_Total ? 1.0f
                                        : static_cast<float>(m_Text.size()) / static_cast<float>(m_Total);
    }

    void Build() override {
        if (m_Text.size() != m_Total || m_Total == 0) return;
        // Declared before the document and so destroyed after it: the pointer given to Parse stays
        // valid while Build runs.
        ResourceAssets source;
        auto doc = PrefabDocument::Parse(m_Name + EXTENSION_OF, m_Text, PrefabDocument::Kind::Scene, &source);
        doc->Build(nullptr, "");
    }

private:
    static constexpr const char* EXTENSION_OF = SceneDocument::EXTENSION;
    std::string m_Name;
    std::string m_Path;
    std::ifstream m_In;
    size_t m_Total = 0;
    std::string m_Text;
};

}  // namespace

void SceneDocument::Register(const std::string& sceneName, const std::string& documentPath) {
    // Both strings are captured by value, since the callers' strings may be gone when the factory
    // runs.
    SceneManager::RegisterStaged(sceneName, [sceneName, documentPath]() -> std::unique_ptr<StagedSceneLoad> {
        return std::make_unique<SceneDocumentLoad>(sceneName, documentPath);
    });
}

int SceneDocument::RegisterAll() {
    std::error_code ec;
    const fs::path folder = fs::path(Resources::RootPath()) / FOLDER;
    std::vector<fs::path> files;
    // A missing folder sets ec and gives an empty range, so the count is 0.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == EXTENSION) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the registration order repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        Register(f.stem().string(), f.string());
    return static_cast<int>(files.size());
}

}  // namespace Engine
