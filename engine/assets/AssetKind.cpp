/*
 * Maps file names to asset kinds and names, and builds assets from raw bytes. The extension,
 * lowercased once, drives both the natural kind and the audio format, so the two cannot disagree.
 * MakeAssetFromBytes resolves Any first and then builds what the kind asks for, giving none when
 * that cannot be done.
 */
#include "engine/assets/AssetKind.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/TextAsset.h"
#include "engine/graphics/Sprite.h"

namespace Engine {
namespace {

std::string LowerExtension(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    const auto dot = fileName.find_last_of('.');
    // A dot before the last slash belongs to a folder: "art.v2/readme" has no extension, while
    // "icons/Star.PNG" gives ".png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = fileName.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

AudioType AudioTypeOf(const std::string& ext) {
    if (ext == ".wav") return AudioType::WAV;
    if (ext == ".ogg") return AudioType::OGGVORBIS;
    if (ext == ".mp3") return AudioType::MPEG;
    if (ext == ".aif" || ext == ".aiff") return AudioType::AIFF;
    return AudioType::UNKNOWN;
}

}  // namespace

AssetKind AssetKindOfFile(const std::string& fileName) {
    const std::string ext = LowerExtension(fileName);
    if (ext == ".prefab") return AssetKind::Prefab;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return AssetKind::Sprite;
    // Asking AudioTypeOf keeps the sound extensions in one list; a format added there is
    // recognised here too.
    if (AudioTypeOf(ext) != AudioType::UNKNOWN) return AssetKind::AudioClip;
    return AssetKind::Text;
}

std::string AssetNameOfFile(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    // Only the last extension goes: "ui/level.1.png" becomes "level.1". A leading dot is kept, so
    // ".prefab" does not end up with an empty name.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

std::shared_ptr<Object> MakeAssetFromBytes(const std::string& fileName, AssetKind kind,
                                           std::vector<uint8_t> bytes) {
    if (kind == AssetKind::Any) kind = AssetKindOfFile(fileName);
    const std::string name = AssetNameOfFile(fileName);
    switch (kind) {
        case AssetKind::Sprite:
            return Sprite::FromImage(name, bytes);
        case AssetKind::Texture: {
            auto texture = Make<Texture2D>(1, 1);
            if (!texture->LoadImage(bytes)) return nullptr;
            texture->SetName(name);
            return texture;
        }
        case AssetKind::AudioClip: {
            const AudioType type = AudioTypeOf(LowerExtension(fileName));
            // An AudioClip can be asked for by kind whatever the extension, but without a known
            // format no clip is made.
            if (type == AudioType::UNKNOWN) return nullptr;
            auto clip = Make<AudioClip>(std::move(bytes), type, false, false, false);
            clip->SetName(name);
            return clip;
        }
        case AssetKind::Text: {
            auto text = Make<TextAsset>(std::move(bytes));
            text->SetName(name);
            return text;
        }
        // Any was replaced above, so in practice this is the answer for Prefab: none.
        case AssetKind::Prefab:
        case AssetKind::Any:
            break;
    }
    return nullptr;
}

}  // namespace Engine
