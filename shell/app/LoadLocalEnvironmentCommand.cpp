/*
 * Loads the saved environment record, compares its name with the app context's, and completes
 * straight away when the saved name is empty or the same. Otherwise it shows a two-button dialog
 * and stays open until a button handler runs. m_Record bridges that gap: HandleKeepSaved copies
 * its name into the context, while HandleKeepCurrent writes the context's name into it and saves
 * it.
 */
#include "shell/app/LoadLocalEnvironmentCommand.h"

#include "framework/data/SerializationUtil.h"
#include "framework/locale/StringContextualizer.h"
#include "server/data/CopyConstants.h"
#include "server/data/EnvironmentVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/app/LocalFileRecords.h"
#include "shell/app/SaveLocalEnvironmentCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

using App::LocalFileRecords;
using Data::CopyConstants;
using Data::GenericErrorDataVOExtensions;
using Tarsil::Data::SerializationUtil;

void LoadLocalEnvironmentCommand::ExecuteActual() {
    App::LocalFileCipher::RequireKey();
    m_Path = AppContent::Instance()->GetLocalEnvironmentFilePath();
    m_Load = LocalFileRecords::LoadCommand(m_Path);
    m_Load->OnComplete().Add(this, &LoadLocalEnvironmentCommand::HandleLoadComplete);
    m_Load->Execute();
}

void LoadLocalEnvironmentCommand::HandleLoadComplete() {
    // Both calls read the finished load command, so they come before it is released.
    const auto data = LocalFileRecords::DataOf(*m_Load, m_Path);
    LocalFileRecords::SetAsideWhenOversized(*m_Load, m_Path, "LoadLocalEnvironmentCommand");
    m_Load.reset();
    // Set before parsing, so that empty text or a null tree still leaves a record for the
    // comparison below.
    m_Record = Make<Data::EnvironmentVO>();
    try {
        const std::string text = LocalFileRecords::TextOf(data, m_Path);
        if (auto tree = text.empty() ? nullptr : SerializationUtil::DeserializeFromJSONString(text))
            m_Record = SerializationUtil::DeserializeFromDictionary<Data::EnvironmentVO>(tree);
    } catch (const std::exception&) {
        m_Record = Make<Data::EnvironmentVO>();
    }
    auto app = AppContent::Instance();
    // With "qa" as the current name, a saved "qa" or an empty name completes here, while a saved
    // "prod" goes on to the question.
    if (m_Record->Environment.empty() || m_Record->Environment == app->Environment) {
        CompleteCommand();
        return;
    }
    // Without a locale manager the copy key itself serves as the text.
    const std::string copy = app->LocaleManager ? app->LocaleManager->GetCopy(CopyConstants::CP_GE_ENV_CHANGE)
                                                : CopyConstants::CP_GE_ENV_CHANGE;
    // cv_buildenv receives the app context's name and cv_curenv the saved one: in the example
    // above, "qa" and "prod".
    const std::string message = Tarsil::Util::StringContextualizer::ParseVars(
        copy, {{"cv_buildenv", app->Environment}, {"cv_curenv", m_Record->Environment}});
    auto vo = Data::GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_GE_WARNING, true);
    GenericErrorDataVOExtensions::AddMessage(vo, message, false);
    GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_GE_YES,
                                            Engine::Bound(this, [this] { HandleKeepSaved(); }), true, true);
    GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_GE_NO,
                                            Engine::Bound(this, [this] { HandleKeepCurrent(); }), true, true);
    // The command is not completed here; that is left to the button handlers.
    app->ShowGenericError(vo, std::nullopt);
}

// The file already holds this name, so only the context changes and no save is needed.
void LoadLocalEnvironmentCommand::HandleKeepSaved() {
    AppContent::Instance()->Environment = m_Record->Environment;
    CompleteCommand();
}

// Changes the loaded record instead of making a new one. Completion waits for the save, through
// HandleSaveComplete.
void LoadLocalEnvironmentCommand::HandleKeepCurrent() {
    m_Record->Environment = AppContent::Instance()->Environment;
    m_Save = Make<SaveLocalEnvironmentCommand>(m_Record, false);
    m_Save->OnComplete().Add(this, &LoadLocalEnvironmentCommand::HandleSaveComplete);
    m_Save->Execute();
}

void LoadLocalEnvironmentCommand::HandleSaveComplete() {
    m_Save.reset();
    CompleteCommand();
}

// May run during the load, during the save or while the dialog is open, so each pointer is checked
// before its command is disposed.
void LoadLocalEnvironmentCommand::DisposeSelf() {
    if (m_Load) m_Load->Dispose();
    if (m_Save) m_Save->Dispose();
    m_Load.reset();
    m_Save.reset();
    m_Record.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
