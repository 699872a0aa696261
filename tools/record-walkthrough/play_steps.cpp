// Playing the walkthrough's steps.
#include "play_steps.h"

#include <cstdio>
#include <cstring>

#include "clock/game_over.h"
#include "content/tables.h"
#include "game_run.h"
#include "parser/command.h"
#include "parser/keyboard.h"
#include "parser/object_verbs.h"
#include "platform/headless/headless.h"
#include "script/action.h"
#include "world/path_finder.h"
#include "world/pointer_walk.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

// Limits, in main-loop passes, after which a step gives up.
constexpr int control_wait_limit = 400;  // for the keys to be the player's again
constexpr int blocked_wait_limit = 200;  // for a way to open (a door swinging, a figure moving)
constexpr int replan_limit = 40;         // for the hero to be pushed off his way
constexpr int screen_change_limit = 10;  // for an entered way out to change the screen
constexpr int typing_limit = 600;        // for typed keys to be taken
constexpr int question_limit = 4000;     // for a question to come
constexpr int ending_limit = 2000;       // for the ending to quit the game
constexpr int death_limit = 1000;        // for an expected death to come

[[noreturn]] void Fail(const Step& step, const std::string& what) {
    throw Step_failure(step.line, what);
}

// The checks made after every pass of every step.
void Check_alive(const Step& step) {
    if (!run.unexpected_question.empty()) {
        Fail(step, "a question came that the script does not answer: \"" + run.unexpected_question +
                       "\"");
    }
    if (core.game_over) Fail(step, "the hero died (game over)");
}

void Pass_checked(const Step& step) {
    Pass();
    Check_alive(step);
}

int Screen_named(const Step& step, const std::string& name) {
    for (int s = 0; s < screen_count; ++s) {
        if (name == screen_names[s]) return s;
    }
    Fail(step, "no screen called '" + name + "'");
}

// The object's canonical name is `noun`, leading blanks aside (the oilcan's is " oil").
bool Names(const Object& o, const std::string& noun) {
    if (o.names == nullptr) return false;
    const char* name = o.names->canonical();
    while (*name == ' ') ++name;
    return noun == name;
}

// Present to the parser on this screen: drawn, or part of the background (no picture).
bool Present(const Object& o) {
    return o.carried ||
           (o.screen == current_screen() && (o.anim_mode != ANIM_HIDDEN || o.sequence_count == 0));
}

int Object_named(const Step& step) {
    if (step.a >= 0) {
        if (step.a >= object_count || !Names(world.objects[step.a], step.text)) {
            Fail(step, "object " + std::to_string(step.a) + " is not a " + step.text);
        }
        return step.a;
    }
    for (int i = 1; i < object_count; ++i) {
        if (Names(world.objects[i], step.text) && Present(world.objects[i])) return i;
    }
    Fail(step, "no " + step.text + " here");
}

// Whether an action list leads (through the lists it queues) to a change to `screen`.
bool Leads_to(Action_list list, int screen, int depth) {
    constexpr int nesting_limit = 6;
    if (list == nullptr || depth > nesting_limit) return false;
    for (; *list != nullptr; ++list) {
        const Action& a = **list;
        if (a.kind == ACT_SCREEN && a.n[0] == screen) return true;
        for (Action_list inner : a.list) {
            if (Leads_to(inner, screen, depth + 1)) return true;
        }
    }
    return false;
}

int Exit_to(const Step& step, int screen) {
    for (int h = 0; hotspots[h].screen >= 0; ++h) {
        if (hotspots[h].screen == current_screen() && Leads_to(hotspots[h].list, screen, 0))
            return h;
    }
    Fail(step, std::string("no way from ") + screen_names[current_screen()] + " to " +
                   screen_names[screen]);
}

// Lets passes run until nothing typed is waiting and, with `steering`, the cursor keys steer
// the hero again (no script is moving him).
void Wait_for_control(const Step& step, bool steering) {
    for (int i = 0;
         (steering && hero().path != PATH_KEYBOARD) || platform::headless::Keys_waiting() > 0;
         ++i) {
        if (i > control_wait_limit) Fail(step, "the keys never came back to the player");
        Pass_checked(step);
    }
}

void Stop_hero(const Step& step) {
    const Hero_motion m = Current_motion();
    if (m.direction == 0) return;
    platform::headless::Feed_extended(Steering_scan(m.direction));
    Pass_checked(step);
}

// Walks the hero to `goal`, following a plan pass by pass and planning again whenever he is
// not where the plan said (a figure in the way, a door still swinging), and after every pass
// while figures that kill move about. With `to_screen` the walk ends when that screen is on
// view.
void Walk(const Step& step, const Goal& goal, int to_screen) {
    Wait_for_control(step, true);
    const int screen = current_screen();
    int blocked = 0;
    int replans = 0;
    for (;;) {
        const Hero_motion start = Current_motion();
        if (goal.kind != GOAL_HOTSPOT && Goal_met(start, goal)) {
            Stop_hero(step);
            return;
        }
        const Plan plan = Find_path(start, goal);
        if (!plan.found) {
            if (++blocked > blocked_wait_limit)
                Fail(step, "no way there from where the hero stands");
            Pass_checked(step);
            continue;
        }
        bool on_plan = true;
        bool look_again = false;
        for (const Plan_step& p : plan.steps) {
            if (p.scan != 0) platform::headless::Feed_extended(p.scan);
            Pass_checked(step);
            if (current_screen() != screen) {
                if (current_screen() == to_screen) {
                    Stop_hero(step);  // he walks on in the new room otherwise
                    return;
                }
                Fail(step, std::string("the hero went off to ") + screen_names[current_screen()]);
            }
            if (!(Current_motion() == p.after)) {
                on_plan = false;
                break;
            }
            if (&p != &plan.steps.back() && Dangers_about()) {
                look_again = true;
                break;
            }
        }
        if (look_again) continue;
        if (!on_plan) {
            if (++replans > replan_limit) Fail(step, "the hero kept being pushed off his way");
            continue;
        }
        if (goal.kind == GOAL_HOTSPOT) {
            Stop_hero(step);
            for (int i = 0; to_screen >= 0 && current_screen() != to_screen; ++i) {
                if (i > screen_change_limit) Fail(step, "the way out did not change the screen");
                Pass_checked(step);
            }
            Stop_hero(step);
            return;
        }
        if (!plan.exact) {
            Stop_hero(step);
            std::fprintf(stderr, "line %d: the nearest the hero can stand is %d,%d\n", step.line,
                         Foot_point(hero()).x, Foot_point(hero()).y);
            return;
        }
    }
}

// Where a player clicks on a thing: the middle of its sprite's box, or of where the picture
// paints it.
Point Picture_of_object(int object) {
    const Object& o = world.objects[object];
    if (o.sequence_count != 0 && o.frame != nullptr) {
        return {static_cast<int16_t>(o.x + (o.frame->x1 + o.frame->x2) / 2),
                static_cast<int16_t>(o.y + (o.frame->y1 + o.frame->y2) / 2)};
    }
    for (const Painted_thing* p = painted_things; p->object >= 0; ++p) {
        if (p->object == object)
            return {static_cast<int16_t>((p->x1 + p->x2) / 2),
                    static_cast<int16_t>((p->y1 + p->y2) / 2)};
    }
    return {o.x, o.y};
}

// Where a player clicks on a way out: the middle of its picture, or of its rectangle.
Point Picture_of_exit(int hotspot) {
    for (const Painted_exit* p = painted_exits; p->hotspot >= 0; ++p) {
        if (p->hotspot == hotspot)
            return {static_cast<int16_t>((p->x1 + p->x2) / 2),
                    static_cast<int16_t>((p->y1 + p->y2) / 2)};
    }
    const Hotspot& h = hotspots[hotspot];
    return {static_cast<int16_t>((h.x1 + h.x2) / 2), static_cast<int16_t>((h.y1 + h.y2) / 2)};
}

// A click at `at` and the passes of the pointer's walk until it is over.
void Click_and_walk(const Step& step, const Point& at) {
    Wait_for_control(step, true);
    ++run.clicks;
    platform::headless::Feed_click(at.x, at.y);
    for (int i = 0; i == 0 || Pointer_walking() || platform::headless::Keys_waiting() > 0 ||
                    hero().vx != 0 || hero().vy != 0;
         ++i) {
        if (i > control_wait_limit) Fail(step, "the pointer's walk never ended");
        Pass_checked(step);
    }
}

void Astray(const Step& step, const std::string& what) {
    run.clicks_astray.push_back("line " + std::to_string(step.line) + ": " + what);
}

// A click on a thing, which must bring the hero within its reach; one that does not is noted
// and the hero walked there as a "walk to" does.
void Click_on(const Step& step) {
    const int object = Object_named(step);
    const int screen = current_screen();
    const Point at = Picture_of_object(object);
    Click_and_walk(step, at);
    if (current_screen() != screen)
        Fail(step, std::string("the click on the ") + step.text + " went off to " +
                       screen_names[current_screen()]);
    char refusal[refusal_size] = {};
    const Object& o = world.objects[object];
    if (In_reach("look", o.names->canonical(), o, refusal)) return;
    Astray(step, "the click on the " + step.text + " at " + std::to_string(at.x) + "," +
                     std::to_string(at.y) + " stopped out of its reach at " +
                     std::to_string(Foot_point(hero()).x) + "," +
                     std::to_string(Foot_point(hero()).y));
    Goal g;
    g.kind = GOAL_REACH;
    g.object = object;
    Walk(step, g, -1);
}

// A click on a way out, which must take the hero through it; one that does not is noted and
// the hero walked through as a "walk into" does.
void Click_into(const Step& step, int hotspot, int to) {
    const Point at = Picture_of_exit(hotspot);
    Click_and_walk(step, at);
    for (int i = 0; to >= 0 && current_screen() != to && i <= screen_change_limit; ++i)
        Pass_checked(step);
    if (to < 0 || current_screen() == to) return;
    Astray(step, "the click at " + std::to_string(at.x) + "," + std::to_string(at.y) +
                     " did not take him to " + screen_names[to] + ": he stands at " +
                     std::to_string(Foot_point(hero()).x) + "," +
                     std::to_string(Foot_point(hero()).y) + " in " +
                     screen_names[current_screen()]);
    if (current_screen() != hotspots[hotspot].screen) Fail(step, "he went another way");
    Goal g;
    g.kind = GOAL_HOTSPOT;
    g.hotspot = hotspot;
    Walk(step, g, to);
}

void Type(const Step& step, const std::string& text) {
    Wait_for_control(step, false);
    platform::headless::Feed_text(text + "\n");
    for (int i = 0; platform::headless::Keys_waiting() > 0; ++i) {
        if (i > typing_limit) Fail(step, "the typed keys were not taken");
        Pass_checked(step);
    }
}

// The answer was given to the stand-in player ahead (see Give_answers_ahead); this waits until
// it has been typed, that is until as many answers have been typed as the script has given up
// to this one.
void Answer(const Step& step) {
    for (int i = 0; run.answers_typed < step.a; ++i) {
        if (i > question_limit) Fail(step, "no question came");
        Pass_checked(step);
    }
    for (int i = 0; platform::headless::Keys_waiting() > 0; ++i) {
        if (i > typing_limit) Fail(step, "the answer was not taken");
        Pass_checked(step);
    }
}

// Keys that are all waiting before the first is read: the save and restore dialog reads its
// keys straight from the keyboard and would take none that came later.
void Feed_dialog(const Step& step, uint8_t function_key, const std::string& description) {
    Wait_for_control(step, false);
    platform::headless::Feed_extended(function_key);
    platform::headless::Feed_keys({KEY_ENTER});  // the slot the marker starts on
    if (!description.empty()) platform::headless::Feed_text(description + "\n");
    for (int i = 0; platform::headless::Keys_waiting() > 0; ++i) {
        if (i > typing_limit) Fail(step, "the dialog did not take its keys");
        Pass();
    }
}

void Expect_death(const Step& step) {
    for (int i = 0; !core.game_over; ++i) {
        if (i > death_limit) Fail(step, "the hero did not die");
        Pass();
    }
    for (int i = 0; platform::headless::Keys_waiting() > 0; ++i) {
        if (i > typing_limit) Fail(step, "keys were left waiting after the death");
        Pass();
    }
}

void Wait(const Step& step) {
    const uint32_t until = Ticks_now() + static_cast<uint32_t>(step.a);
    while (Ticks_now() < until) Pass_checked(step);
}

void Expect_carried(const Step& step) {
    for (const Object& o : world.objects) {
        if (Names(o, step.text) && o.carried) return;
    }
    Fail(step, "the hero does not carry the " + step.text);
}

}  // namespace

void Give_answers_ahead(const std::vector<Step>& steps, size_t next) {
    for (size_t i = next; i < steps.size() && steps[i].kind == STEP_ANSWER; ++i) {
        if (steps[i].a > run.answers_given) {
            run.answers.push_back(steps[i].text);
            run.answers_given = steps[i].a;
        }
    }
}

void Play_step(const Step& step) {
    if (run.log) {
        std::fprintf(stderr, "line %d, tick %u: %s at %d,%d, score %d\n", step.line, Ticks_now(),
                     screen_names[current_screen()], Foot_point(hero()).x, Foot_point(hero()).y,
                     world.score);
    }
    switch (step.kind) {
        case STEP_WALK_POINT: {
            Goal g;
            g.kind = GOAL_POINT;
            g.x = static_cast<int16_t>(step.a);
            g.y = static_cast<int16_t>(step.b);
            Walk(step, g, -1);
            return;
        }
        case STEP_WALK_OBJECT: {
            Goal g;
            g.kind = GOAL_REACH;
            g.object = Object_named(step);
            Walk(step, g, -1);
            char refusal[refusal_size] = {};
            const Object& o = world.objects[g.object];
            if (!In_reach("look", o.names->canonical(), o, refusal)) {
                Fail(step, "the hero stopped out of reach of the " + step.text);
            }
            return;
        }
        case STEP_WALK_EXIT: {
            const int to = Screen_named(step, step.text);
            Goal g;
            g.kind = GOAL_HOTSPOT;
            g.hotspot = Exit_to(step, to);
            Walk(step, g, to);
            return;
        }
        case STEP_WALK_HOTSPOT: {
            if (step.a >= hotspot_count || hotspots[step.a].screen != current_screen()) {
                Fail(step, "hotspot " + std::to_string(step.a) + " is not on this screen");
            }
            Goal g;
            g.kind = GOAL_HOTSPOT;
            g.hotspot = step.a;
            Walk(step, g, -1);
            return;
        }
        case STEP_CLICK_OBJECT: Click_on(step); return;
        case STEP_CLICK_EXIT: {
            const int to = Screen_named(step, step.text);
            Click_into(step, Exit_to(step, to), to);
            return;
        }
        case STEP_CLICK_HOTSPOT:
            if (step.a >= hotspot_count || hotspots[step.a].screen != current_screen()) {
                Fail(step, "hotspot " + std::to_string(step.a) + " is not on this screen");
            }
            Click_into(step, step.a, -1);
            return;
        case STEP_TYPE: Type(step, step.text); return;
        case STEP_ANSWER: Answer(step); return;
        case STEP_WAIT: Wait(step); return;
        case STEP_WAIT_SCREEN: {
            const int screen = Screen_named(step, step.text);
            for (int i = 0; current_screen() != screen; ++i) {
                if (i > screen_change_limit + control_wait_limit)
                    Fail(step, "the screen did not change");
                Pass_checked(step);
            }
            return;
        }
        case STEP_EXPECT_SCORE:
            if (world.score != step.a) {
                Fail(step, "the score is " + std::to_string(world.score) + ", not " +
                               std::to_string(step.a));
            }
            return;
        case STEP_EXPECT_SCREEN:
            if (current_screen() != Screen_named(step, step.text)) {
                Fail(step, std::string("the hero is in ") + screen_names[current_screen()]);
            }
            return;
        case STEP_EXPECT_CARRIED: Expect_carried(step); return;
        case STEP_EXPECT_DEATH: Expect_death(step); return;
        case STEP_SAVE:
            Feed_dialog(step, SCAN_F4, step.text);
            Check_alive(step);
            return;
        case STEP_RESTORE:
            Feed_dialog(step, SCAN_F5, "");
            Check_alive(step);
            return;
        case STEP_END: Fail(step, "the end is played by Play_ending");
    }
}

void Play_steps(const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        Give_answers_ahead(steps, i + 1);
        Play_step(steps[i]);
    }
}

void Play_ending(const Step& step, void (*before_quit)()) {
    for (int i = 0; i < ending_limit; ++i) {
        if (Quit_due()) {
            before_quit();
            // A last key, read (and recorded) in the very pass that quits: a playback whose
            // recording ran out before the quit would hand the keys back to the player, and the
            // closing box would wait for one.
            platform::headless::Feed_extended(scan_ignored_key);
        }
        Pass_checked(step);
    }
    Fail(step, "the game did not end");
}
