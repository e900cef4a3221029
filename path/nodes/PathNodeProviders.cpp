/*
 * Fills the app context's table of node providers: each node type string gets a factory that makes
 * its provider. EnsureRegistered does this on its first call and returns at once on later ones.
 * The 17 type strings lead to 15 provider classes, as two classes serve two types each.
 */
#include "path/nodes/PathNodeProviders.h"

#include "path/nodes/PathNodeProviderBingoCard.h"
#include "path/nodes/PathNodeProviderCrosswordCard.h"
#include "path/nodes/PathNodeProviderDuzUduDiraCard.h"
#include "path/nodes/PathNodeProviderGiftPackLobby.h"
#include "path/nodes/PathNodeProviderKenoCard.h"
#include "path/nodes/PathNodeProviderLottoCard.h"
#include "path/nodes/PathNodeProviderMegaMultiplierCard.h"
#include "path/nodes/PathNodeProviderMessage.h"
#include "path/nodes/PathNodeProviderMiniPath.h"
#include "path/nodes/PathNodeProviderPartialWins.h"
#include "path/nodes/PathNodeProviderPowerBallCard.h"
#include "path/nodes/PathNodeProviderPowerNumberSelector.h"
#include "path/nodes/PathNodeProviderScratchCard.h"
#include "path/nodes/PathNodeProviderSlotMachine.h"
#include "path/nodes/PathNodeProviderTicTacToeCard.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

namespace {
// Hands over a factory, not a provider, so a T is made when the factory is called. The return type
// is spelled out because the context deals in the interface pointer, not in a pointer to T.
template <typename T>
void Register(const char* type) {
    AppContent::RegisterNodeProvider(
        type, [] { return std::shared_ptr<IPathNodeProvider>(std::make_shared<T>()); });
}
}  // namespace

void PathNodeProviders::EnsureRegistered() {
    static bool s_Registered = false;
    if (s_Registered) return;
    // Set before the registrations, so a call made while they run returns early instead of
    // registering twice.
    s_Registered = true;
    Register<PathNodeProviderLottoCard>("lottoCard");
    Register<PathNodeProviderPowerNumberSelector>("powerNumber");
    Register<PathNodeProviderKenoCard>("kenoCard");
    // The pick step and the reveal share one provider.
    Register<PathNodeProviderMegaMultiplierCard>("multiplierCard");
    Register<PathNodeProviderMegaMultiplierCard>("multiplierReveal");
    Register<PathNodeProviderDuzUduDiraCard>("match7of20");
    // These two types share the plain scratch card's provider, while match7of20 has its own.
    Register<PathNodeProviderScratchCard>("match7of15");
    Register<PathNodeProviderScratchCard>("match7of25");
    Register<PathNodeProviderBingoCard>("bingo");
    Register<PathNodeProviderTicTacToeCard>("ticTacToe");
    Register<PathNodeProviderPowerBallCard>("powerMatch");
    Register<PathNodeProviderSlotMachine>("slotMachine");
    Register<PathNodeProviderCrosswordCard>("crossword");
    Register<PathNodeProviderMessage>("message");
    Register<PathNodeProviderPartialWins>("partialWinMessage");
    Register<PathNodeProviderMiniPath>("miniPath");
    Register<PathNodeProviderGiftPackLobby>("landingPage");
}

}  // namespace Vexlo::Lotto::Path
