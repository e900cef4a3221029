/*
 * Builds the output tree in one pass and clears leftovers at the end. Pack reads each library's
 * spec, lists the package folders with FilesUnder, and sends the files either straight to the
 * resources or through Archive into a bundle, gathering the same facts in a JSON record as it
 * goes. Its writes go through one Output object, which counts into the Result, leaves files with
 * unchanged bytes alone and remembers each path. Pruning relies on that memory and so has to
 * follow the last write. A fault leaves Pack as an exception before pruning, so stale files then
 * stay.
 */
#include "tools/packer/BundlePacker.h"

#include <xxhash.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace Vexlo::Tools {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

constexpr int TYPE_INTERNAL = 0;
constexpr int TYPE_EXTERNAL = 1;

[[noreturn]] void Fail(const std::string& text) {
    throw BundlePacker::PackError("[Bundle Packer] " + text);
}

// Binary mode keeps line ends as they are, so sizes and hashes match the file on disk. An empty
// file gives an empty vector, not a fault.
std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read " + file.string());
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files of a folder tree, by their path relative to it ("/"-separated), in name order.
std::map<std::string, fs::path> FilesUnder(const fs::path& folder) {
    std::map<std::string, fs::path> out;
    std::error_code ec;
    // A missing folder counts as an empty one, which makes the scenes and resources folders
    // optional.
    if (!fs::is_directory(folder, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().filename().string();
        // Only the file's own name is tested for a leading dot; a file inside a dot folder is
        // still listed. Prune lists files here too, so dot files in the output are left in place.
        if (name.empty() || name[0] == '.') continue;
        out.emplace(fs::relative(it->path(), folder).generic_string(), it->path());
    }
    return out;
}

// The match is exact and case-sensitive: "Row.prefab" is a document, "Row.PREFAB" is not and goes
// through unchecked.
bool IsDocument(const std::string& name) {
    const std::string ext = fs::path(name).extension().string();
    return ext == ".prefab" || ext == ".scene";
}

// Tests the JSON syntax only; which fields a layout or scene holds is not looked at.
void CheckDocument(const fs::path& file, const std::vector<uint8_t>& bytes) {
    if (!json::accept(bytes.begin(), bytes.end())) Fail(file.string() + " is not a JSON document");
}

// Writes what this run makes, touching a file only when its bytes change.
class Output {
public:
    explicit Output(BundlePacker::Result& result) : m_Result(result) {}

    void Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
        // Noted before the comparison below, because a file that is kept unchanged must survive
        // Prune as well. The canonical form makes the path comparable with the one Prune finds by
        // walking the folder.
        m_Made.insert(fs::weakly_canonical(file).string());
        std::error_code ec;
        // The sizes are compared first, so the old file is read only when they agree.
        if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == bytes.size() &&
            ReadBytes(file) == bytes)
            return;
        fs::create_directories(file.parent_path());
        // The bytes go to a neighbouring file that is then renamed over the target, so an
        // interrupted write does not leave a half-written target. A ".partial" file left that way
        // is not in m_Made, and the next run that reaches Prune removes it.
        const fs::path temporary = file.string() + ".partial";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) Fail("cannot write " + temporary.string());
        }
        fs::rename(temporary, file);
        ++m_Result.filesWritten;
    }
    void Write(const fs::path& file, const std::string& text) {
        Write(file, std::vector<uint8_t>(text.begin(), text.end()));
    }

    // Removes every file under the folder that this run did not make.
    void Prune(const fs::path& folder) {
        // Only files are removed; folders that become empty remain.
        for (const auto& [rel, file] : FilesUnder(folder)) {
            if (m_Made.count(fs::weakly_canonical(file).string())) continue;
            fs::remove(file);
            ++m_Result.filesRemoved;
        }
    }

private:
    BundlePacker::Result& m_Result;
    std::set<std::string> m_Made;
};

// Makes a zip in memory and returns its bytes. Entries are added in the map's name order, which
// together with the fixed times keeps the result repeatable.
std::vector<uint8_t> Archive(const std::map<std::string, std::vector<uint8_t>>& entries,
                             const std::string& what) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) Fail("cannot make the archive of " + what);
    // The archive owns one reference to the target and gives it up on close or discard. This
    // second one keeps the buffer alive so that it can be read afterwards.
    zip_source_keep(target);
    // Drops the archive without writing it, then releases the extra reference, then throws, so
    // nothing after a call to it runs.
    auto abandon = [&](const std::string& text) {
        zip_discard(archive);
        zip_source_free(target);
        Fail(text);
    };
    for (const auto& [name, bytes] : entries) {
        // The source borrows the bytes instead of copying them, and they are read only in
        // zip_close, so the entries must stay unchanged until then.
        zip_source_t* s = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!s) abandon("cannot add " + name + " to " + what);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), s, ZIP_FL_ENC_UTF_8);
        // On success the archive owns the source; on failure it is still ours and has to be freed
        // here.
        if (index < 0) {
            zip_source_free(s);
            abandon("cannot add " + name + " to " + what);
        }
        // 1980-01-01 00:00, so equal input makes equal archives.
        zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, 0x21, 0);
    }
    // The entries are compressed and written here. A failed close leaves the archive open, so
    // abandon can still discard it.
    if (zip_close(archive) != 0) abandon("cannot write the archive of " + what);
    std::vector<uint8_t> out;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        out.resize(static_cast<size_t>(st.size));
        // A short read is turned into an empty result, which the check below reports as a fault.
        if (zip_source_read(target, out.data(), st.size) != static_cast<zip_int64_t>(st.size)) out.clear();
        zip_source_close(target);
    }
    zip_source_free(target);
    // An empty result is a fault only if there was something to pack; a package without files may
    // end up with no bytes.
    if (out.empty() && !entries.empty()) Fail("cannot read back the archive of " + what);
    return out;
}

// One package as declared in library.json. The initial values apply when a key is left out:
// {"PackageA": {}} is a bundle of version 0.
struct PackageSpec {
    std::string key;
    int type = TYPE_EXTERNAL;
    int32_t version = 0;
};

// Reads the packages in the order they stand in the file, which the ordered JSON type preserves
// and the record then follows. Unknown keys are refused, so a misspelt "Version" fails instead of
// quietly becoming 0.
std::vector<PackageSpec> ReadLibrarySpec(const fs::path& file) {
    const auto bytes = ReadBytes(file);
    json j = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) Fail(file.string() + " is not a JSON object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "Packages") Fail(file.string() + ": unknown key \"" + it.key() + "\"");
    std::vector<PackageSpec> out;
    auto packages = j.find("Packages");
    // "Packages" may be absent; the library then has none and any subfolder it holds is a fault.
    if (packages == j.end()) return out;
    if (!packages->is_object()) Fail(file.string() + ": \"Packages\" is an object of package keys");
    for (auto it = packages->begin(); it != packages->end(); ++it) {
        PackageSpec p;
        p.key = it.key();
        if (p.key.rfind("Package", 0) != 0)
            Fail(file.string() + ": a package key begins with \"Package\": " + p.key);
        const json& v = it.value();
        if (!v.is_object()) Fail(file.string() + ": package " + p.key + " is an object");
        for (auto f = v.begin(); f != v.end(); ++f)
            if (f.key() != "Type" && f.key() != "Version")
                Fail(file.string() + ": package " + p.key + ": unknown key \"" + f.key() + "\"");
        if (auto t = v.find("Type"); t != v.end()) {
            if (!t->is_number_integer() || (t->get<int>() != TYPE_INTERNAL && t->get<int>() != TYPE_EXTERNAL))
                Fail(file.string() + ": package " + p.key + ": \"Type\" is 0 (built in) or 1 (bundle)");
            p.type = t->get<int>();
        }
        if (auto ver = v.find("Version"); ver != v.end()) {
            if (!ver->is_number_integer() || ver->get<int64_t>() < 0 || ver->get<int64_t>() > INT32_MAX)
                Fail(file.string() + ": package " + p.key + ": \"Version\" is a whole number");
            p.version = ver->get<int32_t>();
        }
        out.push_back(p);
    }
    return out;
}

}  // namespace

std::string BundlePacker::AssetKeyOf(const std::string& fileName) {
    // Compiled once. Every occurrence in the name goes, wherever it stands: "Ball2X.png" becomes
    // "Ball.png", and "Tile12X.png" becomes "Tile1.png".
    static const std::regex sizeVariant("(1X|2X|4X)");
    return std::regex_replace(fs::path(fileName).filename().string(), sizeVariant, "");
}

// Fills the record's "MD5" field, which despite its name holds this decimal number and not an MD5
// digest.
std::string BundlePacker::ContentHash(const std::vector<uint8_t>& bytes) {
    return std::to_string(static_cast<unsigned long long>(XXH64(bytes.data(), bytes.size(), 0)));
}

BundlePacker::Result BundlePacker::Pack(const Options& options) {
    Result result;
    Output output(result);
    const fs::path data = options.gameDataFolder;
    const fs::path out = options.outputFolder;
    const std::string platform = options.platform;
    // Needed because missing subfolders are accepted: without this check a mistyped path would
    // look like an empty tree, and the pruning would empty the output.
    if (!fs::is_directory(data)) Fail("no game data folder " + data.string());
    const fs::path resources = out / "Resources";
    const fs::path bundles = out / "bundles" / platform;
    const fs::path records = resources / "InitialAssetLibraries" / platform;

    json initial = json::object();
    initial["InitialAssetLibraries"] = json::array();

    std::vector<fs::path> libraryFolders;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(data / "libraries", ec))
        if (e.is_directory()) libraryFolders.push_back(e.path());
    // Directory order is unspecified; sorting keeps the list of libraries the same from run to
    // run.
    std::sort(libraryFolders.begin(), libraryFolders.end());

    for (const auto& folder : libraryFolders) {
        const std::string library = folder.filename().string();
        if (library.rfind("Library", 0) != 0)
            Fail(folder.string() + ": a library's name begins with \"Library\"");
        const fs::path specFile = folder / "library.json";
        if (!fs::is_regular_file(specFile)) Fail(folder.string() + " has no library.json");
        const auto specs = ReadLibrarySpec(specFile);
        std::set<std::string> declared;
        for (const auto& p : specs)
            declared.insert(p.key);
        // Each subfolder must be declared, but a declared package may lack its folder and then has
        // no assets. Loose files beside library.json are neither packed nor refused.
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_directory() && !declared.count(e.path().filename().string()))
                Fail(e.path().string() + " is not a package of " + specFile.string());

        json record = json::object();
        record["Key"] = library;
        record["Packages"] = json::object();
        for (const auto& p : specs) {
            const std::string lookupID = library + "_" + p.key;
            const auto files = FilesUnder(folder / p.key);
            json assets = json::object();
            std::map<std::string, std::string> keyFiles;
            std::map<std::string, std::vector<uint8_t>> entries;
            for (const auto& [rel, file] : files) {
                auto bytes = ReadBytes(file);
                if (IsDocument(rel)) CheckDocument(file, bytes);
                const std::string key = AssetKeyOf(rel);
                // The key leaves out the folder, so names must be unique across the whole package:
                // "Art/Ball2X.png" and "Icons/Ball.png" both give "Ball.png" and fail.
                if (auto [at, added] = keyFiles.emplace(key, rel); !added)
                    Fail("package " + lookupID + ": " + at->second + " and " + rel + " have the same key " +
                         key);
                const std::string relativePath =
                    p.type == TYPE_INTERNAL ? library + "/" + p.key + "/" + rel : rel;
                assets[key] = {{"Key", key}, {"RelativePath", relativePath}};
                if (p.type == TYPE_INTERNAL)
                    output.Write(resources / relativePath, bytes);
                else
                    entries.emplace(rel, std::move(bytes));
            }
            json package = {{"PackageLookupID", lookupID}, {"Key", p.key}, {"Type", p.type}};
            if (p.type == TYPE_EXTERNAL) {
                const auto bundle = Archive(entries, lookupID);
                const fs::path file = bundles / (lookupID + "_" + platform + "_" + std::to_string(p.version) +
                                                 BUNDLE_EXTENSION);
                output.Write(file, bundle);
                result.bundles.push_back(file.string());
                package["AssetBundle"] = {{"BytesTotal", static_cast<int64_t>(bundle.size())},
                                          {"MD5", ContentHash(bundle)},
                                          {"Version", p.version}};
            }
            package["Assets"] = std::move(assets);
            record["Packages"][p.key] = std::move(package);
        }
        output.Write(records / (library + ".txt"), record.dump(2) + "\n");
        // Listed without ".txt", the form in which the resource is later loaded by name.
        initial["InitialAssetLibraries"].push_back("InitialAssetLibraries/" + platform + "/" + library);
        result.libraries.push_back(library);
    }
    // Cannot collide with a library's record, whose name must begin with "Library".
    output.Write(records / "TIAssetManagerVO.txt", initial.dump(2) + "\n");

    for (const auto& [rel, file] : FilesUnder(data / "scenes")) {
        // A "/" in the relative path means a subfolder, which is refused even if the file is a
        // scene.
        if (fs::path(rel).extension() != ".scene" || rel.find('/') != std::string::npos)
            Fail(file.string() + ": the scenes folder holds .scene documents only");
        const auto bytes = ReadBytes(file);
        CheckDocument(file, bytes);
        output.Write(resources / "Scenes" / rel, bytes);
    }
    for (const auto& [rel, file] : FilesUnder(data / "resources")) {
        const auto bytes = ReadBytes(file);
        if (IsDocument(rel)) CheckDocument(file, bytes);
        output.Write(resources / rel, bytes);
    }

    output.Prune(resources);
    // Covers the folders of all platforms, so packing for a second platform into the same output
    // removes the first one's bundles.
    output.Prune(out / "bundles");
    return result;
}

}  // namespace Vexlo::Tools
