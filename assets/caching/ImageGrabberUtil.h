#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/caching/ImageGrabberDataVO.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/TAbstractDisposable.h"
#include "path/data/CachedImageVO.h"

namespace Tarsil::Util {

// Fetches one remote image at a time through the image cache and shows it in a raw-image widget
// (GetImage) or keeps it as a texture (DownloadImage). Records are remembered by key (the image
// path): the first record of a key stays, and a later fetch of the key fills that same record, so
// a retry after a failed fetch shows what the retry brought. A new fetch replaces the current one;
// the completion of an older one then works on the newer request.
class ImageGrabberUtil : public Core::TAbstractDisposable {
public:
    // The sequence of the fetch, already started; on completion the image is shown in the request's
    // widget, or the widget is disabled when the key has no image.
    std::shared_ptr<Command::SequentialCommand> GetImage(const std::shared_ptr<ImageGrabberDataVO>& data);
    // The same, but on completion the image is kept for GetDownloadedImage.
    std::shared_ptr<Command::SequentialCommand> DownloadImage(
        const std::shared_ptr<ImageGrabberDataVO>& data);
    const std::shared_ptr<Engine::Texture2D>& GetDownloadedImage() const { return m_DownloadedImage; }

    bool HasCachedImage(const std::string& key) const;
    // The record under the key; none when there is none.
    std::shared_ptr<Vexlo::Lotto::Data::CachedImageVO> RetrieveCachedImage(const std::string& key) const;
    // Shows the key's image in the widget and enables it; disables it when the key has no image.
    void SwapSprite(const std::string& key, const std::shared_ptr<Engine::UI::RawImage>& destination);
    // Keeps the key's image as the downloaded texture; keeps the previous one when it has none.
    void AssignTexture(const std::string& key);

protected:
    void DisposeSelf() override;
    virtual void HandleLoadingImage(Engine::Object* sender, const Engine::EventArgs& args);
    virtual void HandleDownloadImage(Engine::Object* sender, const Engine::EventArgs& args);

private:
    std::shared_ptr<Command::SequentialCommand> Fetch(const std::shared_ptr<ImageGrabberDataVO>& data,
                                                      bool showInWidget);
    void SetUpCacheGroup();
    void FetchCachedImage(const std::shared_ptr<Command::SequentialCommand>& sequence, const std::string& key,
                          const std::string& imagePath);
    void LazyInstantiateImageLookup();
    void Log(const std::string&) {}

    std::shared_ptr<Command::SequentialCommand> m_ProcessImageCommand;
    Engine::ListenerToken m_ProcessImageToken = 0;
    std::optional<std::map<std::string, std::shared_ptr<Vexlo::Lotto::Data::CachedImageVO>>>
        m_FetchedImageLookup;
    std::shared_ptr<Engine::Texture2D> m_DownloadedImage;
    std::shared_ptr<ImageGrabberDataVO> m_InitData;
    std::string m_ThemeCacheGroup;
    std::string m_ThemeKey;
};

}  // namespace Tarsil::Util
