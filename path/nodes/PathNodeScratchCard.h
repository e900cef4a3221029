#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "path/nodes/PathNodeAbstractInstantWinGame.h"

namespace Vexlo::Lotto::Scratch {
class ViewScratchCardInitData;
}

namespace Vexlo::Lotto::Path {

// Plays a tile path's match-number scratch card: the card of the init data's template, submitted
// when the card says it is done. The Duz udu Dira node is this node with its own card, splash image
// and a wipe of the in-memory image cache on close.
class PathNodeScratchCard : public PathNodeAbstractInstantWinGame {
public:
    // Makes the card for a template; none for a template it does not know. The match-number cards
    // by default; a test may put another screen in, and an engine reset puts the cards back.
    static std::function<std::shared_ptr<ViewPathGameController>(
        const std::string& templateName, const std::shared_ptr<Scratch::ViewScratchCardInitData>& data)>
        CreateScreen;

    PathNodeScratchCard(const std::shared_ptr<IPathController>& pathController,
                        std::shared_ptr<Scratch::ViewScratchCardInitData> initData,
                        Data::PathNodeCacheVO cacheVO,
                        std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO);

    std::string ToString() const override { return "PathNodeScratchCard"; }

protected:
    // The card this node shows: by default the one of the template.
    virtual std::string CardTemplate() const;
    virtual std::vector<std::optional<std::string>> Images() const;
    virtual bool WipesMemoryCache() const { return false; }
    virtual bool SendsTimedScratchEvents() const { return true; }

    void InternalLoad(const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence) override;
    void InternalStart() override;
    void InternalClose() override;
    std::shared_ptr<ViewPathGameController> CreateGameViewController() override;
    void InternalHandleSubmitGameSuccess() override;
    void DisposeSelf() override;

    std::shared_ptr<Scratch::ViewScratchCardInitData> m_ScratchInitData;

private:
    void UnhookScreen();

    Engine::ListenerToken m_SubmitToken = 0;
};

// The set-for-life card's node.
class PathNodeDuzUduDiraCard : public PathNodeScratchCard {
public:
    using PathNodeScratchCard::PathNodeScratchCard;
    std::string ToString() const override { return "PathNodeDuzUduDiraCard"; }

protected:
    std::string CardTemplate() const override;
    std::vector<std::optional<std::string>> Images() const override;
    bool WipesMemoryCache() const override { return true; }
    bool SendsTimedScratchEvents() const override { return false; }
};

}  // namespace Vexlo::Lotto::Path
