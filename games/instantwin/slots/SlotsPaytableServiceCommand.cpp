/*
 * Runs one service request, then a chain of image downloads, and completes when that chain ends.
 * The answer fills two parallel lists, so the image at index i belongs to the row at index i. A
 * failed call or an error answer ends in HandleFailure, which empties both lists before
 * completing.
 */
#include "games/instantwin/slots/SlotsPaytableServiceCommand.h"

#include <map>
#include <set>

#include "assets/caching/GetCachedImageCommand.h"
#include "framework/command/SequentialCommand.h"
#include "games/keno/commands/PlayerGMT.h"
#include "path/data/CachedImageVO.h"
#include "path/data/SlotPaytableDataVO.h"
#include "path/data/SlotPaytableSRVO.h"
#include "server/net/services/SlotsPaytableService.h"

namespace Vexlo::Lotto::Game::SlotMachine {

SlotsPaytableServiceCommand::SlotsPaytableServiceCommand(int32_t gameId, std::string themeGroup)
    : m_GameId(gameId), m_ThemeGroup(std::move(themeGroup)) {}

void SlotsPaytableServiceCommand::ExecuteActual() {
    m_Service = Make<Net::SlotsPaytableService>(Keno::Command::PlayerGMT(), m_GameId);
    m_Service->Call(
        Engine::Bound(this,
                      [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { HandleSuccess(); }),
        Engine::Bound(
            this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { HandleFailure(); }));
}

void SlotsPaytableServiceCommand::HandleSuccess() {
    // Taking the service out of the member first means that HandleFailure, when called from here,
    // finds null and does not dispose it again.
    auto service = std::exchange(m_Service, nullptr);
    const auto response = service ? service->ResponseVO : nullptr;
    if (service) service->Dispose();
    if (!response || response->ErrorCode != 0) {
        HandleFailure();
        return;
    }
    m_Data = response->SlotPaytableDataVO;
    m_CachedImageVOs.clear();
    m_Downloads = Make<Tarsil::Command::SequentialCommand>();
    std::set<std::string> seen;
    std::map<std::string, std::shared_ptr<Data::CachedImageVO>> byKey;
    for (const auto& row : m_Data) {
        // A null row, or one without a sheet or path, yields an empty path and is not skipped,
        // which keeps both lists equally long.
        const std::string path = row && row->SpriteSheet ? row->SpriteSheet->ImagePath.value_or("") : "";
        const std::string key = path + "_" + m_ThemeGroup;
        // Rows with sheets a, b, a give three list entries but two downloads: the third row pushes
        // the first row's image object again.
        if (!seen.insert(key).second) {
            m_CachedImageVOs.push_back(byKey[key]);
            continue;
        }
        auto image = Make<Data::CachedImageVO>(path, m_ThemeGroup, Engine::TextureFormat::ARGB32, false);
        m_CachedImageVOs.push_back(image);
        byKey[key] = image;
        m_Downloads->AppendCommand(Make<Command::GetCachedImageCommand>(image));
    }
    // The listener goes on before Execute, so a chain that ends within that call is still heard.
    m_Downloads->OnComplete().Add(this, [this] {
        m_Downloads.reset();
        CompleteCommand();
    });
    m_Downloads->Execute();
}

void SlotsPaytableServiceCommand::HandleFailure() {
    if (auto service = std::exchange(m_Service, nullptr)) service->Dispose();
    m_Data.clear();
    m_CachedImageVOs.clear();
    CompleteCommand();
}

void SlotsPaytableServiceCommand::DisposeSelf() {
    if (auto service = std::exchange(m_Service, nullptr)) service->Dispose();
    if (auto downloads = std::exchange(m_Downloads, nullptr)) downloads->Dispose();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Game::SlotMachine
