/*
 * Shows one message in place of entries. Init loads the did-not-play copy and passes it to
 * SetText, which can also be called directly with another message.
 */
#include "results/checkmynumbers/StandardResultsNoEntryCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "server/data/CopyConstants.h"

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<StandardResultsNoEntryCell>("StandardResultsNoEntryCell");
}

void StandardResultsNoEntryCell::DescribeFields(Engine::FieldTable<StandardResultsNoEntryCell>& f) {
    f.Field("m_Textlbl", &StandardResultsNoEntryCell::m_Textlbl);
}

void StandardResultsNoEntryCell::Init() {
    SetText(Vexlo::Lotto::CheckMyNumbers::CopyOf(
        Vexlo::Lotto::Data::CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_DID_NOT_PLAY));
}

void StandardResultsNoEntryCell::SetText(const std::string& message) {
    // A later call replaces the text; with no label bound the message is dropped.
    if (m_Textlbl) m_Textlbl->SetText(message);
}
