#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "engine/testing/EngineTest.h"
#include "framework/util/CompressionUtil.h"
#include "framework/util/tests/TestBytes.h"

using Tarsil::Util::CompressionUtil;
using TestBytes::Bytes;

namespace {
std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& p, const std::vector<uint8_t>& data) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// Runs the system's gzip on files of the folder; returns its exit status.
int Gzip(const std::string& arguments) {
    return std::system(("gzip " + arguments).c_str());
}

std::vector<uint8_t> Sample(size_t n) {
    std::vector<uint8_t> data(n);
    uint32_t x = 12345;
    for (auto& b : data) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>((x >> 16) % 7 + 'a');  // compressible, not trivial
    }
    return data;
}
}  // namespace

TEST(CompressionUtilTest, RoundTripsBytesAndText) {
    for (size_t n : {size_t{0}, size_t{1}, size_t{1000}, size_t{300'000}}) {
        const auto data = Sample(n);
        EXPECT_EQ(CompressionUtil::UncompressToBytes(CompressionUtil::Compress(data)), data) << n;
    }
    const std::string text = "caf\xC3\xA9 {\"a\":1}";
    EXPECT_EQ(CompressionUtil::UncompressToString(CompressionUtil::Compress(text)), text);
}

TEST(CompressionUtilTest, OutputIsAGzipStreamThatGzipReads) {
    Engine::Testing::TempDir dir;
    const auto data = Sample(100'000);
    const auto compressed = CompressionUtil::Compress(data);
    ASSERT_GE(compressed.size(), 18u);
    EXPECT_EQ(compressed[0], 0x1F);
    EXPECT_EQ(compressed[1], 0x8B);
    WriteAll(dir.path() / "ours.gz", compressed);
    const std::string gz = (dir.path() / "ours.gz").string(), out = (dir.path() / "ours.out").string();
    ASSERT_EQ(Gzip("-dc '" + gz + "' > '" + out + "'"), 0);
    EXPECT_EQ(ReadAll(out), data);
}

TEST(CompressionUtilTest, ReadsWhatGzipWrites) {
    Engine::Testing::TempDir dir;
    const auto data = Sample(70'000);
    WriteAll(dir.path() / "plain.bin", data);
    const std::string plain = (dir.path() / "plain.bin").string(), gz = (dir.path() / "plain.gz").string();
    ASSERT_EQ(Gzip("-c '" + plain + "' > '" + gz + "'"), 0);
    EXPECT_EQ(CompressionUtil::UncompressToBytes(ReadAll(gz)), data);
    // Two members one after the other, as "cat a.gz b.gz" gives, read as gzip reads them.
    auto twice = ReadAll(gz);
    const auto once = twice;
    twice.insert(twice.end(), once.begin(), once.end());
    auto doubled = data;
    doubled.insert(doubled.end(), data.begin(), data.end());
    EXPECT_EQ(CompressionUtil::UncompressToBytes(twice), doubled);
}

TEST(CompressionUtilTest, GarbageAndTruncatedStreamsFail) {
    const auto good = CompressionUtil::Compress(Sample(5000));
    std::vector<uint8_t> truncated(good.begin(), good.end() - 4);
    std::vector<uint8_t> corrupt = good;
    corrupt[good.size() / 2] ^= 0xFF;
    std::vector<uint8_t> badTrailer = good;
    badTrailer[good.size() - 5] ^= 0x01;  // the CRC
    for (const auto& bad :
         {Bytes("this is not gzip data at all"), std::vector<uint8_t>{}, truncated, corrupt, badTrailer}) {
        EXPECT_THROW(CompressionUtil::UncompressToBytes(bad), std::runtime_error);
    }
}

TEST(CompressionUtilTest, CopyToCopiesTheWholeStream) {
    const auto data = Sample(4096 * 3 + 17);
    std::istringstream in(std::string(data.begin(), data.end()));
    std::ostringstream out;
    CompressionUtil::CopyTo(in, out);
    EXPECT_EQ(out.str(), std::string(data.begin(), data.end()));
}
