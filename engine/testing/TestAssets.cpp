/*
 * Builds small PNG, WAV and zip files in memory for tests, and writes bytes to disk. The PNG and
 * zip builders lean on stb and libzip, while the WAV header is put together byte by byte. The
 * builders return their bytes, which can go into ZipArchive as entries or to WriteFile.
 */
#include "engine/testing/TestAssets.h"

#include <zip.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace Engine::Testing {

std::vector<uint8_t> SolidPng(int width, int height, uint32_t rgba) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // Red comes from the highest byte and alpha from the lowest: 0xFF800040 is stored as FF,
        // 80, 00, 40, whatever the host's byte order.
        pixels[i] = static_cast<uint8_t>(rgba >> 24);
        pixels[i + 1] = static_cast<uint8_t>(rgba >> 16);
        pixels[i + 2] = static_cast<uint8_t>(rgba >> 8);
        pixels[i + 3] = static_cast<uint8_t>(rgba);
    }
    std::vector<uint8_t> out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // The writer hands over its output through this callback; appending keeps the result
            // right however many pieces it comes in.
            auto* o = static_cast<std::vector<uint8_t>*>(context);
            const auto* b = static_cast<const uint8_t*>(data);
            o->insert(o->end(), b, b + size);
        },
        &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

std::vector<uint8_t> SilentWav(double seconds, int sampleRate, int channels, int bitsPerSample) {
    // Bytes of one frame across all channels. With the defaults, 0.5 seconds gives 4000 frames of
    // 2 bytes, so 8000 data bytes and a file of 8044.
    const uint32_t blockAlign = static_cast<uint32_t>(channels * bitsPerSample / 8);
    const auto frames = static_cast<uint32_t>(std::llround(seconds * sampleRate));
    const uint32_t dataBytes = frames * blockAlign;
    std::vector<uint8_t> out;
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    // Writes the lowest n bytes of v, lowest first, as WAV requires on any host.
    auto le = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 4 bytes for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header make 36.
    le(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    le(16, 4);
    le(1, 2);  // PCM
    le(static_cast<uint32_t>(channels), 2);
    le(static_cast<uint32_t>(sampleRate), 4);
    le(static_cast<uint32_t>(sampleRate) * blockAlign, 4);
    le(blockAlign, 2);
    le(static_cast<uint32_t>(bitsPerSample), 2);
    tag("data");
    le(dataBytes, 4);
    out.resize(out.size() + dataBytes, 0);
    return out;
}

std::vector<uint8_t> ZipArchive(const std::map<std::string, std::vector<uint8_t>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) throw std::runtime_error("cannot make a zip archive");
    // Closing or discarding the archive gives up one reference to the target. This extra one keeps
    // the buffer readable afterwards, and each path below must free it.
    zip_source_keep(target);
    for (const auto& [name, bytes] : entries) {
        // The last argument leaves the bytes owned by the caller's map. They are not copied here,
        // so they must stay in place until zip_close has read them.
        zip_source_t* s = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!s || zip_file_add(archive, name.c_str(), s, ZIP_FL_OVERWRITE) < 0) {
            // The archive takes over the entry's source only when the add succeeds, so after a
            // failure it is still ours to free.
            if (s) zip_source_free(s);
            zip_discard(archive);
            zip_source_free(target);
            throw std::runtime_error("cannot add " + name + " to a zip archive");
        }
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, so it has to be discarded as well.
        zip_discard(archive);
        zip_source_free(target);
        throw std::runtime_error("cannot write a zip archive");
    }
    std::vector<uint8_t> out;
    zip_stat_t st;
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        // The size comes from the finished buffer, which holds the complete archive only after the
        // close above.
        out.resize(static_cast<size_t>(st.size));
        zip_source_read(target, out.data(), st.size);
        zip_source_close(target);
    }
    zip_source_free(target);
    return out;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // An existing file is emptied first, so no tail of longer old content remains.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace Engine::Testing
