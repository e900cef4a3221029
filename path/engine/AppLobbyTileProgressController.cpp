/*
 * Holds one record per progress name in an ordered map and merges later reports into it. Both ways
 * of writing look the name up first: a known name changes one value of the stored record, and an
 * unknown name stores the caller's own shared object. Readers receive those same shared objects,
 * so a change made through a returned record also shows here.
 */
#include "path/engine/AppLobbyTileProgressController.h"

#include "engine/core/Log.h"
#include "lobby/records/UnlockProgressVO.h"
#include "path/engine/PathLog.h"

namespace Vexlo::Lotto::Path {

void AppLobbyTileProgressController::Log(const std::string& message) {
    PathLog::Write(PathLog::NODE_COLOR, "AppLobbyTileProgressController", message);
}

void AppLobbyTileProgressController::UpdateProgress(const std::shared_ptr<Data::UnlockProgressVO>& record) {
    // Null records are skipped, so the list overload below can hold null entries.
    if (!record) return;
    Log("UpdateProgress: " + record->ToString());
    if (auto* stored = m_UnlockProgress.Find(record->Name())) {
        (*stored)->UpdateProgress(record->Value());
        return;
    }
    m_UnlockProgress.Add(record->Name(), record);
}

void AppLobbyTileProgressController::UpdateProgress(
    const std::vector<std::shared_ptr<Data::UnlockProgressVO>>& unlockProgress) {
    for (const auto& record : unlockProgress)
        UpdateProgress(record);
}

void AppLobbyTileProgressController::SetPreviousProgress(
    const std::shared_ptr<Data::UnlockProgressVO>& record) {
    if (!record) return;
    Log("SetPreviousProgress: " + record->ToString());
    if (auto* stored = m_UnlockProgress.Find(record->Name())) {
        (*stored)->SetPreviousValue(record->Value());
        return;
    }
    // A new name starts with equal values: a record of 5 is stored with previous 5, and a later
    // update to 8 leaves 5 as the previous value.
    record->SetPreviousValue(record->Value());
    m_UnlockProgress.Add(record->Name(), record);
}

std::vector<std::shared_ptr<Data::UnlockProgressVO>> AppLobbyTileProgressController::GetProgress() const {
    std::vector<std::shared_ptr<Data::UnlockProgressVO>> out;
    out.reserve(m_UnlockProgress.Count());
    for (const auto& [name, record] : m_UnlockProgress)
        out.push_back(record);
    return out;
}

std::shared_ptr<Data::UnlockProgressVO> AppLobbyTileProgressController::GetProgress(
    const std::string& name) const {
    if (const auto* stored = m_UnlockProgress.Find(name)) return *stored;
    Engine::Log::Error("No Progresss found for name: '" + name + "'");
    return nullptr;
}

}  // namespace Vexlo::Lotto::Path
