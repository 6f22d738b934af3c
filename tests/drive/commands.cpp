/*
 * Reads commands line by line, runs them on a driver and answers each with one line of JSON. A
 * line is split into a name, looked up in a table, and arguments that the handler takes off one by
 * one. Handlers add their results to the answer or throw, and the loop turns an error into an
 * answer with ok set to false.
 */
#include "drive/commands.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/canvas/label.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"

namespace ludo {
namespace {

using Answer = nlohmann::ordered_json;

/// The words that follow a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    template <class T>
    T Next() {
        T value{};
        if (!(words >> value)) throw RobotError("an argument is missing or malformed");
        return value;
    }

    /// All after the next space, as it stands.
    std::string Rest() {
        std::string rest;
        // Drops exactly one character, the space after the previous word. A text may therefore
        // start with a space itself: "tap" followed by two spaces and "OK" looks for " OK".
        words.ignore();
        if (!std::getline(words, rest) || rest.empty()) throw RobotError("an argument is missing");
        return rest;
    }

private:
    std::istringstream words;
};

void Touch(Driver& driver, Arguments& arguments, Answer&) {
    using enum PointerEvent::Action;
    static const std::map<std::string, PointerEvent::Action> actions{{"down", Down}, {"move", Move}, {"up", Up}};
    const auto action = actions.find(arguments.Next<std::string>());
    const int finger = arguments.Next<int>();
    if (action == actions.end() || finger < 0) throw RobotError("usage: touch down|move|up ID X Y");
    // The braces matter: they fix the order of the two reads from left to right, which parentheses
    // would not.
    const Vec2 fromTopLeft{arguments.Next<float>(), arguments.Next<float>()};
    // Callers count y from the top and the driver from the bottom: at a height of 600, y = 100
    // becomes 500.
    driver.Touch(action->second, finger, {fromTopLeft.x, Screen::Height() - fromTopLeft.y});
}

void WaitForText(Driver& driver, Arguments& arguments, Answer&) {
    const auto seconds = arguments.Next<double>();
    driver.WaitFor(arguments.Rest(), seconds);
}

void Resize(Driver& driver, Arguments& arguments, Answer&) {
    const Vec2i size{arguments.Next<int>(), arguments.Next<int>()};
    // Clamping changes a size that is out of range, so a difference means a bad side: 0 would
    // become 1, and 9000 would become 8192.
    if (size != glm::clamp(size, 1, 8192)) throw RobotError("each side must be from 1 to 8192");
    driver.Resize(size.x, size.y);
}

void Texts(Driver&, Arguments&, Answer& answer) {
    answer["texts"] = Answer::array();
    for (const auto& [label, text, rect] : Ui::VisibleLabels()) {
        answer["texts"].push_back({{"text", text},
                                   {"name", label->Owner().Name()},
                                   {"x", RoundToInt(rect.x)},
                                   {"y", RoundToInt(Screen::Height() - rect.Top())},
                                   {"w", RoundToInt(rect.width)},
                                   {"h", RoundToInt(rect.height)}});
    }
}

void Stats(Driver& driver, Arguments&, Answer& answer) {
    Engine& engine = driver.GetEngine();
    // Draws first, so that the counts belong to the scene as it is now.
    engine.Draw();
    answer["drawCalls"] = engine.GetGraphics().Stats().drawCalls;
    answer["triangles"] = engine.GetGraphics().Stats().triangles;
    answer["logicMs"] = engine.LastCost().logicMs;
    answer["frameMs"] = engine.LastCost().frameMs;
    answer["objects"] = Scene::ObjectCount();
    answer["rssMb"] = ResidentMegabytes();
}

// The handlers share one signature, so those that need no arguments or add nothing to the answer
// leave these unnamed. Quit does nothing here, as its name ends the loop in RunCommands.
const std::map<std::string, void (*)(Driver&, Arguments&, Answer&)> Commands{
    {"tap", [](Driver& driver, Arguments& arguments, Answer&) { driver.Tap(arguments.Rest()); }},
    {"touch", Touch},
    {"type", [](Driver& driver, Arguments& arguments, Answer&) { driver.Type(arguments.Rest()); }},
    {"wait", [](Driver& driver, Arguments& arguments, Answer&) { driver.Wait(arguments.Next<double>()); }},
    {"until", WaitForText},
    {"texts", Texts},
    {"shot", [](Driver& driver, Arguments& arguments, Answer&) { driver.Shot(arguments.Rest()); }},
    {"resize", Resize},
    {"stats", Stats},
    {"quit", [](Driver&, Arguments&, Answer&) {}},
};

}  // namespace

void RunCommands(Driver& driver, std::istream& in, std::ostream& out) {
    // The name outlives a round, so that the condition can see quit after it has been answered. An
    // empty line fails in Next and is answered as an error.
    for (std::string line, name; name != "quit" && std::getline(in, line);) {
        Answer answer{{"ok", true}};
        try {
            Arguments arguments{line};
            name = arguments.Next<std::string>();
            if (!Commands.contains(name)) throw RobotError("unknown command " + name);
            Commands.at(name)(driver, arguments, answer);
        } catch (const std::runtime_error& error) {
            answer = {{"ok", false}, {"error", error.what()}};
        }
        // Kept on one line, with invalid UTF-8 replaced, since dump would otherwise throw on it.
        // The flush lets a program at the other end of a pipe read the answer before it sends the
        // next command.
        out << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
}

double ResidentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    // The first two fields are the total and the resident size, both in pages. If the file cannot
    // be read, the result is 0. With pages of 4096 bytes, 25600 of them make 100.
    std::ifstream{"/proc/self/statm"} >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

}  // namespace ludo
