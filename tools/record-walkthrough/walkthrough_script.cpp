// Reading the walkthrough script into steps.
#include "walkthrough_script.h"

#include <cctype>
#include <charconv>
#include <fstream>

namespace {

// Cuts blanks from both ends, including the carriage return that std::getline leaves on a line
// ended by CR LF. Text of blanks alone returns early, as substr would throw on a start of npos.
std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Splits off the first word of `rest`; `rest` keeps what follows, trimmed.
std::string First_word(std::string& rest) {
    // `rest` must not begin with a blank, or the word comes out empty and the real first word
    // stays in `rest`. With no blank at all, end is npos, the word is the whole text and `rest`
    // becomes empty.
    const auto end = rest.find_first_of(" \t");
    std::string word = rest.substr(0, end);
    rest = end == std::string::npos ? "" : Trim(rest.substr(end));
    return word;
}

// The whole of `s` must be the number: "12x" stops short of the end and fails, as do an empty
// string, a leading '+' and a value too large for int. A minus sign is accepted, so callers that
// need a range check it themselves.
bool Number(const std::string& s, int& value) {
    const char* end = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), end, value);
    return ec == std::errc{} && p == end;
}

Step Parse_walk(std::string rest, int line) {
    const std::string how = First_word(rest);
    if (how == "to") {
        // A comma anywhere makes it a point: "120, 95" gives a = 120 and b = 95, each half trimmed
        // because Number takes no blanks.
        const auto comma = rest.find(',');
        if (comma != std::string::npos) {
            Step s{STEP_WALK_POINT, line, ""};
            if (!Number(Trim(rest.substr(0, comma)), s.a) ||
                !Number(Trim(rest.substr(comma + 1)), s.b)) {
                throw Script_error{line, "a point is two numbers: walk to X,Y"};
            }
            return s;
        }
        // First_word also shortens `rest`, so what is left below can only be the object number:
        // "door 2" gives text "door" and a = 2, while "door" alone leaves a at -1. A noun is
        // therefore a single word.
        Step s{STEP_WALK_OBJECT, line, First_word(rest)};
        if (s.text.empty()) throw Script_error{line, "walk to what?"};
        if (!rest.empty() && !Number(rest, s.a))
            throw Script_error{line, "an object number, not '" + rest + "'"};
        return s;
    }
    if (how == "into") {
        // Only the beginning is compared, so this must come before the screen names, which take
        // the whole remaining text, blanks included.
        if (rest.rfind("hotspot", 0) == 0) {
            std::string n = rest;
            First_word(n);
            Step s{STEP_WALK_HOTSPOT, line, ""};
            if (!Number(n, s.a)) throw Script_error{line, "walk into hotspot N"};
            return s;
        }
        if (rest.empty()) throw Script_error{line, "walk into which screen?"};
        return Step{STEP_WALK_EXIT, line, rest};
    }
    throw Script_error{line, "walk to ... or walk into ..."};
}

// The pointer's steps: "click on NOUN [N]", "click into SCREEN", "click into hotspot N", read as
// the walks to the same places.
Step Parse_click(std::string rest, int line) {
    const std::string how = First_word(rest);
    if (how != "on" && how != "into") throw Script_error{line, "click on ... or click into ..."};
    // "on door 2" is read as "to door 2", so nouns, numbers and screens follow the same rules as
    // for walks. A point such as "on 10,20" parses too, and is refused by the default case below.
    Step s = Parse_walk((how == "on" ? "to " : "into ") + rest, line);
    switch (s.kind) {
        case STEP_WALK_OBJECT: s.kind = STEP_CLICK_OBJECT; break;
        case STEP_WALK_EXIT: s.kind = STEP_CLICK_EXIT; break;
        case STEP_WALK_HOTSPOT: s.kind = STEP_CLICK_HOTSPOT; break;
        default: throw Script_error{line, "a click is on a thing or into a way out"};
    }
    return s;
}

Step Parse_expect(std::string rest, int line) {
    const std::string what = First_word(rest);
    if (what == "score") {
        Step s{STEP_EXPECT_SCORE, line, ""};
        if (!Number(rest, s.a)) throw Script_error{line, "expect score N"};
        return s;
    }
    // A missing name, or extra words after "death", falls through to the message that lists the
    // valid forms.
    if (what == "screen" && !rest.empty()) return Step{STEP_EXPECT_SCREEN, line, rest};
    if (what == "carried" && !rest.empty()) return Step{STEP_EXPECT_CARRIED, line, rest};
    if (what == "death" && rest.empty()) return Step{STEP_EXPECT_DEATH, line, ""};
    throw Script_error{line,
                       "expect score N, expect screen NAME, expect carried NOUN or expect death"};
}

Step Parse_line(std::string text, int line) {
    const std::string verb = First_word(text);
    if (verb == "walk") return Parse_walk(text, line);
    if (verb == "click") return Parse_click(text, line);
    if (verb == "type" || verb == "answer") {
        if (text.empty()) throw Script_error{line, verb + " what?"};
        return Step{verb == "type" ? STEP_TYPE : STEP_ANSWER, line, text};
    }
    if (verb == "wait") {
        // The line is already trimmed, so a bare "wait for" lacks the blank, goes on to Number and
        // is refused there.
        if (text.rfind("for ", 0) == 0) {
            First_word(text);
            return Step{STEP_WAIT_SCREEN, line, text};
        }
        Step s{STEP_WAIT, line, ""};
        if (!Number(text, s.a) || s.a < 0)
            throw Script_error{line, "wait N (ticks) or wait for SCREEN"};
        return s;
    }
    if (verb == "expect") return Parse_expect(text, line);
    if (verb == "save") {
        if (text.empty()) throw Script_error{line, "save DESCRIPTION"};
        return Step{STEP_SAVE, line, text};
    }
    // With words after them, "restore" and "end" are refused as unknown steps.
    if (verb == "restore" && text.empty()) return Step{STEP_RESTORE, line, ""};
    if (verb == "end" && text.empty()) return Step{STEP_END, line, ""};
    throw Script_error{line, "no such step: '" + verb + "'"};
}

}  // namespace

std::vector<Step> Read_walkthrough(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw Script_error{0, "cannot read " + path};
    return Parse_walkthrough(in);
}

std::vector<Step> Parse_walkthrough(std::istream& in) {
    std::vector<Step> steps;
    std::string raw;
    int answers = 0;
    // Skipped lines are counted too, so a step's line matches the script file.
    for (int line = 1; std::getline(in, raw); ++line) {
        // The cut applies inside typed text and answers as well, so these cannot contain '#'.
        // Trimming here gives First_word the clean start it needs.
        const std::string text = Trim(raw.substr(0, raw.find('#')));
        if (text.empty()) continue;
        steps.push_back(Parse_line(text, line));
        // Answers are numbered in script order, whatever steps lie between them.
        if (steps.back().kind == STEP_ANSWER) steps.back().a = ++answers;
    }
    // A missing end step is not an error here; Play_on_from reports it when it runs out of steps.
    return steps;
}
