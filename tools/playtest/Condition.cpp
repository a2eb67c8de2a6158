/*
 * Turns the words of a condition into a function that can be called again and again to check it.
 * Parsing takes the words once and fixes what is wanted; the game is looked at only when the
 * condition is called, mostly through a console command whose JSON reply is searched for one
 * member. The verdict carries what was seen beside whether it holds, so that a caller can report
 * it. Conditions keep references to the console or the echoes but not to the parser, so those two
 * must outlive them.
 */
#include "playtest/Condition.h"

#include "play/STAGE_BASE.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace sorabi::playtest {
namespace {

using nlohmann::json;

/// The member at a dotted path; null where the path leads nowhere.
json member(const json& object, std::string path)
{
    // Turns the path into a JSON pointer: `stage.items` becomes `/stage/items`.
    std::replace(path.begin(), path.end(), '.', '/');
    const json::json_pointer pointer("/" + path);
    return object.contains(pointer) ? object[pointer] : json();
}

// Null is also what a missing member reads as, so `none` holds both for a null member and for one
// that is not there.
json textOrNone(const std::string& word)
{
    return word == "none" ? json() : json(word);
}

bool contains(const json& list, const json& value)
{
    // A null in place of a list has no elements, so a path that leads nowhere contains nothing.
    return std::find(list.begin(), list.end(), value) != list.end();
}

Condition equals(std::function<json()> look, json wanted)
{
    // Captures by value, as the condition is called long after these arguments are gone.
    return [=] {
        json seen = look();
        return Verdict{seen == wanted, seen};
    };
}

class Parser {
public:
    Parser(Words& words, Console& console, const Echoes& echoes)
        : words_(words), console_(console), echoes_(echoes)
    {
    }

    Condition parse()
    {
        static const std::map<std::string, Condition (Parser::*)()> kinds{
            {"not", &Parser::negation},    {"scene", &Parser::scene},       {"popup", &Parser::popup},
            {"step", &Parser::step},       {"ending", &Parser::ending},     {"items", &Parser::items},
            {"item", &Parser::item},       {"sticker", &Parser::sticker},   {"stickers", &Parser::stickers},
            {"state", &Parser::anyState},  {"shown", &Parser::shown},       {"tappable", &Parser::tappable},
            {"playing", &Parser::playing}, {"frame", &Parser::frame},       {"label", &Parser::label},
            {"text", &Parser::text},       {"sound", &Parser::sound},       {"call", &Parser::call},
            {"exists", &Parser::exists},   {"sounding", &Parser::sounding},
        };
        const std::string name = words_.word();
        const auto kind = kinds.find(name);
        if (kind == kinds.end())
            throw Failure(fmt::format("unknown condition '{}'", name));
        // The method reads the words that belong to its own kind, and whatever follows them is
        // left for the caller.
        return (this->*kind->second)();
    }

private:
    std::function<json()> state(const std::string& field) const
    {
        // The first part of the path names what to ask for, but the whole path is then followed in
        // the reply: `stage.items` runs `state stage` and looks up `stage.items` in it.
        const std::string part = field.substr(0, field.find('.'));
        return [&console = console_, field, part] { return member(console.execute("state " + part), field); };
    }

    /// Reads a PATH and looks at one thing that `find` says of it.
    std::function<json()> found(const std::string& field)
    {
        // The PATH is taken from the words here, while parsing; the lookup itself waits until the
        // condition is checked.
        return [&console = console_, path = words_.word(), field] {
            return member(console.execute(fmt::format("find {} {}", path, field)), field);
        };
    }

    Condition listed(const std::string& field)
    {
        return [look = state(field), wanted = words_.count()] {
            json seen = look();
            return Verdict{contains(seen, wanted), seen};
        };
    }

    Condition negation()
    {
        // Parses a whole condition after the `not`, which may be another `not`. What was seen is
        // passed on unchanged.
        return [inner = parse()] {
            Verdict verdict = inner();
            verdict.holds = !verdict.holds;
            return verdict;
        };
    }

    Condition scene()
    {
        const auto look = [&console = console_] {
            const json now = console.execute("state scene");
            // During a change the phrase stands in for the scene's name, so a wait for a scene
            // does not end before the change is over.
            return now["changing"] == true ? json("a scene change") : now["scene"];
        };
        return equals(look, words_.word());
    }

    Condition popup()
    {
        const auto look = [&console = console_] {
            const json now = console.execute("state popups");
            // Null for no popup at all, which is what `none` asks for.
            if (now["popups"].empty())
                return json();
            const std::string front = now["popups"].back();
            // The last popup in the list is the one in front. Until it has opened, its name
            // carries a suffix and does not equal the bare name.
            return json(now["popupOpened"] == true ? front : front + " in motion");
        };
        return equals(look, textOrNone(words_.word()));
    }

    /// Exactly these numbers, in this order, or `none`.
    Condition numbers(const std::string& field)
    {
        // Stays an empty list for `none`, so that only an empty list equals it. Otherwise at least
        // one number is read, and then as many as follow.
        json wanted = json::array();
        if (!words_.accept("none")) {
            do
                wanted.push_back(words_.count());
            while (words_.atNumber());
        }
        return equals(state(field), wanted);
    }

    Condition anyState()
    {
        const auto look = state(words_.word());
        const std::string word = words_.word();
        // A word that is valid JSON is compared as that value: 3 as a number and true as a
        // boolean, since the string "3" would not equal the number 3. Other words are compared as
        // strings.
        return equals(look, json::accept(word) ? json::parse(word) : json(word));
    }

    Condition step()
    {
        using enum Step;
        static const std::map<std::string, Step> steps{{"opening", STEP_TAIKI},
                                                       {"play", STEP_START},
                                                       {"clear", STEP_CLEAR},
                                                       {"bad", STEP_BAD},
                                                       {"end", STEP_END}};
        // A word from the table stands for its step; anything else is read as the step's number.
        for (const auto& [name, step] : steps)
            if (words_.accept(name))
                return equals(state("stage.animStat"), static_cast<int>(step));
        return equals(state("stage.animStat"), words_.count());
    }

    Condition ending() { return equals(state("ending.tag"), textOrNone(words_.word())); }
    Condition items() { return numbers("stage.items"); }
    Condition stickers() { return numbers("stickers"); }
    Condition item() { return listed("stage.items"); }
    Condition sticker() { return listed("stickers"); }
    Condition exists() { return equals(found("exists"), true); }
    Condition shown() { return equals(found("shown"), true); }
    Condition playing() { return equals(found("playing"), true); }

    Condition tappable()
    {
        return [look = found("point")] {
            json seen = look();
            // Holds as long as the reply has a point, wherever that is.
            return Verdict{!seen.is_null(), seen};
        };
    }

    Condition frame()
    {
        // Kept apart from the next line because both read words: as two arguments of one call they
        // could be evaluated in either order, and the path has to be taken first. The same goes
        // for the label and the text below.
        const auto look = found("frame");
        return equals(look, words_.count());
    }

    Condition label()
    {
        const auto look = found("label");
        return equals(look, textOrNone(words_.word()));
    }

    Condition text()
    {
        const auto look = found("text");
        // Unlike for a label, `none` is an ordinary text here.
        return equals(look, words_.word());
    }

    Condition sound()
    {
        // Refers to the list in the echoes rather than copying it, so sounds added after parsing
        // are found too.
        return [&sounds = echoes_.sounds, name = words_.word()] {
            return Verdict{contains(sounds, name), sounds};
        };
    }

    /// An effect that is heard now, however long ago it started.
    Condition sounding()
    {
        return [look = state("sounding"), name = words_.word()] {
            json seen = look();
            return Verdict{contains(seen, name), seen};
        };
    }

    Condition call()
    {
        return [&calls = echoes_.calls, piece = words_.word()] {
            const auto matches = [&](const json& call) {
                // Any part of a call's text is enough, so a condition can leave out the rest of
                // it.
                return call["text"].get<std::string>().find(piece) != std::string::npos;
            };
            return Verdict{std::any_of(calls.begin(), calls.end(), matches), calls};
        };
    }

    Words& words_;
    Console& console_;
    const Echoes& echoes_;
};

} // namespace

Condition parseCondition(Words& words, Console& console, const Echoes& echoes)
{
    return Parser(words, console, echoes).parse();
}

} // namespace sorabi::playtest
