#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine::Testing {

// A PNG picture of one colour (0xRRGGBBAA), made in memory.
std::vector<uint8_t> SolidPng(int width, int height, uint32_t rgba);

// A WAV file of silence (PCM), made in memory: round(seconds x sampleRate) frames.
std::vector<uint8_t> SilentWav(double seconds, int sampleRate = 8000, int channels = 1,
                               int bitsPerSample = 16);

// A zip archive of the entries, made in memory (a bundle's bytes).
std::vector<uint8_t> ZipArchive(const std::map<std::string, std::vector<uint8_t>>& entries);

inline std::vector<uint8_t> BytesOf(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Writes bytes to a file, making its folders.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace Engine::Testing
