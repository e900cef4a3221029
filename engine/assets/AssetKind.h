#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Texture2D.h"

namespace Engine {

class Sprite;
class TextAsset;
class Prefab;

// What an asset is loaded as. A file's extension gives its natural kind (Any asks for that);
// any file can be read as Text.
enum class AssetKind { Any, Prefab, Sprite, Texture, AudioClip, Text };

// The kind a typed load asks for.
template <typename T>
constexpr AssetKind AssetKindOf() {
    if constexpr (std::is_same_v<T, Prefab>)
        return AssetKind::Prefab;
    else if constexpr (std::is_same_v<T, Sprite>)
        return AssetKind::Sprite;
    else if constexpr (std::is_same_v<T, Texture2D>)
        return AssetKind::Texture;
    else if constexpr (std::is_same_v<T, AudioClip>)
        return AssetKind::AudioClip;
    else if constexpr (std::is_same_v<T, TextAsset>)
        return AssetKind::Text;
    else
        return AssetKind::Any;
}

// The natural kind of a file by its extension: ".prefab" documents, ".png" and ".jpg" pictures,
// ".wav", ".ogg", ".mp3" and ".aif" sounds, everything else text.
AssetKind AssetKindOfFile(const std::string& fileName);

// The name an asset made from a file gets: the file's name without folders and extension.
std::string AssetNameOfFile(const std::string& fileName);

// Makes the asset of a file's bytes as the kind asks (Any: the file's natural kind); none when the
// bytes are no such asset. Prefabs are not made here: their documents need their source.
std::shared_ptr<Object> MakeAssetFromBytes(const std::string& fileName, AssetKind kind,
                                           std::vector<uint8_t> bytes);

}  // namespace Engine
