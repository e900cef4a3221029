#pragma once

#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One element of the keno path's progress bar: a card or a mini path.
class ProgressBarElementVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char TYPE_CARD[] = "Card";
    static constexpr char TYPE_PRIZE[] = "Prize";
    static constexpr char TYPE_VIP[] = "VIPCard";
    static constexpr char TYPE_MINI_PATH[] = "MiniPath";

    bool IsCompleted = false;
    std::string Type;
    // The keno HUD does not show it.
    std::string Label;
    // Not read: the keno clock works it out from the neighbours' completion.
    bool IsUnlocked = false;

    void Reset();
    // "[ProgressBarElementVO] Type=…, IsUnlocked=…, IsCompleted=…", for log lines.
    std::string ToString() const;

    static constexpr auto Fields() {
        return FieldTable(Field("completed", &ProgressBarElementVO::IsCompleted),
                          Field("type", &ProgressBarElementVO::Type),
                          Field("label", &ProgressBarElementVO::Label));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
