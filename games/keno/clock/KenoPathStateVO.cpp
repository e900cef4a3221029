/*
 * Builds the state record from explicit values or from another record; the clock uses the copy for
 * snapshots and for edits it then swaps in whole.
 */
#include "games/keno/clock/KenoPathStateVO.h"

namespace Vexlo::Keno {

KenoPathStateVO::KenoPathStateVO(bool isAvailable, bool isCashTimeActive, bool isLiveDraw, bool isMaintenance,
                                 bool isCheating, Tarsil::System::DateTime nextDrawWarningTime,
                                 Tarsil::System::DateTime nextDrawTime,
                                 double millisecondsOffsetFromServerTime)
    : m_IsAvailable(isAvailable),
      m_IsCashTimeActive(isCashTimeActive),
      m_IsLiveDraw(isLiveDraw),
      m_IsMaintenance(isMaintenance),
      m_IsCheating(isCheating),
      m_NextDrawWarningTime(nextDrawWarningTime),
      m_NextDrawTime(nextDrawTime),
      m_MillisecondsOffsetFromServerTime(millisecondsOffsetFromServerTime) {}

// Written by hand, with the base part built fresh, not copied. A new field must be added here too:
// the members have no default values, so a forgotten bool or double would hold garbage in each
// copy.
KenoPathStateVO::KenoPathStateVO(const KenoPathStateVO& other)
    : Tarsil::Data::TAbstractDataVO(),
      m_IsAvailable(other.m_IsAvailable),
      m_IsCashTimeActive(other.m_IsCashTimeActive),
      m_IsLiveDraw(other.m_IsLiveDraw),
      m_IsMaintenance(other.m_IsMaintenance),
      m_IsCheating(other.m_IsCheating),
      m_NextDrawWarningTime(other.m_NextDrawWarningTime),
      m_NextDrawTime(other.m_NextDrawTime),
      m_MillisecondsOffsetFromServerTime(other.m_MillisecondsOffsetFromServerTime) {}

}  // namespace Vexlo::Keno
