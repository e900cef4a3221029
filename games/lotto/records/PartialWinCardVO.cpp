/*
 * Builds a partial-win record from a name and three counts, taking over the name string.
 */
#include "games/lotto/records/PartialWinCardVO.h"

#include <utility>

namespace Vexlo::Lotto::Data {

PartialWinCardVO::PartialWinCardVO(std::string name, int32_t cards, int32_t tokens, int32_t cash)
    : Name(std::move(name)), Cards(cards), Tokens(tokens), Cash(cash) {}

}  // namespace Vexlo::Lotto::Data
