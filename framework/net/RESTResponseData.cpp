/*
 * Gives one view of a response that comes either from a real web request or from values set by
 * hand. The choice is made once, in the constructor: with a request, the getters forward to it and
 * the setters are ignored; without one, the getters return what the setters stored. After Dispose
 * a response built on a request keeps that mode and reads as null, empty or zero.
 */
#include "framework/net/RESTResponseData.h"

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/WebRequest.h"

namespace Tarsil::Net {

// The flag tests the member because the parameter is null after the move. This relies on
// m_SeedRequest being declared before m_IsSeeded, as members initialize in declaration order. The
// flag is kept apart from the pointer so that the mode outlives Dispose.
RESTResponseData::RESTResponseData(std::shared_ptr<Engine::WebRequest> request)
    : m_SeedRequest(std::move(request)), m_IsSeeded(m_SeedRequest != nullptr) {}

std::shared_ptr<Engine::AssetBundle> RESTResponseData::assetBundle() const {
    if (m_IsSeeded) return m_SeedRequest ? m_SeedRequest->assetBundle() : nullptr;
    return m_FakedAssetBundle;
}
void RESTResponseData::SetAssetBundle(std::shared_ptr<Engine::AssetBundle> value) {
    // A value set on a response built on a request is dropped without an error, even after
    // Dispose; the other setters do the same.
    if (!m_IsSeeded) m_FakedAssetBundle = std::move(value);
}

std::shared_ptr<Engine::AudioClip> RESTResponseData::audioClip() const {
    // This getter asks the request for a 3D clip; GetAudioClip lets the caller choose.
    if (m_IsSeeded) return m_SeedRequest ? m_SeedRequest->GetAudioClip(true) : nullptr;
    return m_FakedAudioClip;
}
void RESTResponseData::SetAudioClip(std::shared_ptr<Engine::AudioClip> value) {
    if (!m_IsSeeded) m_FakedAudioClip = std::move(value);
}

std::vector<uint8_t> RESTResponseData::bytes() const {
    if (m_IsSeeded) return m_SeedRequest ? m_SeedRequest->bytes() : std::vector<uint8_t>{};
    return m_FakedBytes;
}
void RESTResponseData::SetBytes(std::vector<uint8_t> value) {
    if (!m_IsSeeded) m_FakedBytes = std::move(value);
}

std::optional<std::string> RESTResponseData::error() const {
    if (m_IsSeeded) return m_SeedRequest ? m_SeedRequest->error() : std::nullopt;
    return m_FakedError;
}
bool RESTResponseData::HasError() const {
    if (m_IsSeeded) return m_SeedRequest && m_SeedRequest->error().has_value();
    // Presence decides, not content: an error set to an empty text still counts as an error.
    return m_FakedError.has_value();
}
void RESTResponseData::SetError(std::optional<std::string> value) {
    if (!m_IsSeeded) m_FakedError = std::move(value);
}

const RESTResponseData::Headers& RESTResponseData::responseHeaders() const {
    // The getter returns a reference, so the empty result has to be a static that outlives the
    // call.
    static const Headers kNone;
    if (m_IsSeeded) return m_SeedRequest ? m_SeedRequest->responseHeaders() : kNone;
    // The reference leads into this object's own map; replacing the headers or disposing the
    // response ends its use.
    return m_FakedResponseHeaders ? *m_FakedResponseHeaders : kNone;
}
std::string_view RESTResponseData::statusLine() const {
    // A request keeps its status line apart, so reading it builds no map of the other headers.
    if (m_IsSeeded) return m_SeedRequest ? std::string_view(m_SeedRequest->statusLine()) : std::string_view();
    if (!m_FakedResponseHeaders) return {};
    // With values set by hand, the status line is an ordinary entry in the header map under
    // STATUS_HEADER. The returned view points into that entry, so copy it before the headers
    // change.
    auto it = m_FakedResponseHeaders->find(Engine::WebRequest::STATUS_HEADER);
    return it == m_FakedResponseHeaders->end() ? std::string_view() : std::string_view(it->second);
}
void RESTResponseData::SetResponseHeaders(Headers value) {
    if (!m_IsSeeded) m_FakedResponseHeaders = std::move(value);
}

int32_t RESTResponseData::size() const {
    if (m_IsSeeded) return m_SeedRequest ? m_SeedRequest->bytesDownloaded() : 0;
    // The size is stored on its own and not derived from the bytes: setting three bytes by hand
    // leaves size() as it was until SetSize is called.
    return m_FakedSize;
}
void RESTResponseData::SetSize(int32_t value) {
    if (!m_IsSeeded) m_FakedSize = value;
}

std::optional<std::string> RESTResponseData::text() const {
    // A live request gives a text, even an empty one; none means that the request has been let go.
    if (m_IsSeeded) return m_SeedRequest ? std::optional<std::string>(m_SeedRequest->text()) : std::nullopt;
    return m_FakedText;
}
void RESTResponseData::SetText(std::optional<std::string> value) {
    if (!m_IsSeeded) m_FakedText = std::move(value);
}

std::shared_ptr<Engine::Texture2D> RESTResponseData::texture() const {
    if (m_IsSeeded) return m_SeedRequest ? m_SeedRequest->texture() : nullptr;
    return m_FakedTexture;
}
void RESTResponseData::SetTexture(std::shared_ptr<Engine::Texture2D> value) {
    if (!m_IsSeeded) m_FakedTexture = std::move(value);
}

std::shared_ptr<Engine::Texture2D> RESTResponseData::textureNonReadable() const {
    if (m_IsSeeded) return m_SeedRequest ? m_SeedRequest->textureNonReadable() : nullptr;
    // Set by hand, the readable and the non-readable texture share one field, so the later of the
    // two setters decides what both getters return.
    return m_FakedTexture;
}
void RESTResponseData::SetTextureNonReadable(std::shared_ptr<Engine::Texture2D> value) {
    if (!m_IsSeeded) m_FakedTexture = std::move(value);
}

std::shared_ptr<Engine::AudioClip> RESTResponseData::GetAudioClip(bool threeD) const {
    return GetAudioClip(threeD, false, Engine::AudioType::UNKNOWN);
}
std::shared_ptr<Engine::AudioClip> RESTResponseData::GetAudioClip(bool threeD, bool stream) const {
    return GetAudioClip(threeD, stream, Engine::AudioType::UNKNOWN);
}
std::shared_ptr<Engine::AudioClip> RESTResponseData::GetAudioClip(bool threeD, bool stream,
                                                                  Engine::AudioType audioType) const {
    // Unlike audioClip(), this looks only at the request: a clip set by hand is not returned here,
    // and the result is null.
    return m_SeedRequest ? m_SeedRequest->GetAudioClip(threeD, stream, audioType) : nullptr;
}

std::shared_ptr<Engine::AudioClip> RESTResponseData::GetAudioClipCompressed() const {
    return GetAudioClipCompressed(false, Engine::AudioType::UNKNOWN);
}
std::shared_ptr<Engine::AudioClip> RESTResponseData::GetAudioClipCompressed(bool threeD) const {
    return GetAudioClipCompressed(threeD, Engine::AudioType::UNKNOWN);
}
std::shared_ptr<Engine::AudioClip> RESTResponseData::GetAudioClipCompressed(
    bool threeD, Engine::AudioType audioType) const {
    // Null without a request, whatever clip was set by hand.
    return m_SeedRequest ? m_SeedRequest->GetAudioClipCompressed(threeD, audioType) : nullptr;
}

void RESTResponseData::LoadImageIntoTexture(const std::shared_ptr<Engine::Texture2D>& texture) const {
    // Without a request the given texture is left as it is.
    if (m_SeedRequest) m_SeedRequest->LoadImageIntoTexture(texture);
}

void RESTResponseData::Dispose() {
    // Gives up this object's share of the request, which lives on while another owner holds it.
    // m_IsSeeded stays as it was, so the getters do not switch over to the values set by hand.
    m_SeedRequest.reset();
    m_FakedAssetBundle.reset();
    m_FakedAudioClip.reset();
    m_FakedBytes.clear();
    m_FakedError.reset();
    m_FakedResponseHeaders.reset();
    m_FakedTexture.reset();
}

}  // namespace Tarsil::Net
