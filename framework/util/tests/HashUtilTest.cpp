/*
 * Checks the MD5 and xxHash helpers through both of their overloads, where a byte vector is hashed
 * as content and a string is taken as the path of a file. Short texts are compared with fixed
 * digests. A large buffer is then compared between the two forms, which ties the chunked file
 * reading to the one-shot result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/testing/EngineTest.h"
#include "framework/util/MD5Util.h"
#include "framework/util/tests/TestBytes.h"
#include "framework/util/xxHashUtil.h"

using Tarsil::Util::MD5Util;
using Tarsil::Util::xxHashUtil;
using TestBytes::Bytes;

namespace {
// The unnamed stream is destroyed at the end of its statement, which flushes and closes the file
// before the path is handed to a hash function. Opening truncates, so the cases below can reuse
// one name.
std::string WriteFile(const Engine::Testing::TempDir& dir, const std::string& name,
                      const std::vector<uint8_t>& data) {
    const auto path = (dir.path() / name).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return path;
}

std::vector<uint8_t> LargeData() {
    // Larger than the read buffer, so files go through several stream updates.
    std::vector<uint8_t> data(200'000);
    // The i * 31 part alone repeats every 256 bytes; i / 251 shifts it, so index 0 gives 0 but
    // index 65536 gives 5. Blocks that were skipped or swapped would therefore change the hash.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 31 + i / 251);
    return data;
}
}  // namespace

TEST(HashUtilTest, MD5HashToHexStringMatchesRfc1321ForBytesAndFiles) {
    Engine::Testing::TempDir dir;
    struct Case {
        const char *text, *md5;
    };
    for (Case c :
         {Case{"", "D41D8CD98F00B204E9800998ECF8427E"}, Case{"abc", "900150983CD24FB0D6963F7D28E17F72"},
          Case{"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"}}) {
        EXPECT_EQ(MD5Util::MD5HashToHexString(Bytes(c.text)), c.md5) << c.text;
        EXPECT_EQ(MD5Util::MD5HashToHexString(WriteFile(dir, "f.bin", Bytes(c.text))), c.md5) << c.text;
    }
}

TEST(HashUtilTest, xxHashToHexStringIsSeedZeroXxh64InDecimal) {
    Engine::Testing::TempDir dir;
    struct Case {
        const char *text, *decimal;
    };
    // Three of these values exceed the signed 64-bit maximum, so a signed conversion would print
    // them as negative numbers. The last text has 39 bytes, enough to enter XXH64's loop over
    // 32-byte stripes, which the shorter ones bypass.
    for (Case c : {Case{"", "17241709254077376921"}, Case{"a", "15154266338359012955"},
                   Case{"abc", "4952883123889572249"},
                   Case{"Nobody inspects the spammish repetition", "18144624926692707313"}}) {
        EXPECT_EQ(xxHashUtil::xxHashToHexString(Bytes(c.text)), c.decimal) << c.text;
        EXPECT_EQ(xxHashUtil::xxHashToHexString(WriteFile(dir, "f.bin", Bytes(c.text))), c.decimal) << c.text;
    }
}

TEST(HashUtilTest, FileFormsStreamLargeFilesToTheSameResultAsTheBytes) {
    Engine::Testing::TempDir dir;
    const auto data = LargeData();
    const std::string path = WriteFile(dir, "large.bin", data);
    EXPECT_EQ(xxHashUtil::xxHashToHexString(path), xxHashUtil::xxHashToHexString(data));
    EXPECT_EQ(MD5Util::MD5HashToHexString(path), MD5Util::MD5HashToHexString(data));
}

TEST(HashUtilTest, MissingFilesThrow) {
    Engine::Testing::TempDir dir;
    const std::string missing = (dir.path() / "missing.bin").string();
    EXPECT_THROW(MD5Util::MD5HashToHexString(missing), std::runtime_error);
    EXPECT_THROW(xxHashUtil::xxHashToHexString(missing), std::runtime_error);
}
