/*
 * Reads a game record in a fixed order (node values, own fields, colours, late fields, defaults)
 * and derives the contest flag, the loader colours and the contest banner path on the way.
 */
#include "path/data/GameDataVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "path/data/LoaderConfigVO.h"

namespace Vexlo::Lotto::AppLobby {

void GameDataVO::DeserializeProperties() {
    NodeDataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
    // Taken before SetDefaults puts an empty contest in place: without "contestData" this is
    // false, although Contest is non-null afterwards.
    HasContest = Contest != nullptr;
    const Engine::Color background = GetColor("loaderBackgroundColor", GREY);
    const Engine::Color loadingText = GetColor("loadingTextColor", Engine::Color::white());
    const Engine::Color vignette = GetColor("vignetteColor", Engine::Color::black());
    Tarsil::Data::ReadFields(*this, LateFields());
    SetLoaderConfig(Make<Data::LoaderConfigVO>(background, loadingText, vignette));
    // Has to follow the reading of "parentName", whose missing text it fills, and precede the next
    // line, which dereferences Contest.
    SetDefaults();
    SetContestBannerImagePath(Contest->ImagePath);
}

void GameDataVO::SetDefaults() {
    if (!Name) Name = "";
    if (!LogoImagePath()) SetLogoImagePath("");
    if (!Contest) Contest = Make<ContestVO>();
    if (!Type) Type = "";
    if (!GiftSenderName()) SetGiftSenderName("");
}

}  // namespace Vexlo::Lotto::AppLobby
