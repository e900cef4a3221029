/*
 * Turns an image request into a one-command sequence, starts it, and on completion either shows
 * the image in the request's widget or keeps it as a texture. The request, its key and its cache
 * group are held in members, and the completion handlers read those members, not arguments.
 * Records stay in a lookup by key until disposal, and the handlers find the fetched image through
 * it.
 */
#include "assets/caching/ImageGrabberUtil.h"

#include "assets/caching/GetCachedImageCommand.h"

namespace Tarsil::Util {

using Vexlo::Lotto::Data::CachedImageVO;

std::shared_ptr<Command::SequentialCommand> ImageGrabberUtil::GetImage(
    const std::shared_ptr<ImageGrabberDataVO>& data) {
    return Fetch(data, true);
}

std::shared_ptr<Command::SequentialCommand> ImageGrabberUtil::DownloadImage(
    const std::shared_ptr<ImageGrabberDataVO>& data) {
    return Fetch(data, false);
}

std::shared_ptr<Command::SequentialCommand> ImageGrabberUtil::Fetch(
    const std::shared_ptr<ImageGrabberDataVO>& data, bool showInWidget) {
    m_InitData = data;
    auto sequence = Make<Command::SequentialCommand>();
    m_ProcessImageCommand = sequence;
    // Must run before FetchCachedImage, which gives m_ThemeCacheGroup to a new record.
    SetUpCacheGroup();
    m_ThemeKey = data->ImagePath();
    // The listener is added before Execute, so a sequence that completes at once still reaches its
    // handler. The token belongs to the newest sequence only.
    m_ProcessImageToken = showInWidget
                              ? sequence->OnComplete().Add(this, &ImageGrabberUtil::HandleLoadingImage)
                              : sequence->OnComplete().Add(this, &ImageGrabberUtil::HandleDownloadImage);
    FetchCachedImage(sequence, m_ThemeKey, data->ImagePath());
    sequence->Execute();
    // The local pointer keeps the sequence alive through Execute and this return, even if a
    // completion listener disposes the grabber.
    return sequence;
}

void ImageGrabberUtil::SetUpCacheGroup() {
    m_ThemeCacheGroup = m_InitData->CacheGroupVO() ? m_InitData->CacheGroupVO()->Group : std::string();
}

void ImageGrabberUtil::LazyInstantiateImageLookup() {
    if (!m_FetchedImageLookup) m_FetchedImageLookup.emplace();
}

void ImageGrabberUtil::FetchCachedImage(const std::shared_ptr<Command::SequentialCommand>& sequence,
                                        const std::string& key, const std::string& imagePath) {
    LazyInstantiateImageLookup();
    // An empty path adds no command and stores no record; the caller still gets a sequence, which
    // runs empty.
    if (imagePath.empty()) return;
    // The record the grabber already holds for the key is fetched into again, so that a fetch
    // after one that brought no picture shows what it brings.
    std::shared_ptr<CachedImageVO> record;
    // A held record keeps the cache group it was made with: if a path is first requested with
    // group A and later with group B, the second fetch still uses A.
    if (auto held = m_FetchedImageLookup->find(key); held != m_FetchedImageLookup->end())
        record = held->second;
    if (!record) {
        record = Make<CachedImageVO>(imagePath, m_ThemeCacheGroup);
        (*m_FetchedImageLookup)[key] = record;
    }
    sequence->AppendCommand(Make<Vexlo::Lotto::Command::GetCachedImageCommand>(record));
}

bool ImageGrabberUtil::HasCachedImage(const std::string& key) const {
    if (key.empty() || !m_FetchedImageLookup) return false;
    auto it = m_FetchedImageLookup->find(key);
    // A record is stored before its fetch has finished, so finding the key is not enough; the
    // record must also hold an image.
    return it != m_FetchedImageLookup->end() && it->second && it->second->Image() != nullptr;
}

std::shared_ptr<CachedImageVO> ImageGrabberUtil::RetrieveCachedImage(const std::string& key) const {
    if (!m_FetchedImageLookup) return nullptr;
    auto it = m_FetchedImageLookup->find(key);
    return it == m_FetchedImageLookup->end() ? nullptr : it->second;
}

void ImageGrabberUtil::SwapSprite(const std::string& key,
                                  const std::shared_ptr<Engine::UI::RawImage>& destination) {
    if (!destination) return;
    if (HasCachedImage(key)) {
        // HasCachedImage has just shown that the record exists and is not null, so the result can
        // be used without another check.
        destination->SetTexture(RetrieveCachedImage(key)->Image());
        destination->SetEnabled(true);
    } else {
        destination->SetEnabled(false);
    }
}

void ImageGrabberUtil::AssignTexture(const std::string& key) {
    if (HasCachedImage(key)) m_DownloadedImage = RetrieveCachedImage(key)->Image();
}

void ImageGrabberUtil::HandleLoadingImage(Engine::Object*, const Engine::EventArgs&) {
    // The conditional yields a temporary shared pointer whose life this reference extends, so the
    // widget stays held during the swap even if m_InitData is replaced.
    const auto& logo = m_InitData ? m_InitData->LogoImage() : nullptr;
    // A widget can be destroyed while the fetch runs and its pointer still be non-null, hence the
    // second check.
    if (logo && !logo->IsDestroyed()) SwapSprite(m_ThemeKey, logo);
}

void ImageGrabberUtil::HandleDownloadImage(Engine::Object*, const Engine::EventArgs&) {
    AssignTexture(m_ThemeKey);
}

void ImageGrabberUtil::DisposeSelf() {
    if (m_ProcessImageCommand) {
        // The listener goes first, so disposing the sequence cannot call a handler on a grabber
        // that is being torn down. A token of 0 means none was registered.
        if (m_ProcessImageToken) m_ProcessImageCommand->OnComplete().Remove(m_ProcessImageToken);
        m_ProcessImageCommand->Dispose();
    }
    m_ProcessImageToken = 0;
    m_ProcessImageCommand.reset();
    m_InitData.reset();
    m_DownloadedImage.reset();
    m_FetchedImageLookup.reset();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Util
