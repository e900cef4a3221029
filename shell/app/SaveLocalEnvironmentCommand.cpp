/*
 * Writes the environment record through a child save command, then either completes or restarts
 * the app, as chosen at construction.
 */
#include "shell/app/SaveLocalEnvironmentCommand.h"

#include "framework/data/SerializationUtil.h"
#include "server/data/EnvironmentVO.h"
#include "shell/app/LocalFileRecords.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

SaveLocalEnvironmentCommand::SaveLocalEnvironmentCommand(std::shared_ptr<Data::EnvironmentVO> vo,
                                                         bool shouldRestart)
    : m_VO(std::move(vo)), m_ShouldRestart(shouldRestart) {}

void SaveLocalEnvironmentCommand::ExecuteActual() {
    // A null record does not skip the write: a default-constructed one is saved in its place.
    auto record = m_VO ? m_VO : Make<Data::EnvironmentVO>();
    m_Save = App::LocalFileRecords::SaveCommand(
        AppContent::Instance()->GetLocalEnvironmentFilePath(),
        Tarsil::Data::SerializationUtil::SerializeToJSONString(
            std::static_pointer_cast<Tarsil::Data::TAbstractDataVO>(record)));
    m_Save->OnComplete().Add(this, &SaveLocalEnvironmentCommand::HandleSaveComplete);
    m_Save->Execute();
}

void SaveLocalEnvironmentCommand::HandleSaveComplete() {
    WasSuccessful = m_Save->WasSuccessful;
    m_Save.reset();
    // The branch looks only at m_ShouldRestart, so the restart follows a failed write too, and
    // WasSuccessful does not hold it back.
    if (!m_ShouldRestart) {
        CompleteCommand();
        return;
    }
    AppContent::Instance()->HandleRestart();
    Dispose();
}

void SaveLocalEnvironmentCommand::DisposeSelf() {
    if (m_Save) m_Save->Dispose();
    m_Save.reset();
    // Only this command's reference is dropped; the record itself is not disposed, as the caller
    // that passed it in may still share it.
    m_VO.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
