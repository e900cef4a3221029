#include "app/Console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "app/Output.h"
#include "app/ScreenDump.h"
#include "app/ScreenPrinter.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIQuery.h"
#include "framework/ui/UGUIInteractiveObject.h"

namespace Vexlo::Run {
namespace {

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The first word and the rest of the line.
std::pair<std::string, std::string> SplitWord(const std::string& line) {
    const auto space = line.find_first_of(" \t");
    if (space == std::string::npos) return {line, {}};
    return {line.substr(0, space), Trim(line.substr(space + 1))};
}

// The target of a command and the rest: the first word, or a text in double quotes (a control's
// text or a path can have spaces).
std::pair<std::string, std::string> SplitTarget(const std::string& line) {
    if (line.size() > 1 && line[0] == '"') {
        const auto close = line.find('"', 1);
        if (close != std::string::npos) return {line.substr(1, close - 1), Trim(line.substr(close + 1))};
    }
    return SplitWord(line);
}

bool IsWithin(const Engine::SceneObject& inner, const Engine::SceneObject& outer) {
    for (auto t = inner.transform(); t; t = t->parent())
        if (t->sceneObject().get() == &outer) return true;
    return false;
}

// Whether a press on the control reaches anyone: a button with a listener, or a pointer handler of
// another kind (a tile, a field), which answers by itself. Buttons that nobody listens to yet do not.
// The walk goes up to root, or to the top without one.
bool IsAnswered(const Engine::SceneObject& object, const Engine::SceneObject* root) {
    for (auto t = object.transform(); t; t = t->parent()) {
        auto o = t->sceneObject();
        if (!o) break;
        for (const auto& c : o->components()) {
            if (auto button = std::dynamic_pointer_cast<Engine::UI::Button>(c)) {
                if (button->onClick.Count() > 0) return true;
            } else if (auto element = std::dynamic_pointer_cast<Tarsil::UGUI::UGUIInteractiveObject>(c)) {
                if (element->OnClick.Count() + element->OnDown.Count() + element->OnUp.Count() > 0)
                    return true;
            } else if (std::dynamic_pointer_cast<Engine::UI::IPointerClickHandler>(c) ||
                       std::dynamic_pointer_cast<Engine::UI::IPointerDownHandler>(c)) {
                return true;
            }
        }
        if (o.get() == root) break;
    }
    return false;
}

// The screen still playing in or out that holds the object, if any.
const ScreenPrinter::Shown* MovingScreenOf(const Engine::SceneObject& object,
                                           const std::map<std::string, ScreenPrinter::Shown>& screens) {
    for (const auto& [id, shown] : screens) {
        auto root = shown.root.lock();
        if (shown.inTransition && root && IsWithin(object, *root)) return &shown;
    }
    return nullptr;
}

// Whether a finger at the point would reach the control now; when not, why.
bool TakesTaps(const Engine::SceneObject& object, Engine::Vector2 point, std::string& why) {
    if (!ScreenDump::Visible(object, &why)) return false;
    // A screen still playing in (or already playing out) may not have wired its buttons yet: a
    // press that nobody answers would be lost.
    for (const auto& [id, shown] : ScreenPrinter::Current()) {
        auto root = shown.root.lock();
        if (!shown.inTransition || !root || !IsWithin(object, *root) || IsAnswered(object, root.get()))
            continue;
        why = "mid-animation: " + shown.title + " is still playing in or out";
        return false;
    }
    if (auto selectable = object.GetComponentInParent<Engine::UI::Selectable>();
        selectable && !selectable->IsInteractable()) {
        why = "not interactive";
        return false;
    }
    // The control itself, a part of it or what holds it must be the topmost thing there.
    auto hit = Engine::UI::EventSystem::ObjectAt(point);
    if (!hit) {
        why = "nothing there takes a tap";
        return false;
    }
    if (!IsWithin(*hit, object) && !IsWithin(object, *hit)) {
        why = "covered by " + Engine::UI::UIQuery::PathOf(*hit);
        return false;
    }
    // The press goes to what the finger hits: a control whose listeners are not wired yet (a count
    // still running, a screen still filling in) would lose it.
    if (!IsAnswered(*hit, nullptr)) {
        why = "nothing answers it yet";
        return false;
    }
    return true;
}

// A tap's whole rest names its target; it may stand in quotes as the other commands' targets do.
std::string TapTarget(const std::string& rest) {
    const auto [target, after] = SplitTarget(rest);
    return !rest.empty() && rest.front() == '"' && after.empty() ? target : rest;
}

std::string Lower(std::string text) {
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool FadedOut(const Engine::SceneObject& o) {
    for (auto& g : o.GetComponents<Engine::UI::CanvasGroup>())
        if (g->enabled() && g->alpha() <= 0) return true;
    return false;
}

// Visits the active objects that no canvas group hides, parents first.
template <typename F>
void Walk(const Engine::SceneObject& o, F&& visit) {
    if (!o.activeInHierarchy() || FadedOut(o)) return;
    visit(o);
    auto t = o.transform();
    for (size_t i = 0; i < t->childCount(); ++i)
        if (auto child = t->GetChild(i)->sceneObject()) Walk(*child, visit);
}

// The controls (the nearest selectable at or above a label, else the label) whose visible text is
// the target's when case is ignored, each once, in hierarchy order, with the text each shows.
std::vector<std::pair<std::shared_ptr<Engine::SceneObject>, std::string>> ControlsIgnoringCase(
    const std::string& target) {
    const std::string wanted = Lower(target);
    std::vector<std::pair<std::shared_ptr<Engine::SceneObject>, std::string>> found;
    for (auto& root : Engine::Runtime::RootObjects()) {
        Walk(*root, [&](const Engine::SceneObject& o) {
            auto label = o.GetComponent<Engine::UI::Label>();
            if (!label || !label->enabled() || Lower(label->text()) != wanted) return;
            auto selectable = o.GetComponentInParent<Engine::UI::Selectable>();
            auto control = selectable ? selectable->sceneObject() : label->sceneObject();
            for (const auto& [seen, text] : found)
                if (seen == control) return;
            found.emplace_back(control, label->text());
        });
    }
    return found;
}

// A control inside a vertical scroll area (the app menu's cells) is scrolled to the middle of the
// area, as a player's swipe would bring it there. A control's screen y moves linearly with the
// scroll position.
void BringIntoVerticalView(const Engine::SceneObject& control) {
    auto scroll = control.GetComponentInParent<Engine::UI::ScrollRect>();
    if (!scroll || !scroll->vertical() || !scroll->viewport()) return;
    Engine::Vector2 middle, atStart, atEnd;
    if (!Engine::UI::EventSystem::ScreenPointOf(*scroll->viewport()->sceneObject(), middle)) return;
    const float was = scroll->verticalNormalizedPosition();
    scroll->SetVerticalNormalizedPosition(0);
    const bool a = Engine::UI::EventSystem::ScreenPointOf(control, atStart);
    scroll->SetVerticalNormalizedPosition(1);
    const bool b = Engine::UI::EventSystem::ScreenPointOf(control, atEnd);
    if (!a || !b || atStart.y == atEnd.y) {
        scroll->SetVerticalNormalizedPosition(was);
        return;
    }
    scroll->SetVerticalNormalizedPosition(
        std::clamp((middle.y - atStart.y) / (atEnd.y - atStart.y), 0.0f, 1.0f));
    scroll->StopMovement();
}

// The input field whose placeholder reads the text, also while the field holds text (a remembered
// e-mail hides its placeholder), or else the one object of that name (a button with no text);
// none when no such object, or more than one, is on view.
std::shared_ptr<Engine::SceneObject> FieldOrNamed(const std::string& target) {
    std::shared_ptr<Engine::SceneObject> field, named;
    int names = 0;
    for (auto& root : Engine::Runtime::RootObjects()) {
        Walk(*root, [&](const Engine::SceneObject& o) {
            if (auto input = o.GetComponent<Engine::UI::InputField>(); input && !field) {
                auto label = std::dynamic_pointer_cast<Engine::UI::Label>(input->placeholder());
                if (label && label->text() == target) field = input->sceneObject();
            }
            if (o.name() == target && ++names == 1) named = o.transform()->sceneObject();
        });
    }
    if (field) return field;
    return names == 1 ? named : nullptr;
}

}  // namespace

// A path names an object from a root down; anything Find does not find is taken as a control's
// text, then as a name the app's own finders know, and last as a text in another case, when only
// one control shows it so.
std::shared_ptr<Engine::SceneObject> Console::Resolve(const std::string& target, std::string* why) const {
    if (auto o = Engine::UI::UIQuery::Find(target); o && o->activeInHierarchy()) return o;
    if (auto o = Engine::UI::UIQuery::FindByLabel(target)) return o;
    for (const auto& finder : m_Finders)
        if (auto o = finder(target)) return o;
    if (auto o = FieldOrNamed(target)) return o;
    const auto controls = ControlsIgnoringCase(target);
    if (controls.size() == 1) return controls.front().first;
    if (why) {
        if (controls.empty()) {
            *why = "nothing on screen is named or labelled \"" + target + "\"";
        } else {
            std::string texts;
            for (const auto& [control, text] : controls)
                texts += (texts.empty() ? "\"" : ", \"") + text + "\"";
            *why = fmt::format(
                "{} controls read \"{}\" when case is ignored ({}): give the exact text or a path",
                controls.size(), target, texts);
        }
    }
    return nullptr;
}

void Console::AddTargetFinder(TargetFinder finder) {
    m_Finders.push_back(std::move(finder));
}

Console::Console(int fd, std::shared_ptr<ScreenPrinter> printer) : m_Fd(fd), m_Printer(std::move(printer)) {}

std::string Console::CommandList() {
    return R"(  tap TARGET            tap a control by object path ("Canvas/Panel/OkButton"), by its text
                        (any case, when only one control reads so), or a lobby tile by its name;
                        waits up to --tap-wait seconds for it to show and take taps
  type TARGET TEXT      tap an input field (by path or by its text) and type TEXT into it
  drag X1,Y1 X2,Y2 ...  a finger along screen points (a scratch card prints its cells' points)
  back                  press the back key
  resume                the app goes to the background and comes back (loses focus and pauses,
                        then gains focus and resumes)
  wait SECONDS          run that long before the next command
  print [--raw]         print everything a player can see now (--raw: texts with their markup)
  account [SEGMENT]     open the e-mail account sign-in or registration, as the app menu's
                        account item does
  menu                  show the app menu, as the navigation bar's menu button does (its items
                        are then tapped by their text)
  debug-keno            the keno path on a debug clock whose draw is a minute ahead
  page LINK             the open page follows a link: app://regcomplete/?gmt=...&email=... as the
                        registration page sends it, app://close (closes the page), or another
                        address
  player                print the signed-in player's type
  slots [CASE]          open the keno time-waster's slot machine (CASE: the local server's slot
                        fixture case, e.g. five-reel; the run's own server only)
  help                  list these commands
  quit                  end the run (exit status 0)
Before the app reaches its lobby, commands wait for it, but for quit, help and a tap or type that
names something on screen already.
)";
}

std::string Console::Help() {
    return "commands:\n" + CommandList();
}

void Console::AddCommand(const std::string& name, const std::string& usage, CommandHandler handler,
                         Readiness readiness) {
    m_Commands[name] = std::move(handler);
    if (readiness) m_Readiness[name] = std::move(readiness);
    // The run's own commands are in the list already; another gets its usage line.
    if (CommandList().find("\n  " + name + " ") == std::string::npos &&
        CommandList().rfind("  " + name + " ", 0) != 0)
        m_CommandsHelp += "  " + usage + "\n";
}

void Console::ReadInput() {
    while (!m_Closed) {
        pollfd p{m_Fd, POLLIN, 0};
        const int ready = poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return;
        char buffer[4096];
        const ssize_t n = read(m_Fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_Closed = true;
            break;
        }
        m_Partial.append(buffer, static_cast<size_t>(n));
        for (size_t nl; (nl = m_Partial.find('\n')) != std::string::npos;) {
            m_Lines.push_back(m_Partial.substr(0, nl));
            m_Partial.erase(0, nl + 1);
        }
    }
    // A last line without its line break still counts once the input has ended.
    if (m_Closed && !m_Partial.empty()) {
        m_Lines.push_back(m_Partial);
        m_Partial.clear();
    }
}

void Console::BeforeFrame(double runTime) {
    m_Now = runTime;
    ReadInput();
    if (!m_Steps.empty()) {
        const Step step = m_Steps.front();
        m_Steps.pop_front();
        // The console's own press is something happening on screen, as a call or a screen opening is.
        m_LastBusy = runTime;
        Run(step);
        return;
    }
    if (m_Pending && !TryPending(runTime)) return;
    while (!m_Quit && m_Steps.empty() && !m_Pending && runTime >= m_WaitUntil && !m_Lines.empty()) {
        const std::string line = Trim(m_Lines.front());
        if (!line.empty() && m_Ready && !m_Ready() && !RunsBeforeReady(line)) break;
        m_Lines.pop_front();
        if (!line.empty()) Start(line, runTime);
    }
    // A UI command's first step belongs to this frame.
    if (!m_Steps.empty()) {
        const Step step = m_Steps.front();
        m_Steps.pop_front();
        // The console's own press is something happening on screen, as a call or a screen opening is.
        m_LastBusy = runTime;
        Run(step);
    }
    if (!m_Lines.empty() || !m_Steps.empty() || m_Pending || runTime < m_WaitUntil) m_IdleSince = runTime;
}

void Console::AfterFrame(double runTime, bool busy) {
    if (busy) m_LastBusy = runTime;
}

bool Console::WaitsForPerson(double runTime) const {
    if (m_Closed || m_Quit || !m_Lines.empty() || !m_Steps.empty() || m_Pending || runTime < m_WaitUntil)
        return false;
    if (m_Ready && !m_Ready()) return false;
    return runTime - m_LastBusy >= SETTLE_SECONDS || runTime - m_IdleSince >= SETTLE_BOUND;
}

std::string Console::StillWhy(double runTime) const {
    if (Still(runTime)) return {};
    if (Engine::WebRequest::ActiveCount() > 0) return "a call to the server is still coming";
    for (const auto& [id, shown] : ScreenPrinter::Current())
        if (shown.inTransition) return shown.title + " is still playing in or out";
    if (Engine::Tweening::Tweens::EndingCount() > 0) return "something on screen is still moving";
    return "the screen is still changing";
}

void Console::WaitForStill(const std::string& command, const std::string& rest, double runTime) {
    m_Pending = Pending{};
    m_Pending->kind = Pending::Kind::Still;
    m_Pending->command = command;
    m_Pending->text = rest;
    m_Pending->since = runTime;
    TryPending(runTime);
}

void Console::RunStill(const std::string& command, const std::string& rest) {
    if (command == "print") {
        m_Printer->PrintAll(rest == "--raw");
    } else if (command == "quit" || command == "exit") {
        Say("quit");
        m_Quit = true;
    } else if (const auto own = m_Commands.find(command); own != m_Commands.end()) {
        own->second(rest);
        // What the app's own command set going shows in the frames after it, as after a tap.
        m_LastBusy = m_Now;
    }
}

std::shared_ptr<Engine::SceneObject> Console::QueueTap(const std::string& target, std::string& why,
                                                       std::optional<Engine::Vector2>& lastPoint) {
    auto object = Resolve(target, &why);
    if (!object) return nullptr;
    BringIntoVerticalView(*object);
    Engine::Vector2 point;
    if (!Engine::UI::EventSystem::ScreenPointOf(*object, point)) {
        why = "\"" + target + "\" is not on a canvas";
        return nullptr;
    }
    if (point.x < 0 || point.y < 0 || point.x > static_cast<float>(Engine::Screen::width()) ||
        point.y > static_cast<float>(Engine::Screen::height())) {
        why = "\"" + target + "\" is off the screen";
        return nullptr;
    }
    std::string reason;
    if (!TakesTaps(*object, point, reason)) {
        why = "\"" + target + "\" does not take taps now (" + reason + ")";
        return nullptr;
    }
    // A control on a screen still playing in may be sliding: the release a frame after the press
    // would miss it. It is tapped once it stands still from one frame to the next.
    const auto screens = ScreenPrinter::Current();
    if (const auto* moving = MovingScreenOf(*object, screens)) {
        const bool still =
            lastPoint && std::abs(lastPoint->x - point.x) < 1 && std::abs(lastPoint->y - point.y) < 1;
        lastPoint = point;
        if (!still) {
            why = "\"" + target + "\" does not take taps now (mid-animation: " + moving->title +
                  " is still playing in or out)";
            return nullptr;
        }
    }
    m_Steps.push_back({Step::Kind::PointerDown, point, object, {}, {}});
    m_Steps.push_back({Step::Kind::PointerUp, point, object, {}, {}});
    return object;
}

bool Console::TryPending(double runTime) {
    auto& p = *m_Pending;
    const double waited = runTime - p.since;
    const bool last = waited >= m_TapWait;
    const auto waitedLine = [&] {
        if (waited >= REPORTED_WAIT)
            Say(fmt::format("{}: waited {:.1f} s for {}", p.command, waited,
                            p.kind == Pending::Kind::Still ? std::string("a still screen")
                            : p.kind == Pending::Kind::Drag
                                ? fmt::format("{:g},{:g}", p.path.front().x, p.path.front().y)
                                : "\"" + p.target + "\""));
    };
    if (p.kind == Pending::Kind::Still) {
        p.why = StillWhy(runTime);
        bool ready = p.why.empty();
        if (ready)
            if (const auto readiness = m_Readiness.find(p.command); readiness != m_Readiness.end())
                ready = readiness->second().empty();
        if (!ready && !last) return false;
        // Past the bound the command runs anyway: a command's own answer says what it misses, and a
        // screen that never stood still is said here.
        if (ready)
            waitedLine();
        else if (!p.why.empty())
            Say(fmt::format("{}: {} after {:g} s; going on", p.command, p.why, m_TapWait));
        const Pending done = std::move(p);
        m_Pending.reset();
        RunStill(done.command, done.text);
        return true;
    }
    if (p.kind == Pending::Kind::Drag) {
        p.why = StillWhy(runTime);
        if (p.why.empty()) p.why = DragBlocked(p.path.front());
        if (!p.why.empty() && !last) return false;
        if (p.why.empty())
            waitedLine();
        else
            Say(fmt::format("drag: {} after {:g} s; dragging there anyway", p.why, m_TapWait));
        QueueDrag(p.path);
        m_Pending.reset();
        return true;
    }
    std::string why;
    if (auto object = QueueTap(p.target, why, p.lastPoint)) {
        waitedLine();
        Say(p.command + " " + Engine::UI::UIQuery::PathOf(*object));
        if (p.command == "type") m_Steps.push_back({Step::Kind::TypeText, {}, object, p.text, {}});
        m_Pending.reset();
        return true;
    }
    p.why = why;
    if (!last) return false;
    Say(m_TapWait > 0 ? fmt::format("{}: {} (waited {:g} s)", p.command, p.why, m_TapWait)
                      : p.command + ": " + p.why);
    m_Pending.reset();
    return true;
}

std::string Console::DragBlocked(Engine::Vector2 point) {
    auto hit = Engine::UI::EventSystem::ObjectAt(point);
    if (!hit) return fmt::format("nothing at {:g},{:g} takes a finger", point.x, point.y);
    if (const auto* moving = MovingScreenOf(*hit, ScreenPrinter::Current()))
        return fmt::format("{} at {:g},{:g} is still playing in or out", moving->title, point.x, point.y);
    return {};
}

std::optional<std::vector<Engine::Vector2>> Console::ParseDrag(const std::string& points) {
    std::vector<Engine::Vector2> path;
    std::string rest = Trim(points);
    while (!rest.empty()) {
        const auto [word, after] = SplitWord(rest);
        const auto comma = word.find(',');
        float x = 0, y = 0;
        const char* end = word.data() + word.size();
        bool ok = comma != std::string::npos;
        if (ok) {
            const auto [px, ex] = std::from_chars(word.data(), word.data() + comma, x);
            const auto [py, ey] = std::from_chars(word.data() + comma + 1, end, y);
            ok = ex == std::errc() && ey == std::errc() && px == word.data() + comma && py == end &&
                 std::isfinite(x) && std::isfinite(y);
        }
        if (!ok) {
            Say("drag: \"" + word + "\" is no screen point; usage: drag X1,Y1 X2,Y2 ...");
            return std::nullopt;
        }
        path.push_back({x, y});
        rest = after;
    }
    if (path.size() < 2) {
        Say("drag: usage: drag X1,Y1 X2,Y2 ... (two points or more)");
        return std::nullopt;
    }
    return path;
}

void Console::QueueDrag(const std::vector<Engine::Vector2>& path) {
    Say(fmt::format("drag along {} points", path.size()));
    m_Steps.push_back({Step::Kind::PointerDown, path.front(), {}, {}, {}});
    for (size_t i = 1; i < path.size(); ++i)
        m_Steps.push_back({Step::Kind::PointerMove, path[i], {}, {}, {}});
    m_Steps.push_back({Step::Kind::PointerUp, path.back(), {}, {}, {}});
}

bool Console::RunsBeforeReady(const std::string& line) const {
    const auto [command, rest] = SplitWord(line);
    if (command == "quit" || command == "exit" || command == "help") return true;
    if (command == "tap") return !rest.empty() && Resolve(TapTarget(rest));
    if (command == "type") {
        const auto [target, text] = SplitTarget(rest);
        return !target.empty() && Resolve(target);
    }
    return false;
}

void Console::Start(const std::string& line, double runTime) {
    const auto [command, rest] = SplitWord(line);
    if (command == "tap") {
        if (rest.empty()) {
            Say("tap: which control? (an object path or the text on it)");
            return;
        }
        m_Pending = Pending{};
        m_Pending->command = "tap";
        m_Pending->target = TapTarget(rest);
        m_Pending->since = runTime;
        TryPending(runTime);
    } else if (command == "type") {
        const auto [target, text] = SplitTarget(rest);
        if (text.empty()) {
            Say("type: usage: type TARGET TEXT");
            return;
        }
        m_Pending = Pending{};
        m_Pending->command = "type";
        m_Pending->target = target;
        m_Pending->text = text;
        m_Pending->since = runTime;
        TryPending(runTime);
    } else if (command == "drag") {
        auto path = ParseDrag(rest);
        if (!path) return;
        m_Pending = Pending{};
        m_Pending->kind = Pending::Kind::Drag;
        m_Pending->command = "drag";
        m_Pending->path = std::move(*path);
        m_Pending->since = runTime;
        TryPending(runTime);
    } else if (command == "back") {
        Say("back");
        m_Steps.push_back({Step::Kind::KeyDown, {}, {}, {}, Engine::KeyCode::Escape});
        m_Steps.push_back({Step::Kind::KeyUp, {}, {}, {}, Engine::KeyCode::Escape});
    } else if (command == "resume") {
        Say("resume");
        // Two frames: the app goes to the background, then comes back.
        m_Steps.push_back({Step::Kind::Pause, {}, {}, {}, {}});
        m_Steps.push_back({Step::Kind::Resume, {}, {}, {}, {}});
    } else if (command == "wait") {
        double seconds = 0;
        const char* end = rest.data() + rest.size();
        const auto [ptr, ec] = std::from_chars(rest.data(), end, seconds);
        if (rest.empty() || ec != std::errc() || ptr != end || !std::isfinite(seconds) || seconds < 0) {
            Say("wait: usage: wait SECONDS");
            return;
        }
        Say("wait " + rest + " s");
        m_WaitUntil = runTime + seconds;
    } else if (command == "print") {
        if (!rest.empty() && rest != "--raw") {
            Say("print: usage: print [--raw]");
            return;
        }
        WaitForStill(command, rest, runTime);
    } else if (command == "help") {
        Say(Help() + m_CommandsHelp);
    } else if (command == "quit" || command == "exit") {
        // Before the app is ready a quit is the person's way out of a boot: it waits for nothing.
        if (m_Ready && !m_Ready())
            RunStill(command, rest);
        else
            WaitForStill(command, rest, runTime);
    } else if (m_Commands.count(command)) {
        WaitForStill(command, rest, runTime);
    } else {
        Say("unknown command \"" + command + "\"; " + Help() + m_CommandsHelp);
    }
}

void Console::Run(const Step& step) {
    switch (step.kind) {
        case Step::Kind::PointerDown:
            Engine::UI::EventSystem::FeedPointerDown(step.point);
            break;
        case Step::Kind::PointerUp:
            Engine::UI::EventSystem::FeedPointerUp(step.point);
            break;
        case Step::Kind::PointerMove:
            Engine::UI::EventSystem::FeedPointerMove(step.point);
            break;
        case Step::Kind::TypeText: {
            auto field = step.target.lock();
            auto input = field ? field->GetComponent<Engine::UI::InputField>() : nullptr;
            if (!input) {
                Say("type: the control is no input field");
            } else if (!input->isFocused()) {
                Say("type: the input field did not take the focus");
            } else {
                input->Type(step.text);
            }
            break;
        }
        case Step::Kind::KeyDown:
            Engine::Input::SimulateKeyDown(step.key);
            break;
        case Step::Kind::KeyUp:
            Engine::Input::SimulateKeyUp(step.key);
            break;
        case Step::Kind::Pause:
            Engine::Runtime::SetApplicationFocus(false);
            Engine::Runtime::SetApplicationPaused(true);
            break;
        case Step::Kind::Resume:
            Engine::Runtime::SetApplicationFocus(true);
            Engine::Runtime::SetApplicationPaused(false);
            break;
    }
}

}  // namespace Vexlo::Run
