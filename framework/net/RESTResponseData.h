#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioType.h"

namespace Engine {
class AssetBundle;
class AudioClip;
class Texture2D;
class WebRequest;
}  // namespace Engine

namespace Tarsil::Net {

// The result of one send as its service and hooks read it. A seeded view answers every read from
// its web request and ignores writes; an unseeded view (a forced response) reads back what was
// written, and none or empty for what never was. The view does not own the request.
class RESTResponseData {
public:
    using Headers = std::map<std::string, std::string>;

    explicit RESTResponseData(std::shared_ptr<Engine::WebRequest> request = nullptr);

    bool IsSeeded() const { return m_IsSeeded; }

    std::shared_ptr<Engine::AssetBundle> assetBundle() const;
    void SetAssetBundle(std::shared_ptr<Engine::AssetBundle> value);
    std::shared_ptr<Engine::AudioClip> audioClip() const;
    void SetAudioClip(std::shared_ptr<Engine::AudioClip> value);
    std::vector<uint8_t> bytes() const;
    void SetBytes(std::vector<uint8_t> value);
    // None while the request is fine or still running.
    std::optional<std::string> error() const;
    // Whether there is an error, without copying its text.
    bool HasError() const;
    void SetError(std::optional<std::string> value);
    // A view of the request's headers (or of the forced ones), valid while this view holds them.
    const Headers& responseHeaders() const;
    void SetResponseHeaders(Headers value);
    // The status line among those headers; empty when there is none.
    std::string_view statusLine() const;
    int32_t size() const;
    void SetSize(int32_t value);
    std::optional<std::string> text() const;
    void SetText(std::optional<std::string> value);
    // Texture and non-readable texture are one forced value.
    std::shared_ptr<Engine::Texture2D> texture() const;
    void SetTexture(std::shared_ptr<Engine::Texture2D> value);
    std::shared_ptr<Engine::Texture2D> textureNonReadable() const;
    void SetTextureNonReadable(std::shared_ptr<Engine::Texture2D> value);

    // Answered by the request of a seeded view; none (nothing done) on an unseeded one.
    std::shared_ptr<Engine::AudioClip> GetAudioClip(bool threeD) const;
    std::shared_ptr<Engine::AudioClip> GetAudioClip(bool threeD, bool stream) const;
    std::shared_ptr<Engine::AudioClip> GetAudioClip(bool threeD, bool stream,
                                                    Engine::AudioType audioType) const;
    std::shared_ptr<Engine::AudioClip> GetAudioClipCompressed() const;
    std::shared_ptr<Engine::AudioClip> GetAudioClipCompressed(bool threeD) const;
    std::shared_ptr<Engine::AudioClip> GetAudioClipCompressed(bool threeD, Engine::AudioType audioType) const;
    void LoadImageIntoTexture(const std::shared_ptr<Engine::Texture2D>& texture) const;

    // Drops the request and the forced values.
    void Dispose();

private:
    std::shared_ptr<Engine::WebRequest> m_SeedRequest;
    std::shared_ptr<Engine::AssetBundle> m_FakedAssetBundle;
    std::shared_ptr<Engine::AudioClip> m_FakedAudioClip;
    std::vector<uint8_t> m_FakedBytes;
    std::optional<std::string> m_FakedError;
    std::optional<Headers> m_FakedResponseHeaders;
    int32_t m_FakedSize = 0;
    std::optional<std::string> m_FakedText;
    std::shared_ptr<Engine::Texture2D> m_FakedTexture;
    bool m_IsSeeded;
};

}  // namespace Tarsil::Net
