#include "engine/graphics/ImageDecoder.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <csetjmp>
#include <cstring>
#include <png.h>
#include <jpeglib.h>
// clang-format on

namespace Engine {
namespace {

// Both libraries report a fatal error by a jump back to the decoding function. The frames that
// the jump leaves are the libraries' own and the small callbacks below, which hold nothing with a
// destructor; what the decode fills lives in its caller's frame.

bool WithinLimits(uint64_t width, uint64_t height, const ImageDecoder::Limits& limits) {
    return width > 0 && height > 0 && width <= limits.maxWidth && height <= limits.maxHeight &&
           width * height <= limits.maxPixels;
}

// ---- PNG ----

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

void PngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// The pixel rows, allocated once the header has passed the limits.
struct PngTarget {
    ImageDecoder::Image* image;
    std::vector<png_bytep>* rows;
};

bool DecodePngInto(const uint8_t* data, size_t size, const ImageDecoder::Limits& limits, PngTarget target) {
    PngInput input{data, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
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
    // Text and other ancillary chunks are not wanted; each is bounded anyway.
    png_set_chunk_malloc_max(png, 1u << 20);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!WithinLimits(width, height, limits)) png_error(png, "the picture is too large");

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
    int warnings;
};

void JpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Level -1 is a warning about corrupt data (a truncated file is filled with grey): such a picture
// is refused. Trace messages (level >= 0) are ignored.
void JpegMessage(j_common_ptr info, int level) {
    if (level < 0) ++reinterpret_cast<JpegError*>(info->err)->warnings;
}

// A progressive picture may hold thousands of scans, each a pass over the whole picture.
constexpr int MAX_JPEG_SCANS = 256;

void JpegProgress(j_common_ptr info) {
    if (info->is_decompressor) {
        auto* d = reinterpret_cast<j_decompress_ptr>(info);
        if (d->input_scan_number > MAX_JPEG_SCANS) JpegFail(info);
    }
}

bool DecodeJpegInto(const uint8_t* data, size_t size, const ImageDecoder::Limits& limits,
                    ImageDecoder::Image* image) {
    jpeg_decompress_struct info;
    JpegError error;
    jpeg_progress_mgr progress;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = JpegFail;
    error.base.emit_message = JpegMessage;
    error.warnings = 0;
    progress.progress_monitor = JpegProgress;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) JpegFail(reinterpret_cast<j_common_ptr>(&info));
    if (!WithinLimits(info.image_width, info.image_height, limits))
        JpegFail(reinterpret_cast<j_common_ptr>(&info));
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_components != 4 || info.output_width != info.image_width ||
        info.output_height != info.image_height)
        JpegFail(reinterpret_cast<j_common_ptr>(&info));
    const size_t stride = static_cast<size_t>(info.output_width) * 4;
    image->width = static_cast<int32_t>(info.output_width);
    image->height = static_cast<int32_t>(info.output_height);
    image->rgba.assign(stride * info.output_height, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->rgba.data() + static_cast<size_t>(info.output_scanline) * stride;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) JpegFail(reinterpret_cast<j_common_ptr>(&info));
    }
    jpeg_finish_decompress(&info);
    const bool clean = error.warnings == 0;
    jpeg_destroy_decompress(&info);
    return clean;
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
                                                        const Limits& limits) {
    if (!data || size == 0) return std::nullopt;
    Image image;
    bool ok = false;
    if (IsPng(data, size)) {
        std::vector<png_bytep> rows;
        ok = DecodePngInto(data, size, limits, PngTarget{&image, &rows});
    } else if (IsJpeg(data, size)) {
        ok = DecodeJpegInto(data, size, limits, &image);
    }
    if (!ok) return std::nullopt;
    return image;
}

}  // namespace Engine
