#pragma once

#include <memory>

#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::UI {

class VipModalContent;

// The VIP modal: the change of VIP tier the server reported with the lobby, with help (the VIP
// benefit page in the platform's web view) and, for a registration message, registration. With
// auto close on it closes by itself the configured number of seconds after it has played in.
class VipModalController : public AbstractModalController {
public:
    static constexpr char PREFAB_ID[] = "VipModal_TProc.prefab";
    static constexpr char CONTENT_GROUP[] = "UGUI MODAL";
    static constexpr char REGISTRATION_PATH[] = "api/1.0/lotto/";

    explicit VipModalController(bool autoClose);

    void InitAfterPrefabLoadComplete() override;

    // Opens the VIP benefit page with the player's id and the device's e-mail address.
    void Help();
    // Starts registration; its end, success or failure, shows the lobby again.
    void Register();
    void SetAspectRatio();

    const std::shared_ptr<VipModalContent>& Content() const { return m_Content; }

protected:
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<VipModalContent> m_Content;
    bool m_autoClose = false;
};

}  // namespace Vexlo::Lotto::UI
