#include "shell/app/SaveLocalUserDataCommand.h"

#include "framework/data/SerializationUtil.h"
#include "server/data/LocalUserVO.h"
#include "shell/app/LocalFileRecords.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

void SaveLocalUserDataCommand::ExecuteActual() {
    auto app = AppContent::Instance();
    const std::string path = app->GetLocalUserDataFilePath();
    auto record = app->PendingLocalLoadUserData ? app->PendingLocalLoadUserData : Make<Data::LocalUserVO>();
    m_Save = App::LocalFileRecords::SaveCommand(
        path, Tarsil::Data::SerializationUtil::SerializeToJSONString(
                  std::static_pointer_cast<Tarsil::Data::TAbstractDataVO>(record)));
    m_Save->OnComplete().Add(this, &SaveLocalUserDataCommand::HandleSaveComplete);
    m_Save->Execute();
}

void SaveLocalUserDataCommand::HandleSaveComplete() {
    WasSuccessful = m_Save->WasSuccessful;
    m_Save.reset();
    CompleteCommand();
}

void SaveLocalUserDataCommand::DisposeSelf() {
    if (m_Save) m_Save->Dispose();
    m_Save.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
