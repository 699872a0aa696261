// The action interpreter: one routine per action kind, all of one signature, dispatched through
// the kind table; the kinds that steer the run (queueing lists, the screen change, the ends of
// the game) are gathered apart from the ordinary ones that only change the world.
#include "interpreter/interpreter.h"

#include <array>
#include <cstring>
#include <utility>

#include "base/game_exit.h"
#include "clock/clock.h"
#include "clock/game_over.h"
#include "display/graphics.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "text/box.h"
#include "text/line_input.h"
#include "text/lines.h"
#include "text/screen_change.h"
#include "world/screens.h"
#include "world/story.h"
#include "world/story_index.h"
#include "world/world.h"

namespace {

// The longest typed answer, and its buffer with the terminating zero.
constexpr int answer_max_length = 38;
constexpr int sequence_slots = 4;

// What carrying out one action needs: the event being carried out (the first pending one) and
// its record.
struct Action_context {
    Event& event;
    const Action& action;
};

using Action_routine = void (*)(Action_context&);

// How a kind bears on the run of events, for reading the table and for traces.
enum Action_flow : uint8_t {
    FLOW_NEXT,       // changes the world; the run goes on with the next event
    FLOW_QUEUES,     // queues one list, or one of two
    FLOW_ENDS_RUN,   // the screen change: every pending event is gone
    FLOW_ENDS_GAME,  // game over, or the program ends
};

struct Action_kind_entry {
    int16_t kind;
    const char* name;
    Action_flow flow;
    Action_routine run;
};

[[noreturn]] void Bad_action() { Fatal_error(FATAL_ROUTINE, "Do_action"); }

// Operands that index a table; a value outside it is as impossible as an unknown kind.
Object& Object_operand(int16_t index) {
    if (index < 0 || index >= object_count) Bad_action();
    return world.objects[index];
}

uint8_t Low_byte(int16_t word) { return static_cast<uint8_t>(word); }
int8_t Signed_low_byte(int16_t word) { return static_cast<int8_t>(word); }

// ---------------------------------------------------------------------------------------------
// Ordinary kinds: they change objects, the score or the display.

void Animate(Action_context& c) {  // 1
    Object& o = Object_operand(c.action.n[0]);
    o.cycles = Low_byte(c.action.n[1]);
    o.anim_mode = c.action.n[2];
}

void Place(Action_context& c) {  // 2
    Object& o = Object_operand(c.action.n[0]);
    o.x = c.action.n[1];
    o.y = c.action.n[2];
}

void Background(Action_context& c) {  // 4
    const uint32_t low = static_cast<uint16_t>(c.action.n[0]);
    const uint32_t high = static_cast<uint16_t>(c.action.n[1]);
    gfx::_setbkcolor(static_cast<long>(high << 16 | low));
}

void Velocity(Action_context& c) {  // 5
    Object& o = Object_operand(c.action.n[0]);
    o.vx = Signed_low_byte(c.action.n[1]);
    o.vy = Signed_low_byte(c.action.n[2]);
}

void Carry(Action_context& c) {  // 6
    Object_operand(c.action.n[0]).carried = Low_byte(c.action.n[1]);
}

void At_feet(Action_context& c) {  // 7
    Object& o = Object_operand(c.action.n[0]);
    const Point drop = Drop_point();
    o.x = drop.x;
    o.y = drop.y;
    o.screen = static_cast<uint8_t>(current_screen());
}

void Set_state(Action_context& c) {  // 9
    Object_operand(c.action.n[0]).state = Low_byte(c.action.n[1]);
}

void Path(Action_context& c) {  // 10
    Object& o = Object_operand(c.action.n[0]);
    o.path = c.action.n[1];
    o.speed_x = Signed_low_byte(c.action.n[2]);
    o.speed_y = Signed_low_byte(c.action.n[3]);
}

void Say(Action_context& c) {  // 12
    Box(true, c.action.text[0]);
}

void Swap_looks(Action_context& c) {  // 13
    Exchange_looks(Object_operand(c.action.n[0]), Object_operand(c.action.n[1]));
    world.swapped_with = world.swapped_with == 0 ? static_cast<uint8_t>(c.action.n[1]) : 0;
}

// The top-left corner of an object's current frame on the screen (an object without a picture
// counts from its position).
Point Frame_corner(const Object& o) {
    const int16_t x1 = o.frame != nullptr ? o.frame->x1 : 0;
    const int16_t y1 = o.frame != nullptr ? o.frame->y1 : 0;
    return {static_cast<int16_t>(o.x + x1), static_cast<int16_t>(o.y + y1)};
}

int16_t Sign(int16_t d) { return d < 0 ? -1 : 1; }

// |(speed * d) / across| in the 16-bit arithmetic of the velocities' source.
int16_t Scaled_speed(int8_t speed, int16_t d, int16_t across) {
    const int16_t product = static_cast<int16_t>(speed * d);
    const int16_t quotient = static_cast<int16_t>(product / across);
    return static_cast<int16_t>(quotient < 0 ? -quotient : quotient);
}

void Head_for(Action_context& c) {  // 15
    Object& a = Object_operand(c.action.n[0]);
    const Object& b = Object_operand(c.action.n[1]);
    const int8_t sx = Signed_low_byte(c.action.n[2]);
    const int8_t sy = Signed_low_byte(c.action.n[3]);
    a.path = PATH_SCRIPTED;

    const Point from = Frame_corner(a);
    const Point to = Frame_corner(b);
    const int16_t dx = static_cast<int16_t>(from.x - to.x);
    const int16_t dy = static_cast<int16_t>(from.y - to.y);
    const int16_t abs_dx = static_cast<int16_t>(dx < 0 ? -dx : dx);
    const int16_t abs_dy = static_cast<int16_t>(dy < 0 ? -dy : dy);
    if (dx == 0 && dy == 0) {
        // Corners that coincide leave no direction to head in: A stands still.
        a.vx = 0;
        a.vy = 0;
    } else if (abs_dx > abs_dy) {
        a.vx = static_cast<int8_t>(-Sign(dx) * sx);
        a.vy = static_cast<int8_t>(-Sign(dy) * Scaled_speed(sy, dy, dx));
    } else {
        a.vy = static_cast<int8_t>(-Sign(dy) * sy);
        a.vx = static_cast<int8_t>(-Sign(dx) * Scaled_speed(sx, dx, dy));
    }
}

void Sequence_frame(Action_context& c) {  // 16
    Object& o = Object_operand(c.action.n[0]);
    const int16_t index = c.action.n[1];
    if (index < 0 || index >= sequence_slots) Bad_action();
    o.frame = o.sequences[index].first;
}

void Set_bits(Action_context& c) {  // 17
    Object& o = Object_operand(c.action.n[0]);
    o.state = static_cast<uint8_t>(o.state | Low_byte(c.action.n[1]));
}

void Clear_bits(Action_context& c) {  // 18
    Object& o = Object_operand(c.action.n[0]);
    o.state = static_cast<uint8_t>(o.state & ~Low_byte(c.action.n[1]));
}

void Cancel_kind(Action_context& c) {  // 20
    // The records themselves are cancelled, not only these events: every later queueing of
    // them does nothing either, for the rest of the game.
    const int16_t kind = c.action.n[0];
    for (Event* e = First_event(); e != nullptr; e = Next_event(e)) {
        if (Kind_in_play(*e->action) != kind) continue;
        const int number = The_story_index().actions.Number_of(e->action);
        if (number < 0 || number >= script_record_limit) Bad_action();
        script_state.cancelled.set(number);
    }
}

void At_hero(Action_context& c) {  // 22
    Object& o = Object_operand(c.action.n[0]);
    o.x = hero().x;
    o.y = hero().y;
    o.screen = static_cast<uint8_t>(current_screen());
}

void Bonus_points(Action_context& c) {  // 24
    const int16_t index = c.action.n[0];
    if (index < 0 || index >= bonus_count) Bad_action();
    Bonus& bonus = world.bonuses[index];
    if (bonus.awarded) return;
    world.score = static_cast<uint8_t>(world.score + bonus.points);
    bonus.awarded = 1;
    Show_status();
}

void Tune(Action_context& c) {  // 26
    sound.tune = c.action.text[0];
}

void Add_points(Action_context& c) {  // 27
    world.score = static_cast<uint8_t>(world.score + Object_operand(c.action.n[0]).points);
    Show_status();
}

void Sub_points(Action_context& c) {  // 28
    world.score = static_cast<uint8_t>(world.score - Object_operand(c.action.n[0]).points);
    Show_status();
}

void Nothing(Action_context&) {}  // 255

// ---------------------------------------------------------------------------------------------
// Control flow: the kinds that queue lists (conditions choose between two lists, never skip
// actions), the screen change that ends the run, and the ends of the game.

void Queue_either(bool condition, const Action& a) { Queue_list(a.list[condition ? 0 : 1]); }

void Run_list(Action_context& c) {  // 0
    Queue_list(c.action.list[0]);
}

void Ask(Action_context& c) {  // 3
    Box(false, c.action.text[0]);
    // Hardened: the answer is typed on an empty prompt; a command half typed before the
    // question comes back behind the prompt once it is answered.
    Clear_prompt();
    char typed[answer_max_length + 1] = {};
    Get_line(typed, answer_max_length, true);
    if (Low_byte(c.action.n[0]) != 0) Scramble_answer(typed);
    const char* answer = c.action.text[1] != nullptr ? c.action.text[1] : "";
    Queue_either(std::strstr(typed, answer) != nullptr, c.action);
    Redraw_line();
}

void Screen(Action_context& c) {  // 8
    const int16_t screen = c.action.n[0];
    if (screen < 0 || screen >= screen_count) Bad_action();
    Change_screen(screen);
}

void If_state(Action_context& c) {  // 11
    Queue_either(Object_operand(c.action.n[0]).state == Low_byte(c.action.n[1]), c.action);
}

void If_screen(Action_context& c) {  // 14
    Queue_either(current_screen() == c.action.n[0], c.action);
}

void If_bits(Action_context& c) {  // 19
    const uint16_t mask = static_cast<uint16_t>(c.action.n[1]);
    const uint16_t state = Object_operand(c.action.n[0]).state;
    Queue_either((state & mask) == mask, c.action);
}

void Game_over(Action_context&) {  // 21
    core.game_over = 1;
}

void Quit(Action_context&) {  // 23
    Quit_game();
}

void If_in_rect(Action_context& c) {  // 25
    const Point foot = Foot_point(Object_operand(c.action.n[0]));
    const int16_t* r = c.action.n;
    Queue_either(r[1] <= foot.x && foot.x <= r[3] && r[2] <= foot.y && foot.y <= r[4], c.action);
}

void If_carried(Action_context& c) {  // 29
    Queue_either(Object_operand(c.action.n[0]).carried != 0, c.action);
}

// ---------------------------------------------------------------------------------------------

constexpr int action_kind_count = 31;

// Indexed by kind for 0 to 29; the last row is ACT_NOTHING.
constexpr std::array<Action_kind_entry, action_kind_count> action_kinds = {{
    {ACT_RUN_LIST, "run_list", FLOW_QUEUES, Run_list},         // 0
    {ACT_ANIMATE, "animate", FLOW_NEXT, Animate},              // 1
    {ACT_PLACE, "place", FLOW_NEXT, Place},                    // 2
    {ACT_ASK, "ask", FLOW_QUEUES, Ask},                        // 3
    {ACT_BACKGROUND, "background", FLOW_NEXT, Background},     // 4
    {ACT_VELOCITY, "velocity", FLOW_NEXT, Velocity},           // 5
    {ACT_CARRY, "carry", FLOW_NEXT, Carry},                    // 6
    {ACT_AT_FEET, "at_feet", FLOW_NEXT, At_feet},              // 7
    {ACT_SCREEN, "screen", FLOW_ENDS_RUN, Screen},             // 8
    {ACT_SET_STATE, "set_state", FLOW_NEXT, Set_state},        // 9
    {ACT_PATH, "path", FLOW_NEXT, Path},                       // 10
    {ACT_IF_STATE, "if_state", FLOW_QUEUES, If_state},         // 11
    {ACT_SAY, "say", FLOW_NEXT, Say},                          // 12
    {ACT_SWAP_LOOKS, "swap_looks", FLOW_NEXT, Swap_looks},     // 13
    {ACT_IF_SCREEN, "if_screen", FLOW_QUEUES, If_screen},      // 14
    {ACT_HEAD_FOR, "head_for", FLOW_NEXT, Head_for},           // 15
    {ACT_SEQUENCE, "sequence", FLOW_NEXT, Sequence_frame},     // 16
    {ACT_SET_BITS, "set_bits", FLOW_NEXT, Set_bits},           // 17
    {ACT_CLEAR_BITS, "clear_bits", FLOW_NEXT, Clear_bits},     // 18
    {ACT_IF_BITS, "if_bits", FLOW_QUEUES, If_bits},            // 19
    {ACT_CANCEL_KIND, "cancel_kind", FLOW_NEXT, Cancel_kind},  // 20
    {ACT_GAME_OVER, "game_over", FLOW_ENDS_GAME, Game_over},   // 21
    {ACT_AT_HERO, "at_hero", FLOW_NEXT, At_hero},              // 22
    {ACT_QUIT, "quit", FLOW_ENDS_GAME, Quit},                  // 23
    {ACT_BONUS, "bonus", FLOW_NEXT, Bonus_points},             // 24
    {ACT_IF_IN_RECT, "if_in_rect", FLOW_QUEUES, If_in_rect},   // 25
    {ACT_TUNE, "tune", FLOW_NEXT, Tune},                       // 26
    {ACT_ADD_POINTS, "add_points", FLOW_NEXT, Add_points},     // 27
    {ACT_SUB_POINTS, "sub_points", FLOW_NEXT, Sub_points},     // 28
    {ACT_IF_CARRIED, "if_carried", FLOW_QUEUES, If_carried},   // 29
    {ACT_NOTHING, "nothing", FLOW_NEXT, Nothing},              // 30
}};
static_assert(action_kinds.size() == 31, "31 action kinds");

constexpr bool Table_in_kind_order() {
    for (int i = 0; i + 1 < action_kind_count; ++i) {
        if (action_kinds[i].kind != i) return false;
    }
    return action_kinds[action_kind_count - 1].kind == ACT_NOTHING;
}
static_assert(Table_in_kind_order(), "rows 0 to 29 are indexed by kind, the last is ACT_NOTHING");

const Action_kind_entry* Find_kind(int kind) {
    if (kind >= 0 && kind < action_kind_count - 1) return &action_kinds[kind];
    if (kind == ACT_NOTHING) return &action_kinds[action_kind_count - 1];
    return nullptr;
}

}  // namespace

void Reset_scripts() { script_state = Script_state{}; }

int16_t Kind_in_play(const Action& a) {
    if (script_state.cancelled.none()) return a.kind;
    const int number = The_story_index().actions.Number_of(&a);
    if (number >= 0 && script_state.cancelled.test(number)) return ACT_NOTHING;
    return a.kind;
}

namespace {
Action_watcher action_watcher = nullptr;
}  // namespace

void Watch_actions(Action_watcher watcher) { action_watcher = watcher; }

Event* Do_action(Event* e) {
    const Action_kind_entry* entry = Find_kind(Kind_in_play(*e->action));
    if (entry == nullptr) Bad_action();
    const Action& action = *e->action;
    Action_context context{*e, action};
    if (action_watcher != nullptr) action_watcher(action, false);
    entry->run(context);
    if (action_watcher != nullptr) action_watcher(action, true);
    // The screen change has discarded every pending event, this one included.
    if (entry->flow == FLOW_ENDS_RUN) return nullptr;
    Event* next = Next_event(e);
    Free_event(e);
    return next;
}

int Scramble_answer(char* text) {
    for (size_t i = 0; i < std::strlen(text) && i < answer_key_size; ++i) {
        const int c = static_cast<int8_t>(text[i]) + the_story.answer_key[i];
        int8_t r = static_cast<int8_t>(c % 126);
        if (r < ' ') r = static_cast<int8_t>(r + ' ');
        text[i] = static_cast<char>(r);
    }
    return static_cast<int>(std::strlen(text));
}

const char* Action_name(int kind) {
    const Action_kind_entry* entry = Find_kind(kind);
    return entry != nullptr ? entry->name : "unknown";
}

void Run_due_events() {
    const uint32_t now = Get_ticks(false);
    Event* e = First_event();
    while (e != nullptr && e->due <= now) e = Do_action(e);
}
