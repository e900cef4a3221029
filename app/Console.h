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
    // The file descriptor to wait on for input, or -1 once the input has ended.
    int WaitDescriptor() const { return m_Closed ? -1 : m_Fd; }

    // Every command of the run's console, one per line with what it does (help and --help print it).
    static std::string CommandList();
    static std::string Help();
    // A command of the app's own (the rest of the line is its argument), listed under help.
    using CommandHandler = std::function<void(const std::string& rest)>;
    void AddCommand(const std::string& name, const std::string& usage, CommandHandler handler);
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

private:
    struct Step {
        enum class Kind { PointerDown, PointerUp, PointerMove, TypeText, KeyDown, KeyUp, Pause, Resume };
        Kind kind;
        Engine::Vector2 point;
        std::weak_ptr<Engine::SceneObject> target;
        std::string text;
        Engine::KeyCode key = Engine::KeyCode::None;
    };

    // A tap, type or drag waiting for its target: the command, its target (or drag's points) and
    // the text to type, since when it waits and why it cannot act yet.
    struct Pending {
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
    std::string m_CommandsHelp;
    std::vector<TargetFinder> m_Finders;
    std::optional<Pending> m_Pending;
    double m_TapWait = DEFAULT_TAP_WAIT;
    std::function<bool()> m_Ready;
};

}  // namespace Vexlo::Run
