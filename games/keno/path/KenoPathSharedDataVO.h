#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {
class LoadKenoPathSRVO;
}

namespace Vexlo::Keno {

// State a keno path could share between its commands: completion, the node's type and contest
// banner from the last load, and the chosen mini path. Nothing creates it today.
class KenoPathSharedDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    bool IsPathComplete = false;
    bool IsMiniPathComplete = false;
    std::string Type;
    std::string ContestBannerImagePath;
    int32_t SelectedMiniPathId = 0;

    // Keeps the response and, when there is one, takes its node's type and contest banner.
    void SetLoadPathResponse(std::shared_ptr<Lotto::Data::LoadKenoPathSRVO> response);
    const std::shared_ptr<Lotto::Data::LoadKenoPathSRVO>& LoadPathResponse() const {
        return m_LoadKenoPathSRVO;
    }

private:
    std::shared_ptr<Lotto::Data::LoadKenoPathSRVO> m_LoadKenoPathSRVO;
};

// A flag that can change until it has once taken its lock value; after that it keeps it.
class OneWayBool {
public:
    OneWayBool(bool lockValue, bool value) : m_LockValue(lockValue), m_Value(value) {}

    bool Value() const { return m_Value; }
    void SetValue(bool value) {
        if (m_ValueLocked) return;
        m_Value = value;
        m_ValueLocked = value == m_LockValue;
    }
    bool IsLocked() const { return m_ValueLocked; }

private:
    bool m_LockValue;
    bool m_Value;
    bool m_ValueLocked = false;
};

}  // namespace Vexlo::Keno
