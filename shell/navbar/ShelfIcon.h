#pragma once

#include <memory>
#include <string>

#include "framework/core/TAbstractDisposable.h"

namespace Engine::UI {
class RawImage;
}
namespace Vexlo::Lotto::Command {
class GetCachedImageCommand;
}

namespace Vexlo::Lotto::UI::Lobby {

// A picture of the shelf fetched by URL into the UI image cache group: the raw image shows what the
// texture cache holds for the URL once the fetch completes (its placeholder when the fetch failed).
// The owner keeps it and disposes it with itself.
class ShelfIcon : public Tarsil::Core::TAbstractDisposable {
public:
    static constexpr char CACHE_GROUP[] = "CG_UIImages";

    // Starts the fetch; does nothing without a texture cache or for an empty URL.
    void Load(const std::string& url, const std::shared_ptr<Engine::UI::RawImage>& target);
    const std::string& Url() const { return m_Url; }

protected:
    // Stops a fetch in progress and lets go of the cached picture.
    void DisposeSelf() override { Stop(); }

private:
    void Stop();
    void HandleLoaded();

    std::shared_ptr<Command::GetCachedImageCommand> m_Command;
    std::weak_ptr<Engine::UI::RawImage> m_Target;
    std::string m_Url;
    bool m_Stored = false;
};

}  // namespace Vexlo::Lotto::UI::Lobby
