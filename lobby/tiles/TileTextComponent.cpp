/*
 * Puts the start and end hours of a time window into a localised message and writes it to a label.
 * Init does the writing through the static FormatMessage, which uses no instance state and so can
 * be called without a component.
 */
#include "lobby/tiles/TileTextComponent.h"

#include "assets/services/DateTimeUtil.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/StringContextualizer.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby::Components {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<TileTextComponent>(
    "Vexlo.Lotto.AppLobby.Components.TileTextComponent", [](Engine::FieldTable<TileTextComponent>& f) {
        f.Field("m_TextLabel", &TileTextComponent::m_TextLabel);
    });

constexpr int32_t EASTERN_OFFSET_HOURS = -5;

}  // namespace

std::string TileTextComponent::FormatMessage(Tarsil::System::DateTime startTime,
                                             Tarsil::System::DateTime endTime) {
    using Vexlo::Lotto::DateTimeUtil;
    // With the offset of -5, 11:00 UTC reads "6 AM". The pattern has no minutes, so 11:30 UTC
    // reads the same.
    const auto start = DateTimeUtil::OffsetFromUTC(startTime, EASTERN_OFFSET_HOURS).ToString("h tt");
    const auto end = DateTimeUtil::OffsetFromUTC(endTime, EASTERN_OFFSET_HOURS).ToString("h tt");
    const auto& locale = AppContent::Instance()->LocaleManager;
    const std::string copy = locale ? locale->GetCopy(Data::CopyConstants::CP_LOTTO_DAY_PARTING_MESSAGE) : "";
    // The two keys have to match the variable names used in the localised copy, or the hours do
    // not appear.
    return Tarsil::Util::StringContextualizer::ParseVars(copy,
                                                         {{"cv_starttime", start}, {"cv_endtime", end}});
}

void TileTextComponent::Init(Tarsil::System::DateTime startTime, Tarsil::System::DateTime endTime) {
    if (m_TextLabel) m_TextLabel->SetText(FormatMessage(startTime, endTime));
}

void TileTextComponent::SetPosition(Engine::Vector2 position) {
    // Without a rectangle the call does nothing.
    if (const auto& rect = UIRectangle()) rect->SetAnchoredPosition(position);
}

}  // namespace Vexlo::Lotto::AppLobby::Components
