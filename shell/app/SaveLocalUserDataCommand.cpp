#include "shell/app/SaveLocalUserDataCommand.h"

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "framework/data/SerializationUtil.h"
#include "server/data/LocalUserVO.h"
#include "shell/app/LocalFileRecords.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

void SaveLocalUserDataCommand::ExecuteActual() {
    auto app = AppContent::Instance();
    m_Path = app->GetLocalUserDataFilePath();
    auto record = app->PendingLocalLoadUserData ? app->PendingLocalLoadUserData : Make<Data::LocalUserVO>();
    m_Text = Tarsil::Data::SerializationUtil::SerializeToJSONString(
        std::static_pointer_cast<Tarsil::Data::TAbstractDataVO>(record));
    StartSave();
}

void SaveLocalUserDataCommand::StartSave() {
    m_Save = App::LocalFileRecords::SaveCommand(m_Path, m_Text);
    m_Save->OnComplete().Add(this, &SaveLocalUserDataCommand::HandleSaveComplete);
    m_Save->Execute();
}

void SaveLocalUserDataCommand::HandleSaveComplete() {
    WasSuccessful = m_Save->WasSuccessful;
    const std::string failure = m_Save->ExceptionMessage();
    m_Save.reset();
    // Something put where the player file belongs since the start (a folder) takes no file in its
    // place: it is set aside, as a start would, and the save made once more.
    if (!WasSuccessful && !m_HasSetAside) {
        if (const std::string why = Engine::FileSystem::WhyNotAReadableFile(m_Path); !why.empty()) {
            m_HasSetAside = true;
            const std::string outcome =
                App::LocalFileRecords::SetAside(m_Path, m_Path + App::LocalFileRecords::UNREADABLE_SUFFIX);
            Engine::Log::Warning("[SaveLocalUserDataCommand] - " + m_Path + " is " + why +
                                 ", not a player file, and could not be replaced (" +
                                 App::LocalFileRecords::RedactedReason(failure) + "); " + outcome);
            StartSave();
            return;
        }
    }
    // A write that fails (a full disk) while the file already holds this very record loses nothing:
    // the player is saved as asked. The file is read back to tell.
    if (!WasSuccessful && Engine::FileSystem::KindOf(m_Path) == Engine::FileSystem::EntryKind::File) {
        m_Failure = failure;
        m_Check = App::LocalFileRecords::LoadCommand(m_Path);
        m_Check->OnComplete().Add(this, &SaveLocalUserDataCommand::HandleCheckComplete);
        m_Check->Execute();
        return;
    }
    m_Text.clear();
    CompleteCommand();
}

void SaveLocalUserDataCommand::HandleCheckComplete() {
    const auto data = App::LocalFileRecords::DataOf(*m_Check, m_Path);
    m_Check.reset();
    try {
        WasSuccessful = data && App::LocalFileRecords::TextOf(data, m_Path) == m_Text;
    } catch (const std::exception&) {
        WasSuccessful = false;
    }
    if (WasSuccessful)
        Engine::Log::Warning("[SaveLocalUserDataCommand] - " + m_Path + " could not be written (" +
                             App::LocalFileRecords::RedactedReason(m_Failure) +
                             "); it already holds the player as saved");
    m_Text.clear();
    m_Failure.clear();
    CompleteCommand();
}

void SaveLocalUserDataCommand::DisposeSelf() {
    if (m_Save) m_Save->Dispose();
    if (m_Check) m_Check->Dispose();
    m_Save.reset();
    m_Check.reset();
    m_Text.clear();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
