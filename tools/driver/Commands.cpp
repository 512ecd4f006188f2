/*
 * Turns one line of text into calls on the Driver and gives back one line of JSON. Answer wraps
 * the line in Words; Execute takes the command's name from it, then the arguments, and calls the
 * matching Driver method. Bad input is thrown as a CommandError, which Answer turns into "ok":
 * false with the message. Whether the command worked or not, the answer then gets the state of the
 * scene and the log lines gathered since the answer before.
 */
#include "tools/driver/Commands.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/storage/Date.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace sandlark::driver {
namespace {

/// The words of a command, taken one by one.
class Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    // Fails when no word is left or the next one does not begin as a T. Reading stops at the first
    // character that does not fit, so "1.5" taken as an int gives 1 and leaves ".5", which Last
    // then rejects.
    template <class T>
    T Take(const char* what) {
        T word{};
        if (!(_stream >> word)) throw CommandError(fmt::format("expected {}", what));
        return word;
    }
    // The braces matter: they evaluate from left to right, so X is read before Y.
    Vec2 TakePoint() { return {Take<float>("X"), Take<float>("Y")}; }
    int TakeFinger() { return AtEnd() ? 0 : Take<int>("a finger's number"); }

    bool TakeEither(const std::string& yes, const std::string& no) {
        const std::string what = yes + " or " + no;
        const auto word = Take<std::string>(what.c_str());
        if (word != yes && word != no) throw CommandError("expected " + what);
        return word == yes;
    }

    // AtEnd has already skipped the blanks in front, so the text starts at its first visible
    // character. Blanks inside it stay, which lets patterns and file names hold spaces.
    std::string TakeRest(const char* what) {
        std::string rest;
        if (AtEnd() || !std::getline(_stream, rest)) throw CommandError(fmt::format("expected {}", what));
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

    /// Hands on the last argument, if nothing follows it.
    template <class T>
    T Last(T argument) {
        if (!AtEnd()) throw CommandError("there are too many arguments");
        return argument;
    }

private:
    // Skips blanks as it looks, so spaces after the last argument do not count as another one.
    bool AtEnd() { return _stream.eof() || (_stream >> std::ws).eof(); }

    std::istringstream _stream;
};

// Lowers the first letter alone: later capitals stay, and the name must not be empty.
std::string Lower(std::string_view name) {
    std::string text(name);
    text.front() = static_cast<char>(std::tolower(text.front()));
    return text;
}

Value Pair(Vec2 vector) {
    return Value::List{vector.x, vector.y};
}

// Builds what "find" tells of one object. "screen", "body", "alpha", "interactable" and "text" are
// left out when they do not apply, so a reader must test for them.
Value Describe(const SceneObject& object) {
    Value::List components;
    for (const auto& component : object.Components()) components.emplace_back(std::string(component->Class().name));
    Value::Members members{{"path", object.Path()},
                           {"active", object.IsActive()},
                           {"components", components},
                           {"position", Pair(object.Position())},
                           {"rotation", DeltaAngle(0, object.Rotation())},
                           {"scale", Pair(object.LocalPose().scale)}};
    if (const auto point = Driver::ScreenPoint(object)) members.push_back({"screen", Pair(*point)});
    if (const auto body = object.GetComponent<RigidBody>()) {
        members.push_back(
            {"body", Value::Members{{"type", Lower(NameOf(body->Type()))}, {"velocity", Pair(body->Velocity())}}});
    }
    if (Ui::Contains(object)) {
        members.push_back({"alpha", Ui::Alpha(object)});
        members.push_back({"interactable", Ui::IsInteractable(object)});
        if (const auto text = object.GetComponent<Text>()) members.push_back({"text", text->Content()});
    }
    return members;
}

// Each branch reads and checks its whole line before it calls the driver, so a malformed command
// changes nothing in the game. The list stays empty for every command but "find".
Value::List Execute(Driver& driver, Words words) {
    const auto command = words.Take<std::string>("a command");
    Value::List objects;
    if (command == "wait") {
        const float seconds = words.Last(words.Take<float>("seconds"));
        // The upper bound also keeps the frame count small enough for the loop in Driver::Wait:
        // 1e6 seconds at 60 frames a second are 60 million frames.
        if (seconds < 0 || seconds > 1e6f) throw CommandError("the seconds are out of range");
        driver.Wait(seconds);
    } else if (command == "down" || command == "move") {
        const Vec2 point = words.TakePoint();
        const int finger = words.Last(words.TakeFinger());
        command == "down" ? driver.Down(point, finger) : driver.Move(point, finger);
    } else if (command == "up") {
        driver.Up(words.Last(words.TakeFinger()));
    } else if (command == "wheel") {
        driver.Wheel(words.Last(words.Take<float>("notches")));
    } else if (command == "key") {
        // A name may have spaces in it, as "Left Shift" has.
        const std::string rest = words.TakeRest("a key's name");
        // The last space parts the name from the state. For "Left Shift down" it is at 10, so the
        // state is "down" and the name is the 10 characters before it. A lone "down" has no space,
        // gets an empty state and is refused.
        const size_t split = rest.find_last_of(' ');
        const std::string state = split == std::string::npos ? "" : rest.substr(split + 1);
        if (state != "down" && state != "up") throw CommandError("expected down or up");
        const size_t start = rest.find_first_not_of(' ');
        driver.Key(rest.substr(start, rest.find_last_not_of(' ', split) + 1 - start), state == "down");
    } else if (command == "focus") {
        driver.Focus(words.Last(words.TakeEither("on", "off")));
    } else if (command == "tap") {
        driver.Tap(words.TakeRest("a pattern"));
    } else if (command == "find") {
        for (const auto& object : driver.Find(words.TakeRest("a pattern"))) objects.push_back(Describe(*object));
    } else if (command == "clock") {
        driver.SetClock(ParseTime(words.TakeRest("a time")));
    } else if (command == "network") {
        driver.SetNetwork(words.Last(words.TakeEither("on", "off")));
    } else if (command == "size") {
        const float width = std::round(words.Take<float>("a width"));
        const float height = std::round(words.Last(words.Take<float>("a height")));
        // The sizes are rounded before this test, so 15.6 passes as 16 and 15.4 fails as 15.
        // Written as a negation, it would refuse a NaN too.
        if (!(width >= 16 && height >= 16 && width <= 8192 && height <= 8192)) {
            throw CommandError("the size is out of range");
        }
        driver.Resize({width, height});
    } else if (command == "shot") {
        driver.Shot(words.TakeRest("a file"));
    } else {
        throw CommandError("unknown command " + command);
    }
    return objects;
}

}  // namespace

std::string Answer(Driver& driver, const std::string& line) {
    Value::Members answer{{"ok", true}};
    Value::List objects;
    try {
        // When this throws, `objects` keeps its empty list and the answer is still completed
        // below.
        objects = Execute(driver, Words(line));
    } catch (const AssetError&) {
        // Must stand before the wider handler: an AssetError goes on to the caller and ends the
        // run instead of becoming an answer.
        throw;
    } catch (const std::runtime_error& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }

    int objectCount = -1;  // Without the scene's root.
    SceneManager::Root().ForEach([&](SceneObject&) { ++objectCount; });
    Value::List log;
    // Taking the log empties it, so a line shows up in one answer only. The first answer also
    // carries what was logged while the game started.
    for (const auto& [level, text] : driver.TakeLog()) {
        log.emplace_back(Value::Members{{"level", Lower(NameOf(level))}, {"text", text}});
    }
    answer.insert(answer.end(), {{"scene", SceneManager::CurrentName()},
                                 {"timeScale", Time::Scale()},
                                 {"objectCount", objectCount},
                                 {"bodyCount", Physics::BodyCount()},
                                 {"log", log},
                                 {"objects", objects}});
    return Value(answer).ToJson();
}

int64_t ParseTime(const std::string& text) {
    const Date date = Date::Parse(text);
    // Writing the date out again and comparing refuses whatever the parser accepts in another
    // form, so one moment has just one spelling here.
    if (date.ToText() != text) throw CommandError("expected a time like 2026-01-31T12:00:00Z, not \"" + text + '"');
    return date.UnixTime();
}

}  // namespace sandlark::driver
