#pragma once

#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::Ads::Handle {

// What a rewarded video granted, as its network reported it. A handle replaces the record, never
// edits it.
class RewardedVideoDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    RewardedVideoDataVO(float amount, std::string type) : m_Amount(amount), m_Type(std::move(type)) {}

    float Amount() const { return m_Amount; }
    void SetAmount(float value) { m_Amount = value; }
    const std::string& Type() const { return m_Type; }
    void SetType(std::string value) { m_Type = std::move(value); }

private:
    float m_Amount = 0;
    std::string m_Type;
};

}  // namespace Tarsil::Ads::Handle
