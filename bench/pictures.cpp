// Cost of decoding one picture: real ones of the game data and the local server beside hostile ones
// (a file that declares far more than it holds, a chunk declaring 2 GB, compressed texts that inflate
// to far more than the picture, a progressive JPEG of many empty scans) and the
// worst pictures the decoder's bounds still let through. The goal: no picture of at most 64 KB
// costs more than 50 ms of CPU (the CPU column) or 32 MB (peak_MB: what one decode adds to the
// peak resident memory of a process of its own). A picture of at most 64 KB whose peak is above
// the goal fails the benchmark.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/graphics/ImageDecoder.h"

#include <zlib.h>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const std::string& path) {
    std::ifstream in(std::string(VEXLO_SOURCE_DIR) + "/" + path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// ---- a progressive JPEG of empty scans, written bit by bit ----

struct BitWriter {
    Bytes out;
    uint32_t acc = 0;
    int bits = 0;
    void Put(uint32_t value, int n) {
        for (int i = n - 1; i >= 0; --i) {
            acc = (acc << 1) | ((value >> i) & 1);
            if (++bits == 8) {
                out.push_back(static_cast<uint8_t>(acc));
                if (acc == 0xFF) out.push_back(0);  // stuffed
                acc = 0;
                bits = 0;
            }
        }
    }
    Bytes Done() {
        if (bits) Put((1u << (8 - bits)) - 1, 8 - bits);
        return out;
    }
};

void Segment(Bytes& out, uint8_t marker, const Bytes& payload) {
    const size_t length = payload.size() + 2;
    out.insert(out.end(), {0xFF, marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
    out.insert(out.end(), payload.begin(), payload.end());
}

// `components` of full resolution, a DC scan of all of them (one bit a block) and then `scans`
// scans of the AC coefficients of one component each, all zero: a run of ends of block per 32767
// blocks. The DC table holds one code ("0": no difference), the AC table the fifteen end-of-block
// runs in four bits each.
Bytes EmptyScansJpeg(int width, int height, int components, int scans) {
    const uint32_t blocks = static_cast<uint32_t>((width + 7) / 8) * static_cast<uint32_t>((height + 7) / 8);
    Bytes out = {0xFF, 0xD8};
    Bytes quant(65, 1);
    quant[0] = 0;
    Segment(out, 0xDB, quant);
    Bytes frame = {8,
                   static_cast<uint8_t>(height >> 8),
                   static_cast<uint8_t>(height),
                   static_cast<uint8_t>(width >> 8),
                   static_cast<uint8_t>(width),
                   static_cast<uint8_t>(components)};
    for (int c = 0; c < components; ++c)
        frame.insert(frame.end(), {static_cast<uint8_t>(c + 1), 0x11, 0});
    Segment(out, 0xC2, frame);
    Bytes dc = {0x00, 1};
    dc.resize(17, 0);
    dc.push_back(0);
    Segment(out, 0xC4, dc);
    Bytes ac = {0x10, 0, 0, 0, 15};
    ac.resize(17, 0);
    for (int r = 0; r < 15; ++r)
        ac.push_back(static_cast<uint8_t>(r << 4));
    Segment(out, 0xC4, ac);

    Bytes header = {static_cast<uint8_t>(components)};
    for (int c = 0; c < components; ++c)
        header.insert(header.end(), {static_cast<uint8_t>(c + 1), 0});
    header.insert(header.end(), {0, 0, 0});
    Segment(out, 0xDA, header);
    BitWriter dcBits;
    for (uint32_t b = 0; b < blocks * static_cast<uint32_t>(components); ++b)
        dcBits.Put(0, 1);
    const Bytes dcData = dcBits.Done();
    out.insert(out.end(), dcData.begin(), dcData.end());

    for (int s = 0; s < scans; ++s) {
        Segment(out, 0xDA, {1, static_cast<uint8_t>(s % components + 1), 0, 1, 63, 0});
        BitWriter bits;
        for (uint32_t left = blocks; left > 0;) {
            const uint32_t run = left < 32767 ? left : 32767;
            int r = 0;
            while ((run >> (r + 1)) != 0)
                ++r;
            bits.Put(static_cast<uint32_t>(r), 4);  // the code of end-of-block run r is r itself
            bits.Put(run - (1u << r), r);
            left -= run;
        }
        const Bytes data = bits.Done();
        out.insert(out.end(), data.begin(), data.end());
    }
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

// A PNG of one grey, RGBA, its data deflated as hard as zlib can, behind `texts` compressed text
// chunks of about 8 KB, each of which inflates to 1,000,000 bytes.
Bytes FlatPng(int width, int height, int texts = 0) {
    const size_t row = static_cast<size_t>(width) * 4 + 1;
    Bytes raw(row * static_cast<size_t>(height), 0x80);
    for (size_t y = 0; y < static_cast<size_t>(height); ++y)
        raw[y * row] = 0;  // no filter
    uLongf packedSize = compressBound(raw.size());
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), raw.size(), 9) != Z_OK) return {};
    packed.resize(packedSize);
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto be32 = [](Bytes& b, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<uint8_t>(v >> shift));
    };
    const auto chunk = [&](const char* type, const Bytes& data) {
        be32(out, static_cast<uint32_t>(data.size()));
        Bytes body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        be32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    };
    Bytes header;
    be32(header, static_cast<uint32_t>(width));
    be32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    chunk("IHDR", header);
    if (texts > 0) {
        Bytes text(1'000'000, 0);
        uint32_t noise = 12345;
        for (size_t i = 0; i < 8000; ++i) {
            noise = noise * 1103515245u + 12345u;
            text[i] = static_cast<uint8_t>(noise >> 24);
        }
        uLongf textSize = compressBound(text.size());
        Bytes zText = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
        const size_t prefix = zText.size();
        zText.resize(prefix + textSize);
        if (compress2(zText.data() + prefix, &textSize, text.data(), text.size(), 9) != Z_OK) return {};
        zText.resize(prefix + textSize);
        for (int t = 0; t < texts; ++t)
            chunk("zTXt", zText);
    }
    chunk("IDAT", packed);
    chunk("IEND", {});
    return out;
}

// ---- measuring ----

// A field of /proc/self/status, in KB.
long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return -1;
}

// A copy of this program started with VEXLO_BENCH_DECODE set to a file decodes the picture in it
// before anything else, writes what the decoding added to its peak resident memory (KB) into the
// file's name followed by ".peak" and ends: a process of its own, with nothing that earlier
// benchmarks left to the allocator to hide the decoding's memory.
const bool kDecodeChild = [] {
    const char* path = std::getenv("VEXLO_BENCH_DECODE");
    if (!path) return false;
    std::ifstream in(path, std::ios::binary);
    const Bytes picture{std::istreambuf_iterator<char>(in), {}};
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak from here on
    const long before = StatusKb("VmRSS");
    {
        auto image = Engine::ImageDecoder::Decode(picture);
        benchmark::DoNotOptimize(image);
    }
    const long peak = StatusKb("VmHWM");
    std::ofstream(std::string(path) + ".peak") << (before < 0 || peak < 0 ? -1 : peak - before);
    std::_Exit(0);
}();

// What decoding the picture adds to the peak resident memory of a process, in MB; negative when
// it could not be measured.
double PeakMb(const Bytes& picture) {
    char path[] = "/tmp/vexlo-bench-picture-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return -1;
    const bool written = write(fd, picture.data(), picture.size()) == static_cast<ssize_t>(picture.size());
    close(fd);
    long kb = -1;
    if (written) {
        const std::string variable = std::string("VEXLO_BENCH_DECODE=") + path;
        std::vector<char*> environment;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "VEXLO_BENCH_DECODE=", 19) != 0) environment.push_back(*e);
        environment.push_back(const_cast<char*>(variable.c_str()));
        environment.push_back(nullptr);
        char self[] = "/proc/self/exe";
        char* argv[] = {self, nullptr};
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, self, nullptr, nullptr, argv, environment.data()) == 0 &&
            waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            std::ifstream(std::string(path) + ".peak") >> kb;
        }
    }
    unlink(path);
    unlink((std::string(path) + ".peak").c_str());
    return kb < 0 ? -1 : static_cast<double>(kb) / 1024.0;
}

void Decode(benchmark::State& state, const Bytes& picture, bool decodes) {
    if (picture.empty()) {
        state.SkipWithError("the picture could not be read or made");
        return;
    }
    std::string error;
    auto image = Engine::ImageDecoder::Decode(picture, &error);
    if (image.has_value() != decodes) {
        state.SkipWithError(
            (decodes ? "refused: " + error : std::string("decoded, but should be refused")).c_str());
        return;
    }
    for (auto _ : state) {
        auto decoded = Engine::ImageDecoder::Decode(picture);
        benchmark::DoNotOptimize(decoded);
    }
    const double peakMb = PeakMb(picture);
    if (peakMb < 0) {
        state.SkipWithError("the peak memory could not be measured");
        return;
    }
    state.counters["file_KB"] = static_cast<double>(picture.size()) / 1024.0;
    state.counters["peak_MB"] = peakMb;
    if (picture.size() <= 64 * 1024 && peakMb > 32)
        state.SkipWithError(("a picture of at most 64 KB took " + std::to_string(peakMb) + " MB").c_str());
}

void Real(benchmark::State& state, const char* path) {
    Decode(state, ReadFile(path), true);
}

void Hostile(benchmark::State& state, const char* path) {
    Decode(state, ReadFile(path), false);
}

}  // namespace

BENCHMARK_CAPTURE(Real, banner_jpg, "devserver/fixtures/media/banners/banner.jpg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Real, tile_png, "devserver/fixtures/media/tiles/tile.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Real, scratch_foreground_png, "devserver/fixtures/media/scratch/scratch-foreground.png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Real, loader_background_png,
                  "gamedata/libraries/LibraryGenericLoaderBGAssets/PackageCommon/LoaderBackground.png")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Hostile, many_scans_huge_jpg, "devserver/fixtures/media/broken/many-scans-huge.jpg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hostile, many_scans_jpg, "devserver/fixtures/media/broken/many-scans.jpg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hostile, tiny_huge_jpg, "devserver/fixtures/media/broken/tiny-huge.jpg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hostile, header_huge_png, "devserver/fixtures/media/broken/header-huge.png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hostile, huge_size_png, "devserver/fixtures/media/broken/huge-size.png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hostile, huge_size_jpg, "devserver/fixtures/media/broken/huge-size.jpg")
    ->Unit(benchmark::kMillisecond);
// 1,043 bytes whose one chunk declares 0x7FFFFFF0 bytes.
BENCHMARK_CAPTURE(Hostile, chunk_tEXt_huge_png, "devserver/fixtures/media/broken/chunk-tEXt-huge.png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hostile, chunk_zTXt_huge_png, "devserver/fixtures/media/broken/chunk-zTXt-huge.png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hostile, chunk_iTXt_huge_png, "devserver/fixtures/media/broken/chunk-iTXt-huge.png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hostile, chunk_sPLT_huge_png, "devserver/fixtures/media/broken/chunk-sPLT-huge.png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hostile, chunk_pCAL_huge_png, "devserver/fixtures/media/broken/chunk-pCAL-huge.png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hostile, chunk_sCAL_huge_png, "devserver/fixtures/media/broken/chunk-sCAL-huge.png")
    ->Unit(benchmark::kMillisecond);
// A picture behind texts that inflate to far more than it holds: it decodes, the texts unread.
BENCHMARK_CAPTURE(Real, text_chunks_png, "devserver/fixtures/media/broken/text-chunks.png")
    ->Unit(benchmark::kMillisecond);
static void TextChunksPng(benchmark::State& state) {
    Decode(state, FlatPng(64, 64, static_cast<int>(state.range(0))), true);
}
BENCHMARK(TextChunksPng)->ArgName("texts")->Arg(200)->Unit(benchmark::kMillisecond);

// The worst the bounds let through: the most pixels a small file may declare (the decoding memory
// any picture may take), with as many empty scans as a picture may have (together 20 passes over
// its blocks); and the same with 99 scans, refused at the 21st pass.
static void AtTheBounds(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int components = static_cast<int>(state.range(1));
    const int scans = static_cast<int>(state.range(2));
    Decode(state, EmptyScansJpeg(side, side, components, scans), 1 + scans <= 20 * components);
}
BENCHMARK(AtTheBounds)
    ->ArgNames({"side", "components", "ac_scans"})
    ->Args({1180, 1, 19})
    ->Args({912, 3, 57})
    ->Args({912, 3, 9})
    ->Args({1180, 1, 99})
    ->Args({912, 3, 99})
    ->Unit(benchmark::kMillisecond);

static void FlatPngAtTheBounds(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Decode(state, FlatPng(side, side), true);
}
BENCHMARK(FlatPngAtTheBounds)->ArgName("side")->Arg(1448)->Unit(benchmark::kMillisecond);
