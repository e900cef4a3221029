#include "shell/app/LoadLocalUserDataCommand.h"

#include "assets/caching/SaveToDiskCommand.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "framework/data/SerializationUtil.h"
#include "server/data/LocalUserVO.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/app/LocalFileRecords.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppTracking.h"

namespace Vexlo::Lotto::Command {

using App::LocalFileRecords;
using Tarsil::Data::SerializationUtil;

void LoadLocalUserDataCommand::ExecuteActual() {
    App::LocalFileCipher::RequireKey();
    if (RetryLaterWhenOffline()) return;
    AppTracking::TrackEvent("DEBUG_LOADLOCALUSER");
    m_Path = AppContent::Instance()->GetLocalUserDataFilePath();
    m_Load = LocalFileRecords::LoadCommand(m_Path);
    m_Load->OnComplete().Add(this, &LoadLocalUserDataCommand::HandleLoadComplete);
    m_Load->Execute();
}

void LoadLocalUserDataCommand::HandleLoadComplete() {
    const auto data = LocalFileRecords::DataOf(*m_Load, m_Path);
    const auto oversize = LocalFileRecords::OversizeOf(*m_Load, m_Path);
    m_Load.reset();
    // Something at the path that is not a readable file of its own (a folder, a link, a FIFO, a file
    // without read permission) would fail every save of the player: it is set aside whole, and the
    // start goes on as a first start. So is a file too large to be one, unread: a copy of it would
    // cost as much as reading it.
    if (const std::string why = Engine::FileSystem::WhyNotAReadableFile(m_Path); !why.empty()) {
        SetAside(why);
        return;
    }
    if (oversize) {
        SetAside(LocalFileRecords::OversizeReason(*oversize));
        return;
    }
    auto record = Make<Data::LocalUserVO>();
    bool unreadable = false;
    try {
        const std::string text = LocalFileRecords::TextOf(data, m_Path);
        if (!text.empty()) {
            auto tree = SerializationUtil::DeserializeFromJSONString(text);
            if (!tree) throw std::runtime_error("the file does not hold a JSON object");
            record = SerializationUtil::DeserializeFromDictionary<Data::LocalUserVO>(tree);
        }
    } catch (const std::exception& e) {
        unreadable = true;
        record = Make<Data::LocalUserVO>();
        m_Reason = e.what();
    }
    AppContent::Instance()->PendingLocalLoadUserData = record;
    if (!unreadable) {
        CompleteCommand();
        return;
    }
    // The copy is started before anything else is done with the failure, so that a fault in
    // reporting it cannot lose the file; completing only once it is written keeps the next save of
    // the player file behind it. An earlier copy that is not a file would stand in its way.
    const std::string aside = m_Path + UNREADABLE_SUFFIX;
    if (!Engine::FileSystem::WhyNotAReadableFile(aside).empty()) {
        try {
            Engine::FileSystem::RemoveEntry(aside);
        } catch (const std::exception&) {
            // The copy then fails, which is reported below.
        }
    }
    m_KeepAside = Make<Tarsil::AssetManagement::SaveToDiskCommand>(m_Path + UNREADABLE_SUFFIX, data);
    m_KeepAside->OnComplete().Add(this, &LoadLocalUserDataCommand::HandleKeptAside);
    m_KeepAside->Execute();
}

void LoadLocalUserDataCommand::HandleKeptAside() {
    const bool kept = m_KeepAside->WasSuccessful;
    m_KeepAside.reset();
    const std::string name = LocalFileRecords::FileName(m_Path);
    Engine::Log::Error(
        "[LoadLocalUserDataCommand] - " + name + " could not be read (" +
        LocalFileRecords::RedactedReason(m_Reason) + "); " +
        (kept ? "kept aside as " + name + UNREADABLE_SUFFIX : std::string("it could not be kept aside")));
    m_Reason.clear();
    AppTracking::TrackEvent("DEBUG_UNABLETOLOADUSERDATA");
    CompleteCommand();
}

void LoadLocalUserDataCommand::SetAside(const std::string& why) {
    AppContent::Instance()->PendingLocalLoadUserData = Make<Data::LocalUserVO>();
    const std::string outcome = LocalFileRecords::SetAside(m_Path, m_Path + UNREADABLE_SUFFIX);
    Engine::Log::Warning("[LoadLocalUserDataCommand] - " + m_Path + " is " + why + ", not a player file; " +
                         outcome);
    AppTracking::TrackEvent("DEBUG_UNABLETOLOADUSERDATA");
    CompleteCommand();
}

void LoadLocalUserDataCommand::DisposeSelf() {
    if (m_Load) m_Load->Dispose();
    if (m_KeepAside) m_KeepAside->Dispose();
    m_Load.reset();
    m_KeepAside.reset();
    OfflineRetryCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
