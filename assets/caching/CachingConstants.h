#pragma once

#include <cstdint>
#include <limits>

#include "framework/system/TimeSpan.h"

namespace Tarsil::Caching {

// Names, byte limits and lifetimes of the disk cache's groups.
struct CachingConstants {
    static constexpr const char* CACHE_GROUP_ASSET_BUNDLES = "CG_AssetBundles";
    static constexpr const char* CACHE_GROUP_UI_IMAGES = "CG_UIImages";
    static constexpr const char* CACHE_GROUP_CONTESTS = "CG_Contests";
    static constexpr const char* CACHE_GROUP_LOTTO_CARDS = "CG_LottoCards";
    static constexpr const char* CACHE_GROUP_LOTTO_DS = "CG_LottoDS";
    static constexpr const char* CACHE_GROUP_KENO_CARDS = "CG_KenoCards";
    static constexpr const char* CACHE_GROUP_KENO_SCRATCH_CARDS = "CG_KenoScratchCards";
    static constexpr const char* CACHE_GROUP_KENO_SLOT_MACHINES = "CG_KenoSlotMachines";
    static constexpr const char* CACHE_GROUP_SCRATCH_CARDS = "CG_ScratchCards";
    static constexpr const char* CACHE_GROUP_SCRATCH_CARDS_TIC_TAC_TOE = "CG_ScratchCardsTicTacToe";
    static constexpr const char* CACHE_GROUP_SCRATCH_CARDS_BINGO = "CG_ScratchCardsBingo";
    static constexpr const char* CACHE_GROUP_SCRATCH_CARDS_DUZ_UDU_DIRA = "CG_ScratchCardsDuzUduDira";
    static constexpr const char* CACHE_GROUP_SCRATCH_CARDS_CROSSWORD_CASH = "CG_ScratchCardsDorovedarOred";
    static constexpr const char* CACHE_GROUP_SLOT_MACHINES = "CG_SlotMachines";
    static constexpr const char* CACHE_GROUP_POWER_BALL = "CG_PowerBall";
    static constexpr const char* CACHE_GROUP_GIFT_PACK_LOBBY = "CG_GiftPackLobby";

    static constexpr int64_t MAX_BYTES_UNLIMITED = std::numeric_limits<int64_t>::max();
    static constexpr int64_t MAX_BYTES_KENO_GAMES = MAX_BYTES_UNLIMITED;
    static constexpr int64_t MAX_BYTES_LOTTO_CARD = MAX_BYTES_UNLIMITED;
    static constexpr int64_t MAX_BYTES_KENO_CARD = MAX_BYTES_UNLIMITED;
    static constexpr int64_t MAX_BYTES_SCRATCH_CARD = MAX_BYTES_UNLIMITED;
    static constexpr int64_t MAX_BYTES_SCRATCH_CARD_TIC_TAC_TOE = MAX_BYTES_UNLIMITED;
    static constexpr int64_t MAX_BYTES_SCRATCH_CARD_BINGO = MAX_BYTES_UNLIMITED;
    static constexpr int64_t MAX_BYTES_SCRATCH_CARD_DUZ_UDU_DIRA = MAX_BYTES_UNLIMITED;
    static constexpr int64_t MAX_BYTES_SCRATCH_CARD_CROSSWORD_CASH = MAX_BYTES_UNLIMITED;
    static constexpr int64_t MAX_BYTES_SLOT_MACHINE = MAX_BYTES_UNLIMITED;
    static constexpr int64_t MAX_BYTES_POWER_BALL = MAX_BYTES_UNLIMITED;
    static constexpr int64_t MAX_BYTES_CONTESTS = MAX_BYTES_UNLIMITED;
    static constexpr int64_t MAX_BYTES_GIFT_PACK_LOBBY = MAX_BYTES_UNLIMITED;

    // Items never expire.
    static System::TimeSpan EXPIRY_NONE() { return System::TimeSpan::MaxValue; }
    static System::TimeSpan EXPIRY_PATH_GAME_ASSETS() { return System::TimeSpan::FromDays(30); }
    static System::TimeSpan EXPIRY_THIRTY_DAYS() { return System::TimeSpan::FromDays(30); }
};

}  // namespace Tarsil::Caching
