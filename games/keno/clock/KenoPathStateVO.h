#pragma once

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Keno {

// The keno clock's view of the server's keno path: built whole from one check answer and replaced,
// never changed, by the clock. The times are the server's.
class KenoPathStateVO : public Tarsil::Data::TAbstractDataVO {
public:
    KenoPathStateVO(bool isAvailable, bool isCashTimeActive, bool isLiveDraw, bool isMaintenance,
                    bool isCheating, Tarsil::System::DateTime nextDrawWarningTime,
                    Tarsil::System::DateTime nextDrawTime, double millisecondsOffsetFromServerTime);
    KenoPathStateVO(const KenoPathStateVO& other);

    bool IsAvailable() const { return m_IsAvailable; }
    void SetIsAvailable(bool value) { m_IsAvailable = value; }
    bool IsCashTimeActive() const { return m_IsCashTimeActive; }
    void SetIsCashTimeActive(bool value) { m_IsCashTimeActive = value; }
    bool IsLiveDraw() const { return m_IsLiveDraw; }
    void SetIsLiveDraw(bool value) { m_IsLiveDraw = value; }
    bool IsMaintenance() const { return m_IsMaintenance; }
    void SetIsMaintenance(bool value) { m_IsMaintenance = value; }
    bool IsCheating() const { return m_IsCheating; }
    void SetIsCheating(bool value) { m_IsCheating = value; }
    // The contest's shutdown time: no cards are taken after it.
    Tarsil::System::DateTime NextDrawWarningTime() const { return m_NextDrawWarningTime; }
    void SetNextDrawWarningTime(Tarsil::System::DateTime value) { m_NextDrawWarningTime = value; }
    Tarsil::System::DateTime NextDrawTime() const { return m_NextDrawTime; }
    void SetNextDrawTime(Tarsil::System::DateTime value) { m_NextDrawTime = value; }
    // The device's clock minus the server's, in milliseconds, when the answer was read.
    double MillisecondsOffsetFromServerTime() const { return m_MillisecondsOffsetFromServerTime; }
    void SetMillisecondsOffsetFromServerTime(double value) { m_MillisecondsOffsetFromServerTime = value; }

private:
    bool m_IsAvailable;
    bool m_IsCashTimeActive;
    bool m_IsLiveDraw;
    bool m_IsMaintenance;
    bool m_IsCheating;
    Tarsil::System::DateTime m_NextDrawWarningTime;
    Tarsil::System::DateTime m_NextDrawTime;
    double m_MillisecondsOffsetFromServerTime;
};

// The state before the first answer: nothing available, both times at the minimum.
class NullKenoPathStateVO : public KenoPathStateVO {
public:
    NullKenoPathStateVO()
        : KenoPathStateVO(false, false, false, false, false, Tarsil::System::DateTime::MinValue,
                          Tarsil::System::DateTime::MinValue, 0) {}
};

}  // namespace Vexlo::Keno
