#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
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
        return m_Closed && m_Lines.empty() && m_Steps.empty() && runTime >= m_WaitUntil;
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

private:
    struct Step {
        enum class Kind { PointerDown, PointerUp, PointerMove, TypeText, KeyDown, KeyUp, Pause, Resume };
        Kind kind;
        Engine::Vector2 point;
        std::weak_ptr<Engine::SceneObject> target;
        std::string text;
        Engine::KeyCode key = Engine::KeyCode::None;
    };

    void Start(const std::string& line, double runTime);
    bool QueueTap(const std::string& target, const std::string& command);
    // "drag X1,Y1 X2,Y2 ...": a finger down at the first screen point, along the others, up at the last.
    void QueueDrag(const std::string& points);
    std::shared_ptr<Engine::SceneObject> Resolve(const std::string& target) const;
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
};

}  // namespace Vexlo::Run
