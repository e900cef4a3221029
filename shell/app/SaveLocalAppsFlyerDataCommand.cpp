/*
 * Serializes the attribution payload to JSON and hands the text to a child save command, whose
 * completion handler copies the result and completes this command.
 */
#include "shell/app/SaveLocalAppsFlyerDataCommand.h"

#include "framework/data/SerializationUtil.h"
#include "server/data/StoredAppsFlyerConversionDataVO.h"
#include "server/tracking/AppsFlyerManager.h"
#include "shell/app/LocalFileRecords.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

void SaveLocalAppsFlyerDataCommand::ExecuteActual() {
    const auto& attribution = AppContent::Instance()->AppsFlyerManager;
    const auto payload = attribution ? attribution->EncSSO() : std::nullopt;
    // On a fresh command WasSuccessful stays false here, so completing without a write reads the
    // same as a failed write.
    if (!payload || payload->empty()) {
        CompleteCommand();
        return;
    }
    auto record = Make<Data::StoredAppsFlyerConversionDataVO>();
    record->ENCSSO = *payload;
    const std::string text = Tarsil::Data::SerializationUtil::SerializeToJSONString(
        std::static_pointer_cast<Tarsil::Data::TAbstractDataVO>(record));
    record->Dispose();
    m_Save = App::LocalFileRecords::SaveCommand(AppContent::Instance()->GetLocalAppsFlyerFilePath(), text);
    // Subscribed before Execute, so a save that finishes within that call still reaches the
    // handler.
    m_Save->OnComplete().Add(this, &SaveLocalAppsFlyerDataCommand::HandleSaveComplete);
    m_Save->Execute();
}

void SaveLocalAppsFlyerDataCommand::HandleSaveComplete() {
    WasSuccessful = m_Save->WasSuccessful;
    m_Save.reset();
    CompleteCommand();
}

void SaveLocalAppsFlyerDataCommand::DisposeSelf() {
    // The completion handler clears m_Save, so it is set here only if disposal comes before the
    // save has reported back.
    if (m_Save) m_Save->Dispose();
    m_Save.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
