#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/core/TAbstractDisposable.h"
#include "framework/data/TAbstractDataVO.h"
#include "path/data/CachedImageVO.h"

namespace Vexlo::Lotto::Command {
class GetCachedImageCommand;
}

namespace Vexlo::Lotto {

// One shared image record per URL for the screens that show it. The first request starts a fetch,
// requests while it runs share it, and each user releases the URL when done. A stored URL counts
// 1 when its fetch completes, however many callers shared the fetch; later requests add to that.
// Every caller gets a command of its own that waits on the one fetch, so a caller that disposes its
// command neither ends the fetch for the others nor leaves the URL running.
class TextureManager : public Tarsil::Core::TAbstractDisposable {
public:
    class StoredTextureVO : public Tarsil::Data::TAbstractDataVO {
    public:
        explicit StoredTextureVO(std::shared_ptr<Data::CachedImageVO> cachedImage)
            : CachedImage(std::move(cachedImage)) {}

        std::shared_ptr<Data::CachedImageVO> CachedImage;

        void IncrementRequests() { ++m_Requests; }
        void DecrementRequests() { --m_Requests; }
        bool HasPendingRequests() const { return m_Requests > 0; }
        int32_t Requests() const { return m_Requests; }

    private:
        int32_t m_Requests = 1;
    };

    // A command for the caller to subscribe to and Execute: one that waits on the URL's fetch
    // (started by the first Execute), or, for a stored URL, one that completes a frame after Execute.
    std::shared_ptr<Command::GetCachedImageCommand> LoadTexture(const std::string& url,
                                                                const std::string& cacheGroup);
    // The URL's shared record once its fetch has completed; otherwise a new bare record, not kept.
    std::shared_ptr<Data::CachedImageVO> GetTexture(const std::string& url) const;
    // One user is done with the URL; a URL not stored is ignored.
    void ReleaseTexture(const std::string& url);

    bool IsRunning(const std::string& url) const { return m_LoadTextureLookup.count(url) != 0; }
    // The URL's count; 0 when it is not stored.
    int32_t StoredRequests(const std::string& url) const;
    // The users of every stored URL together, and the fetches that run: what the screens shown
    // now still hold.
    int64_t HeldCount() const;

protected:
    void DisposeSelf() override;

private:
    void HandleGetCachedImageCommandOnComplete(Engine::Object* sender);

    std::map<std::string, std::shared_ptr<Command::GetCachedImageCommand>> m_LoadTextureLookup;
    std::map<std::string, std::shared_ptr<StoredTextureVO>> m_StoredTextureLookup;
};

}  // namespace Vexlo::Lotto
