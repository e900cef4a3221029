#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "games/ballpath/BallPathManager.h"
#include "path/load/ViewPathGameController.h"

namespace Engine {
class RenderTexture;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Image;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Lotto::Command {
class LoadLottoCardSpriteAtlasLookupCommand;
}
namespace Vexlo::Lotto::Data {
class PowerBallConfigVO;
class PrizeDataVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::Game::PowerBall {

class BallPathAnimator;
class BallTarget;
class BallTargetDS;
class ViewPowerBallContent;
class ViewPowerBallDSContent;
class ViewPowerBallDSInitData;
class ViewPowerBallInitData;

// Where the board's chance comes from: a whole number in [min, max) and a number in [0, 1]. The
// engine's random numbers unless a test puts its own in; an engine reset puts them back.
struct PowerBallRandom {
    static std::function<int32_t(int32_t, int32_t)> Range;
    static std::function<float()> Value;
};

// The ball-launch game screen. The outcome is the server's: set-up picks the cup whose prize is
// what was awarded (relabelling two mirrored cups when none shows it), the launch plays the stored
// path into that cup, and once the cup's label has risen OnSubmit is raised with the screen as
// sender. TContent, TInitData and TTarget are the live board's or the DS board's classes.
template <typename TContent, typename TInitData, typename TTarget>
class BasicViewPowerBallController : public Path::ViewPathGameController {
public:
    static constexpr char CONTENT_GROUP[] = "UGUI VIEW";
    static constexpr char AUDIO_LIBRARY[] = "LibraryAudioExternalCommon";
    static constexpr char GLOW_LIBRARY[] = "LibraryViewPowerBallGlowDefaultAssets";
    static constexpr char MUSIC[] = "PowerBallMusic.wav";
    static constexpr char MENU_MUSIC[] = "MenuMusic.wav";
    static constexpr char SPRING_SOUND[] = "ZMSPRING1.wav";
    static constexpr char LANDING_SOUND[] = "ZMBUMPERBONUS1.wav";
    static constexpr float m_ShootinSpeed = 0.0006f;
    static constexpr float LABEL_RISE = 40;
    static constexpr float LABEL_RISE_SECONDS = 2;
    static constexpr float DIM_ALPHA = 0.5f;

    Engine::Event<> OnSubmit;

    // The fixed prizes of the 11 cups, in cup order.
    static std::vector<std::shared_ptr<Data::PrizeDataVO>> CupTable();

    void SubmitGame() { DispatchOnSubmit(); }
    void DispatchOnSubmit();
    void HandlePostRegistrationSuccess() override;
    void HandlePostRegistrationFailure() override;

    const std::shared_ptr<TContent>& Content() const { return m_Content; }
    const std::shared_ptr<TInitData>& PowerBallInitData() const { return m_PowerBallInitData; }
    int32_t CurrentTargetIndex() const { return m_CurrentTargetIndex; }
    const std::shared_ptr<TTarget>& CurrentTarget() const { return m_CurrentTarget; }
    const std::shared_ptr<BallPathAnimator>& PathAnimator() const { return m_BallPathAnimator; }
    const std::shared_ptr<Engine::RenderTexture>& BallParticleRenderTexture() const {
        return m_BallParticleRenderTexture;
    }
    const std::vector<std::shared_ptr<Data::PrizeDataVO>>& CupValues() const { return m_CupValues; }
    const BallPathManager& PathManager() const { return m_BallPathManager; }
    bool ListenersAttached() const { return m_LaunchToken != 0; }
    // The launch time of the last launch, in seconds.
    float LaunchTime() const { return m_LaunchTime; }

    // The cup for the init data's prizes; relabels two mirrored cups when none shows the prize.
    int32_t GetTargetIndex();

protected:
    BasicViewPowerBallController(std::shared_ptr<TInitData> initData, std::string layout,
                                 std::string updateHandleName);

    void DisposeSelf() override;
    void InitAfterPrefabLoadComplete() override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void PlayOutComplete() override;

    virtual void ApplyTheme() = 0;
    virtual void HandleLaunchBtnOnClick();
    virtual Engine::Color BallParticleColor() const;
    virtual void AfterSetUp() {}

    void LaunchBall();
    // Path lookup, launch time, animator and the launch sequence.
    void RunLaunch();
    void PlayLaunchEffects();
    void HandleBallPathComplete();
    void AddListeners();
    void RemoveListeners();
    void ResetBall();
    void SetupBallParticles();
    void ApplyLabelMaterialColors();
    static void PlaySound(const char* clip);
    static void PlayMusic(const char* track);
    static std::string Copy(const std::string& key);
    static void SetAlpha(const std::shared_ptr<Engine::UI::Image>& image, float alpha);
    void StartCupChase(size_t index);
    std::vector<std::shared_ptr<Engine::UI::Image>> AllGlows() const;

    std::shared_ptr<TContent> m_Content;
    std::shared_ptr<Data::PowerBallConfigVO> m_ConfigVO;
    BallPathManager m_BallPathManager;
    std::shared_ptr<BallPathAnimator> m_BallPathAnimator;
    std::shared_ptr<Engine::Tweening::Sequence> m_LaunchSequence;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<TInitData> m_PowerBallInitData;
    int32_t m_CurrentTargetIndex = -1;
    std::shared_ptr<Engine::RenderTexture> m_BallParticleRenderTexture;
    std::vector<std::shared_ptr<Data::PrizeDataVO>> m_CupValues;
    std::shared_ptr<TTarget> m_CurrentTarget;

private:
    std::string m_UpdateHandleName;
    Engine::ListenerToken m_RulesToken = 0, m_FactsToken = 0, m_LaunchToken = 0, m_PathToken = 0;
    float m_LaunchTime = 0;
};

// The live board, themed from its sprite library.
class ViewPowerBallController
    : public BasicViewPowerBallController<ViewPowerBallContent, ViewPowerBallInitData, BallTarget> {
public:
    static constexpr char LAYOUT[] = "ViewPowerBall_TProc.prefab";

    explicit ViewPowerBallController(std::shared_ptr<ViewPowerBallInitData> initData);

    const std::shared_ptr<Command::LoadLottoCardSpriteAtlasLookupCommand>& SpriteLookupCommand() const {
        return m_SpriteLookupCommand;
    }

protected:
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void ApplyTheme() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Command::LoadLottoCardSpriteAtlasLookupCommand> m_SpriteLookupCommand;
};

// The DS board: themed from single images fetched into the game's cache group, and the launch
// always asks for registration first. Nothing in the app creates it.
class ViewPowerBallDSController
    : public BasicViewPowerBallController<ViewPowerBallDSContent, ViewPowerBallDSInitData, BallTargetDS> {
public:
    static constexpr char LAYOUT[] = "ViewPowerBallDS_TProc.prefab";
    static constexpr char START_EVENT[] = "GP_PMGAME_START";

    explicit ViewPowerBallDSController(std::shared_ptr<ViewPowerBallDSInitData> initData);

    // The theme keys in fetch order.
    static const std::vector<std::string>& ThemeKeys();

    // The launch, with its effects, once the registration it always asks for succeeded.
    void HandlePostRegistrationSuccess() override;

protected:
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void ApplyTheme() override;
    void HandleLaunchBtnOnClick() override;
    Engine::Color BallParticleColor() const override;
    void AfterSetUp() override;
};

}  // namespace Vexlo::Lotto::Game::PowerBall
