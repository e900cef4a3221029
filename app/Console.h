#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace Vexlo::Run {

class ScreenPrinter;

// The person at the terminal: commands read from a file descriptor (standard input) without
// blocking, between frames. A command that acts on the UI spans frames, one step per frame, as a
// finger or a key would (press in one frame, release in the next); the next command starts once
// the last one's steps are done and any wait has passed. The end of the input ends nothing.
class Console : public Engine::Object {
public:
    Console(int fd, std::shared_ptr<ScreenPrinter> printer);

    // Reads what has arrived and runs this frame's step; runTime is the run's clock in seconds.
    void BeforeFrame(double runTime);
    // Only reads what has arrived (while the run waits for the next frame).
    void ReadInput();
    bool QuitRequested() const { return m_Quit; }
    // Whether the input has ended and every command from it has run (its waits passed too).
    bool InputDone(double runTime) const {
        return m_Closed && m_Lines.empty() && m_Steps.empty() && !m_Pending && runTime >= m_WaitUntil;
    }
    // Told after each frame whether the app was busy in it (a call in flight, a screen opening,
    // closing or playing in or out, something loading).
    void AfterFrame(double runTime, bool busy);
    // Whether the app has stood still (nothing busy) for STILL_SECONDS of the run's clock.
    bool Still(double runTime) const { return runTime - m_LastBusy >= STILL_SECONDS; }
    // Whether the console waits for a person's next line: the input is open, every command has run,
    // the app is ready and has settled (or has not within SETTLE_BOUND). On the fast clock the run's
    // clock waits with it, so a line typed late plays as the same line piped.
    bool WaitsForPerson(double runTime) const;
    // The file descriptor to wait on for input, or -1 once the input has ended.
    int WaitDescriptor() const { return m_Closed ? -1 : m_Fd; }

    // Every command of the run's console, one per line with what it does (help and --help print it).
    static std::string CommandList();
    static std::string Help();
    // A command of the app's own (the rest of the line is its argument), listed under help.
    using CommandHandler = std::function<void(const std::string& rest)>;
    // Why the command cannot act yet ("" once it can): it waits for that, up to the tap wait, and
    // runs then anyway, so that its own answer says what is missing.
    using Readiness = std::function<std::string()>;
    // A command of the app's own waits for a still screen first, and then for its readiness.
    void AddCommand(const std::string& name, const std::string& usage, CommandHandler handler,
                    Readiness readiness = {});
    // Names a tap can use besides object paths and control texts (asked in the order added).
    using TargetFinder = std::function<std::shared_ptr<Engine::SceneObject>(const std::string& name)>;
    void AddTargetFinder(TargetFinder finder);

    // How long tap, type and drag wait on the run's clock for their target to show up and take a
    // finger before they give up and say why.
    static constexpr double DEFAULT_TAP_WAIT = 10;
    void SetTapWait(double seconds) { m_TapWait = seconds; }
    // Until it holds (the app has reached its lobby), commands wait, but for quit, help and a tap or
    // type whose target is on screen already (a prompt during the boot). None: always ready.
    void SetReady(std::function<bool()> ready) { m_Ready = std::move(ready); }
    // A wait at least this long is reported with the command ("tap: waited 2.4 s for ...").
    static constexpr double REPORTED_WAIT = 1;
    // A screen is still once nothing was busy for this long: a reply's screen comes a few frames
    // after the call ends, a delayed step within a second.
    static constexpr double STILL_SECONDS = 1;
    // Before the console waits for a person's next line the app runs on until nothing was busy for
    // SETTLE_SECONDS (a reel spinning or a count running shows as nothing busy, so this is longer
    // than a still screen), or for SETTLE_BOUND after the last command when it never settles.
    static constexpr double SETTLE_SECONDS = 5;
    static constexpr double SETTLE_BOUND = 30;

private:
    struct Step {
        enum class Kind { PointerDown, PointerUp, PointerMove, TypeText, KeyDown, KeyUp, Pause, Resume };
        Kind kind;
        Engine::Vector2 point;
        std::weak_ptr<Engine::SceneObject> target;
        std::string text;
        Engine::KeyCode key = Engine::KeyCode::None;
    };

    // A command waiting for what it acts on: a tap, type or drag for its target (or the drag's
    // points) and the text to type; print, quit and the app's own commands for a still screen and
    // their readiness (rest: the command's argument). Since when it waits and why it cannot act yet.
    struct Pending {
        enum class Kind { Target, Drag, Still };
        Kind kind = Kind::Target;
        std::string command;
        std::string target;
        std::string text;
        std::vector<Engine::Vector2> path;
        double since = 0;
        std::string why;
        std::optional<Engine::Vector2> lastPoint;
    };

    void Start(const std::string& line, double runTime);
    // Whether the line may run before the app is ready.
    bool RunsBeforeReady(const std::string& line) const;
    // Tries the waiting command once: true when it acted or gave up, false while it still waits.
    bool TryPending(double runTime);
    // What keeps the screen from standing still now ("" when it stands still).
    std::string StillWhy(double runTime) const;
    // Runs a command that waited for a still screen (print, quit, the app's own).
    void RunStill(const std::string& command, const std::string& rest);
    void WaitForStill(const std::string& command, const std::string& rest, double runTime);
    // Queues the tap's steps when the target takes a finger now and gives the control; else none,
    // and why not in `why`.
    // lastPoint: where the control stood the frame before, on a screen playing in.
    std::shared_ptr<Engine::SceneObject> QueueTap(const std::string& target, std::string& why,
                                                  std::optional<Engine::Vector2>& lastPoint);
    // The screen points of "drag X1,Y1 X2,Y2 ...", or none after saying what is wrong.
    std::optional<std::vector<Engine::Vector2>> ParseDrag(const std::string& points);
    // A finger down at the first screen point, along the others, up at the last.
    void QueueDrag(const std::vector<Engine::Vector2>& path);
    // Why nothing at the drag's first point takes a finger now, or "" when something does.
    static std::string DragBlocked(Engine::Vector2 point);
    std::shared_ptr<Engine::SceneObject> Resolve(const std::string& target, std::string* why = nullptr) const;
    void Run(const Step& step);

    int m_Fd;
    std::shared_ptr<ScreenPrinter> m_Printer;
    std::string m_Partial;
    std::deque<std::string> m_Lines;
    std::deque<Step> m_Steps;
    double m_WaitUntil = 0;
    bool m_Closed = false;
    bool m_Quit = false;
    std::map<std::string, CommandHandler> m_Commands;
    std::map<std::string, Readiness> m_Readiness;
    // A console that has seen nothing happen yet sees a still screen.
    double m_LastBusy = -STILL_SECONDS;
    // The run time of this frame.
    double m_Now = 0;
    // The run time up to which a command or wait was running: the console is idle since then.
    double m_IdleSince = 0;
    std::string m_CommandsHelp;
    std::vector<TargetFinder> m_Finders;
    std::optional<Pending> m_Pending;
    double m_TapWait = DEFAULT_TAP_WAIT;
    std::function<bool()> m_Ready;
};

}  // namespace Vexlo::Run
