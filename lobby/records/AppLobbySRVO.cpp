/*
 * Reads the lobby answer and makes it usable without null checks. The envelope comes first, since
 * its ErrorCode decides whether the lobby fields are read; SetDefaults then fills the gaps in
 * either case.
 */
#include "lobby/records/AppLobbySRVO.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

namespace {
void DropEntriesThatAreNoObject(std::vector<std::shared_ptr<AppLobbyTileDataVO>>& tiles, const char* key) {
    const auto dropped = std::erase(tiles, nullptr);
    if (dropped > 0)
        Engine::Log::Warning("[AppLobbySRVO] - left out " + std::to_string(dropped) + " entries of " + key +
                             " that are no tile object");
}
}  // namespace

void AppLobbySRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode == 0) {
        Tarsil::Data::ReadFields(*this, Fields());
        // Must be noted before SetDefaults, which puts an empty record in place of a missing one
        // and so hides the difference.
        IsLobbyComplete = LobbyCompletion != nullptr;
        DropEntriesThatAreNoObject(MainTiles, "mainTiles");
        DropEntriesThatAreNoObject(SidebarTiles, "sidebarTiles");
    }
    SetDefaults();
}

void AppLobbySRVO::SetDefaults() {
    if (!PartialWins) PartialWins = Make<PartialWinDataVO>();
    if (!LobbyCompletion) LobbyCompletion = Make<LobbyCompletionVO>();
    // Needed for a record made just above too: Make alone leaves its DoubleTokenAward null.
    LobbyCompletion->SetDefaults();
    if (!TokenBalance) TokenBalance = Make<TokenBalanceVO>();
    if (!VIPStatus) VIPStatus = Make<Common::VIP::Data::VIPStatusDataVO>();
    if (!WelcomeTokens) WelcomeTokens = Make<WelcomeTokensVO>();
    if (!RewardsDetails) RewardsDetails = Make<RewardsDetailsVO>();
}

}  // namespace Vexlo::Lotto::Data
