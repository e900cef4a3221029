/*
 * Builds and fills path records: constructors or the field table set the values, SetDefaults
 * replaces missing texts, and Update merges a second record into one already in use.
 */
#include "path/engine/PathDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

namespace {
bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}
}  // namespace

PathDataVO::PathDataVO(int32_t pathId, std::optional<std::string> pathName,
                       std::optional<std::string> logoImagePath, std::optional<std::string> orientation,
                       bool isGiftPack)
    : PathId(pathId),
      PathName(std::move(pathName)),
      LogoImagePath(std::move(logoImagePath)),
      Orientation(std::move(orientation)),
      IsGiftPack(isGiftPack) {
    SetDefaults();
}

PathDataVO::PathDataVO(int32_t pathId, int32_t gameId, bool isGiftPack, bool isLastItem)
    : GameId(gameId), PathId(pathId), IsGiftPack(isGiftPack), IsLastItem(isLastItem) {}

// The ids, logo and flags stay as they are. A deserialized record has had its defaults applied, so
// it brings at least the landscape orientation, which then replaces this one.
void PathDataVO::Update(const PathDataVO& tileData) {
    if (!IsNullOrEmpty(tileData.PathName)) PathName = tileData.PathName;
    if (!IsNullOrEmpty(tileData.Orientation)) Orientation = tileData.Orientation;
}

void PathDataVO::SetDefaults() {
    if (IsNullOrEmpty(PathName)) PathName = "";
    if (IsNullOrEmpty(LogoImagePath)) LogoImagePath = "";
    if (IsNullOrEmpty(Orientation)) Orientation = ORIENTATION_LANDSCAPE;
}

void PathDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    // Runs after the read, so an answer without an orientation ends up as landscape.
    SetDefaults();
}

}  // namespace Vexlo::Lotto::Data
