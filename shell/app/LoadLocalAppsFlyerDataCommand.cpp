/*
 * Loads the record file with a file command, then turns its data into text, the text into a JSON
 * tree and the tree into the record that replaces the one in the app context.
 */
#include "shell/app/LoadLocalAppsFlyerDataCommand.h"

#include "framework/data/SerializationUtil.h"
#include "server/data/StoredAppsFlyerConversionDataVO.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/app/LocalFileRecords.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

using App::LocalFileRecords;
using Tarsil::Data::SerializationUtil;

void LoadLocalAppsFlyerDataCommand::ExecuteActual() {
    // Stands outside the try block of HandleLoadComplete, so an exception from here would not pass
    // for an unreadable record.
    App::LocalFileCipher::RequireKey();
    m_Path = AppContent::Instance()->GetLocalAppsFlyerFilePath();
    m_Load = LocalFileRecords::LoadCommand(m_Path);
    m_Load->OnComplete().Add(this, &LoadLocalAppsFlyerDataCommand::HandleLoadComplete);
    m_Load->Execute();
}

void LoadLocalAppsFlyerDataCommand::HandleLoadComplete() {
    // The data is read and an oversized file set aside while m_Load still exists, as both calls
    // need the finished command.
    const auto data = LocalFileRecords::DataOf(*m_Load, m_Path);
    LocalFileRecords::SetAsideWhenOversized(*m_Load, m_Path, "LoadLocalAppsFlyerDataCommand");
    m_Load.reset();
    try {
        const std::string text = LocalFileRecords::TextOf(data, m_Path);
        // Empty text skips the parser, and a null tree skips the assignment.
        if (auto tree = text.empty() ? nullptr : SerializationUtil::DeserializeFromJSONString(text))
            AppContent::Instance()->StoredAppsFlyerConversionData =
                SerializationUtil::DeserializeFromDictionary<Data::StoredAppsFlyerConversionDataVO>(tree);
    } catch (const std::exception&) {
        // An unreadable attribution record only means that the current payload counts as new.
    }
    CompleteCommand();
}

void LoadLocalAppsFlyerDataCommand::DisposeSelf() {
    if (m_Load) m_Load->Dispose();
    m_Load.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
