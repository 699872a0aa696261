// A game's world and pending events as text that reads the same in any build of the engine:
// objects by their fields, events by how far off they are and what their actions do (never by
// a reference), so that a game restored in one build can be compared with the game another
// build played; and a stand-in player for an idle stretch of play, who closes every box and
// answers every question with an empty line.
#pragma once

#include <cstdio>
#include <string>

// The engine's folders as they are today, or as the earlier builds had them (the fixtures of
// tests/saved-games are made with this header on those builds).
#if __has_include("clock/clock.h")
#include "clock/clock.h"
#include "clock/game_over.h"
#include "interpreter/interpreter.h"
#else
#include "core/clock.h"
#include "core/game.h"
#include "script/interpreter.h"
#endif
#include "core/main_loop.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "saves/save_references.h"
#include "script/event_queue.h"
#include "text/box.h"
#include "world/world.h"

namespace test_support {

inline std::string Object_line(int i, const Object& o) {
    const uint16_t frame = Frame_reference(o, o.frame);
    char line[200];
    std::snprintf(line, sizeof line,
                  "object %d: screen %d at %d,%d v %d,%d path %d speed %d,%d anim %d cycles %d "
                  "delay %d frame %d.%d carried %d state %d flags %d layer %d\n",
                  i, o.screen, o.x, o.y, o.vx, o.vy, o.path, o.speed_x, o.speed_y, o.anim_mode,
                  o.cycles, o.delay_count, frame >> 8, frame & 0xFF, o.carried, o.state, o.flags,
                  o.layer);
    return line;
}

// One pending event: ticks to go, the action's kind (and the kind it has in this game, which a
// cancel changes), its delay and operands, the start of its text and the lengths of its lists.
inline std::string Event_line(const Event& e, uint32_t now) {
    const Action& a = *e.action;
    auto list_length = [](Action_list list) {
        int n = 0;
        while (list != nullptr && list[n] != nullptr) ++n;
        return n;
    };
    const std::string text = a.text[0] != nullptr ? std::string(a.text[0]).substr(0, 24) : "";
    char line[240];
    std::snprintf(line, sizeof line,
                  "event in %d: kind %d in play %d delay %d n %d,%d,%d,%d,%d lists %d,%d "
                  "text \"%s\"\n",
                  static_cast<int>(e.due - now), a.kind, Kind_in_play(a), a.delay, a.n[0], a.n[1],
                  a.n[2], a.n[3], a.n[4], list_length(a.list[0]), list_length(a.list[1]),
                  text.c_str());
    std::string out = line;
    for (char& c : out) {
        if (c == '\n' && &c != &out.back()) c = '/';
    }
    return out;
}

inline std::string Dump_world() {
    std::string out;
    char line[120];
    std::snprintf(line, sizeof line, "game over %d score %d swapped with %d bonuses",
                  core.game_over, world.score, world.swapped_with);
    out += line;
    for (const Bonus& b : world.bonuses) out += b.awarded ? " 1" : " 0";
    out += '\n';
    for (int i = 0; i < object_count; ++i) out += Object_line(i, world.objects[i]);
    const uint32_t now = Get_ticks(false);
    for (const Event* e = First_event(); e != nullptr; e = Next_event(e))
        out += Event_line(*e, now);
    return out;
}

// Plays `passes` main-loop passes with nobody at the keyboard but a stand-in who closes each
// box with F10 (a key the game ignores) and answers each question with an empty line; once
// the game is over, nobody types but to close a box.
inline void Idle_passes(int passes) {
    constexpr int scan_f10 = 0x44;
    int page_at_pass_start = 0;
    platform::headless::Set_idle_hook([&page_at_pass_start] {
        if (!Box_held()) {
            if (platform::video.visual_page != page_at_pass_start) return;  // the redraw's wait
            if (core.game_over) return;  // the rest of a game that is over
        }
        if (platform::headless::Keys_waiting() != 0) return;
        const uint32_t now = Get_ticks(false);
        for (const Event* e = First_event(); e != nullptr && e->due <= now; e = Next_event(e)) {
            if (Kind_in_play(*e->action) == ACT_ASK) {
                platform::headless::Feed_text("\n");
                return;
            }
        }
        platform::headless::Feed_extended(scan_f10);
    });
    for (int i = 0; i < passes; ++i) {
        page_at_pass_start = platform::video.visual_page;
        Main_pass();
    }
    platform::headless::Set_idle_hook(nullptr);
}

}  // namespace test_support
