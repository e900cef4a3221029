/*
 * Fills the board's size, squares and pay-table text through its field table.
 */
#include "path/data/TicTacToeCardVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void TicTacToeCardVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
