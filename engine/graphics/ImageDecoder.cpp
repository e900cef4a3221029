#include "engine/graphics/ImageDecoder.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <png.h>
#include <jpeglib.h>
// clang-format on

namespace Engine {
namespace {

// Both libraries report a fatal error by a jump back to the decoding function. The frames that
// the jump leaves are the libraries' own and the small callbacks below, which hold nothing with a
// destructor; what the decode fills lives in its caller's frame, and the reason of a refusal is
// written into a fixed buffer beside the jump.

constexpr size_t REASON_SIZE = 200;

// Writes into `reason` why a picture of the declared size, whose decoding takes `memory` bytes, is
// refused, or nothing when it is not.
bool WithinLimits(uint64_t width, uint64_t height, uint64_t memory, size_t fileSize,
                  const ImageDecoder::Limits& limits, char (&reason)[REASON_SIZE]) {
    if (width == 0 || height == 0) {
        std::snprintf(reason, REASON_SIZE, "the picture declares no pixels");
        return false;
    }
    if (width > limits.maxWidth || height > limits.maxHeight || width * height > limits.maxPixels) {
        std::snprintf(reason, REASON_SIZE, "the picture declares %llu x %llu pixels, more than the limit",
                      static_cast<unsigned long long>(width), static_cast<unsigned long long>(height));
        return false;
    }
    if (memory > std::max<uint64_t>(limits.freeBytes, uint64_t{limits.bytesPerByte} * fileSize)) {
        std::snprintf(
            reason, REASON_SIZE, "the picture declares %llu x %llu pixels, more than its %zu bytes hold",
            static_cast<unsigned long long>(width), static_cast<unsigned long long>(height), fileSize);
        return false;
    }
    return true;
}

// ---- PNG ----

constexpr png_alloc_size_t MAX_PNG_CHUNK_BYTES = png_alloc_size_t{1} << 20;
constexpr png_uint_32 MAX_PNG_CACHED_CHUNKS = 32;

struct PngInput {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void PngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    if (length > in->size - in->at) png_error(png, "the picture ends early");
    std::memcpy(out, in->data + in->at, length);
    in->at += length;
}

struct PngFailure {
    char reason[REASON_SIZE];
};

void PngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    if (failure && failure->reason[0] == '\0') std::snprintf(failure->reason, REASON_SIZE, "%s", message);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// The pixel rows, allocated once the header has passed the limits.
struct PngTarget {
    ImageDecoder::Image* image;
    std::vector<png_bytep>* rows;
};

bool DecodePngInto(const uint8_t* data, size_t size, const ImageDecoder::Limits& limits, PngTarget target,
                   PngFailure* failure) {
    PngInput input{data, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, failure, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &input, PngRead);
    png_set_user_limits(png, limits.maxWidth, limits.maxHeight);
    // A chunk declaring more than this is refused before anything is allocated for it: libpng reports
    // it as a benign error, which on reading would only be a warning, and then allocates the declared
    // length. Each of libpng's benign errors ends the decoding here.
    png_set_chunk_malloc_max(png, MAX_PNG_CHUNK_BYTES);
    png_set_chunk_cache_max(png, MAX_PNG_CACHED_CHUNKS);
    png_set_benign_errors(png, 0);
    // The chunks that the decoding does not use are skipped unread (their CRC only), not inflated or
    // kept: a negative count means every chunk but IHDR, PLTE, tRNS, IDAT and IEND, known or not.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    char reason[REASON_SIZE];
    if (!WithinLimits(width, height, uint64_t{width} * height * 4, size, limits, reason))
        png_error(png, reason);

    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4)
        png_error(png, "unexpected row size");

    ImageDecoder::Image& image = *target.image;
    image.width = static_cast<int32_t>(width);
    image.height = static_cast<int32_t>(height);
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    target.rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        (*target.rows)[y] = image.rgba.data() + static_cast<size_t>(y) * width * 4;
    png_read_image(png, target.rows->data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// ---- JPEG ----

struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    int maxScans;
    int maxPasses;
    int lastScan;
    uint64_t blocks;        // of all components
    uint64_t blocksPassed;  // by the scans so far
    char reason[REASON_SIZE];
};

[[noreturn]] void JpegFailWith(j_common_ptr info, const char* reason) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    if (error->reason[0] == '\0') std::snprintf(error->reason, REASON_SIZE, "%s", reason);
    std::longjmp(error->jump, 1);
}

void JpegFail(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    JpegFailWith(info, message);
}

// Level -1 is a warning about corrupt data (a truncated file would be filled with grey, a scan out
// of order skipped): such a picture is refused, at once, so that no more of it is decoded. Trace
// messages (level >= 0) are ignored.
void JpegMessage(j_common_ptr info, int level) {
    if (level < 0) JpegFail(info);
}

// Called while the scans are read, before each row of blocks, so also before the first of each scan.
void JpegProgress(j_common_ptr info) {
    if (!info->is_decompressor) return;
    auto* d = reinterpret_cast<j_decompress_ptr>(info);
    auto* error = reinterpret_cast<JpegError*>(info->err);
    if (d->input_scan_number == error->lastScan) return;
    error->lastScan = d->input_scan_number;
    char reason[REASON_SIZE];
    if (d->input_scan_number > error->maxScans) {
        std::snprintf(reason, REASON_SIZE, "the picture has more than %d scans", error->maxScans);
        JpegFailWith(info, reason);
    }
    for (int i = 0; i < d->comps_in_scan; ++i)
        error->blocksPassed +=
            uint64_t{d->cur_comp_info[i]->width_in_blocks} * d->cur_comp_info[i]->height_in_blocks;
    if (error->blocksPassed > error->blocks * static_cast<uint64_t>(error->maxPasses)) {
        std::snprintf(reason, REASON_SIZE, "the picture's scans pass over it more than %d times",
                      error->maxPasses);
        JpegFailWith(info, reason);
    }
}

bool DecodeJpegInto(const uint8_t* data, size_t size, const ImageDecoder::Limits& limits,
                    ImageDecoder::Image* image, JpegError* error) {
    jpeg_decompress_struct info;
    jpeg_progress_mgr progress;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&error->base);
    error->base.error_exit = JpegFail;
    error->base.emit_message = JpegMessage;
    error->maxScans = limits.maxScans;
    error->maxPasses = limits.maxPasses;
    error->lastScan = 0;
    error->blocks = 0;
    error->blocksPassed = 0;
    error->reason[0] = '\0';
    progress.progress_monitor = JpegProgress;
    if (setjmp(error->jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        JpegFailWith(reinterpret_cast<j_common_ptr>(&info), "the picture holds no image");
    // A picture of several scans (every progressive one) keeps every block's coefficients (64 of 16
    // bits) until its last scan.
    for (int c = 0; c < info.num_components; ++c)
        error->blocks += uint64_t{info.comp_info[c].width_in_blocks} * info.comp_info[c].height_in_blocks;
    uint64_t memory = uint64_t{info.image_width} * info.image_height * 4;
    if (jpeg_has_multiple_scans(&info)) memory += error->blocks * 128;
    char reason[REASON_SIZE];
    if (!WithinLimits(info.image_width, info.image_height, memory, size, limits, reason))
        JpegFailWith(reinterpret_cast<j_common_ptr>(&info), reason);
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_components != 4 || info.output_width != info.image_width ||
        info.output_height != info.image_height)
        JpegFailWith(reinterpret_cast<j_common_ptr>(&info), "unexpected output size");
    const size_t stride = static_cast<size_t>(info.output_width) * 4;
    image->width = static_cast<int32_t>(info.output_width);
    image->height = static_cast<int32_t>(info.output_height);
    image->rgba.assign(stride * info.output_height, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->rgba.data() + static_cast<size_t>(info.output_scanline) * stride;
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            JpegFailWith(reinterpret_cast<j_common_ptr>(&info), "the picture ends early");
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool ImageDecoder::IsPng(const uint8_t* data, size_t size) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= 8 && std::memcmp(data, signature, 8) == 0;
}

bool ImageDecoder::IsJpeg(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::optional<ImageDecoder::Image> ImageDecoder::Decode(const uint8_t* data, size_t size,
                                                        const Limits& limits, std::string* error) {
    const auto refuse = [&](const char* reason) -> std::optional<Image> {
        if (error) *error = reason[0] ? reason : "the picture does not decode";
        return std::nullopt;
    };
    if (!data || size == 0) return refuse("the picture is empty");
    Image image;
    if (IsPng(data, size)) {
        std::vector<png_bytep> rows;
        PngFailure failure{};
        if (!DecodePngInto(data, size, limits, PngTarget{&image, &rows}, &failure))
            return refuse(failure.reason);
    } else if (IsJpeg(data, size)) {
        JpegError failure{};
        if (!DecodeJpegInto(data, size, limits, &image, &failure)) return refuse(failure.reason);
    } else {
        return refuse("the data is no PNG or JPEG picture");
    }
    if (error) error->clear();
    return image;
}

}  // namespace Engine
