#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// A tile's (or feature's) progress towards its unlock. The tile progress store keeps one per Name
// and updates it in place, so the tiles that show it share it. IsUnlocked is Value == Max, kept
// by every operation that sets either. Two flags drive the lobby's feedback: IsDirty (the progress
// changed since the bar last showed it) and IsShowUnlockDirty (the unlock is not celebrated yet).
class UnlockProgressVO : public Tarsil::Data::TAbstractDataVO {
public:
    UnlockProgressVO() = default;
    UnlockProgressVO(std::string name, int32_t value, int32_t max);

    const std::string& Name() const { return m_Name; }
    int32_t Value() const { return m_Value; }
    int32_t Max() const { return m_Max; }
    bool IsUnlocked() const { return m_IsUnlocked; }
    int32_t PreviousValue() const { return m_PreviousValue; }
    bool IsDirty() const { return m_IsDirty; }
    bool IsShowUnlockDirty() const { return m_IsShowUnlockDirty; }

    // Sets the value for drawing a bar; the flags stay.
    void SetProgress(int32_t progress);
    // A play brought new progress: both flags go up.
    void UpdateProgress(int32_t newValue);
    void SetPreviousValue(int32_t previousValue) { m_PreviousValue = previousValue; }
    void MarkClean() { m_IsDirty = false; }
    void MarkShowUnlockClean() { m_IsShowUnlockDirty = false; }

    // "[UnlockProgressVO] Name=…,  Progress=…/…, PreviousProgress=…", for log lines.
    std::string ToString() const;

    static constexpr auto Fields() {
        return FieldTable(Field("name", &UnlockProgressVO::m_Name),
                          Field("progressTotal", &UnlockProgressVO::m_Value),
                          Field("unlockTotal", &UnlockProgressVO::m_Max));
    }
    void DeserializeProperties() override;

private:
    std::string m_Name;
    int32_t m_Value = 0;
    int32_t m_Max = 0;
    bool m_IsUnlocked = false;
    int32_t m_PreviousValue = 0;
    bool m_IsDirty = false;
    bool m_IsShowUnlockDirty = true;
};

}  // namespace Vexlo::Lotto::Data
