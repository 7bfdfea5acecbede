/*
 * Turns lines of text into calls on a Session, one command to a line. runScript hands each line's
 * first word and the rest to obey, which reads its arguments through take and throws at what it
 * does not accept; runScript then adds the line's number and text to the error. Commands act as
 * they are read, so those before a bad line have already taken effect.
 */
#include "tools/playtest/script.h"

#include <sstream>

#include "tools/playtest/walker.h"

namespace playtest {
namespace {

template <class T>
T take(std::istream& words) {
    T value{};
    if (!(words >> value)) throw std::runtime_error("a value is missing or malformed");
    return value;
}

void obey(Session& session, const std::string& verb, std::istream& words) {
    if (verb == "down" || verb == "move") {
        const int finger = take<int>(words);
        // Braces evaluate left to right, so x is read before y.
        const Vec2 point{take<double>(words), take<double>(words)};
        (session.*(verb == "down" ? &Session::down : &Session::move))(finger, point);
    } else if (verb == "up") {
        session.up(take<int>(words));
    } else if (verb == "cancel") {
        session.cancel(take<int>(words));
    } else if (verb == "back") {
        session.back();
    } else if (verb == "wait") {
        const double seconds = take<double>(words);
        if (seconds < 0 || seconds > 86400) throw std::runtime_error("no such time");
        session.wait(seconds);
    } else if (verb == "shot") {
        std::string file;
        // Takes the whole rest of the line, so a file name may contain spaces.
        std::getline(words >> std::ws, file);
        session.shot(file);
    } else if (verb == "dump") {
        session.dump();
    } else if (verb == "finish") {
        Walker walker(session);
        walker.startAfresh();
        walker.playToLevelScreen();
    } else {
        throw std::runtime_error("no such command");
    }
    // Checked after the command has run.
    if (std::string extra; words >> extra) throw std::runtime_error("too many words");
}

}  // namespace

void runScript(Session& session, std::istream& lines) {
    int number = 0;
    for (std::string line; ++number, std::getline(lines, line);) {
        std::istringstream words(line);
        try {
            // Blank lines and # lines are skipped but still counted.
            if (std::string verb; words >> verb && !verb.starts_with('#')) obey(session, verb, words);
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + " (" + line + "): " + error.what());
        }
    }
}

}  // namespace playtest
