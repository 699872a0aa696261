// Building blocks of the game's scripts: one constructor per action kind, the names of the
// objects and screens the scripts talk about, and Script, a list that holds its own records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "script/action.h"
#include "world/world.h"

// Objects by index into the objects table.
enum Object_id : int16_t {
    // The values are written out because each must equal a position in the objects table: a row
    // inserted there shifts all that follow. Counting starts at 0, which leaves -1 free to end
    // lists such as painted_things.
    OBJ_HERO = 0,
    OBJ_FRONT_DOOR = 1,
    OBJ_HOUSE_EYES_LOW = 2,
    OBJ_HOUSE_EYES_HIGH = 3,
    OBJ_HOUSE_BAT = 4,
    OBJ_PUMPKIN = 5,
    OBJ_KEY = 6,
    OBJ_BEDROOM_DOOR = 7,
    OBJ_BATHROOM_DOOR = 8,
    // High comes before low here, the reverse of the house's pair at 2 and 3, so one pair can't be
    // derived from the other by adding an offset.
    OBJ_HALL_EYES_HIGH = 9,
    OBJ_HALL_EYES_LOW = 10,
    OBJ_CANDLE = 11,
    OBJ_CUPBOARD = 12,
    OBJ_KNIFE = 13,
    OBJ_WHISTLE = 14,
    OBJ_WARDROBE = 15,
    OBJ_WARDROBE_LEFT = 16,
    OBJ_WARDROBE_RIGHT = 17,
    OBJ_MASK = 18,
    OBJ_MONKEY = 19,
    OBJ_BUTLER = 20,
    OBJ_CHOP = 21,
    OBJ_RED_EYES = 22,
    OBJ_LIPS = 23,
    OBJ_ARM = 24,
    OBJ_HEADLESS_HERO = 25,
    OBJ_GARDEN_DOOR = 26,
    OBJ_SHED = 27,
    OBJ_OIL = 28,
    OBJ_DOG = 29,
    OBJ_CARPET = 30,
    OBJ_TRAPDOOR = 31,
    OBJ_BOLT = 32,
    OBJ_DEAD_HERO = 33,
    OBJ_BAT_1 = 34,
    OBJ_BAT_2 = 35,
    OBJ_BAT_3 = 36,
    OBJ_BAT_4 = 37,
    OBJ_MUMMY = 38,
    OBJ_MUMMY_DOOR = 39,
    OBJ_GOLD = 40,
    OBJ_BOAT = 41,
    OBJ_ROPE = 42,
    OBJ_OLD_MAN = 43,
    OBJ_CAVE_HERO = 44,
    OBJ_GUARD = 45,
    OBJ_PROFESSOR = 46,
    OBJ_IGOR = 47,
    OBJ_BUNG = 48,
    OBJ_GLASS_DOOR = 49,
    OBJ_SPACE_HERO = 50,
    OBJ_FUZZY_HERO = 51,
    OBJ_ARC = 52,
};

// Screens by number.
enum Screen_id : int16_t {
    // The same numbers index screen_scenery, so a screen added or moved has to be changed in both
    // places. The first number of a painted_exits row is not one of these; it runs up to 26.
    SCR_HOUSE = 0,
    SCR_HALL = 1,
    SCR_BEDROOM = 2,
    SCR_DINING_ROOM = 3,
    SCR_BATHROOM = 4,
    SCR_KITCHEN = 5,
    SCR_GARDEN = 6,
    SCR_STORE_ROOM = 7,
    SCR_BASEMENT = 8,
    SCR_BAT_CAVE = 9,
    SCR_MUMMY_ROOM = 10,
    SCR_LAKE = 11,
    SCR_DEAD_END = 12,
    SCR_JAIL = 13,
    SCR_THE_END = 14,
    // The laboratory comes after SCR_THE_END, so the closing screen is not the highest number.
    SCR_LAB = 15,
};

// Background colours, 0x00BBGGRR with 6-bit components.
constexpr uint32_t COLOUR_BLACK = 0x000000;
// Blue is 0x2A, 42 of at most 63; green and red are 0.
constexpr uint32_t COLOUR_LIGHTNING_BLUE = 0x2A0000;
// Blue 0x15, green 0x3F, red 0x3F: full red and green over a weak blue give yellow.
constexpr uint32_t COLOUR_FLASH_YELLOW = 0x153F3F;
constexpr uint32_t COLOUR_FLASH_MAGENTA = 0x3F153F;
constexpr uint32_t COLOUR_FLASH_RED = 0x15153F;

// A door or a curtain of frames played once: forward opens, backward closes.
constexpr int16_t ONE_CYCLE = 1;
// Hide and Show pass this count too, though their modes step through no frames.
constexpr int16_t ENDLESS = 0;

// Answers of ACT_ASK: stored plain, or scrambled with answer_key.
constexpr int16_t PLAIN_ANSWER = 0;
// Ask stores the flag and the answer as they come and scrambles nothing itself, so with this flag
// the text handed over must be scrambled already.
constexpr int16_t SCRAMBLED_ANSWER = 1;

namespace script {

// Fills in the two fields common to all kinds. What a constructor below doesn't set stays as
// Action's own definition leaves it, so the meaning of n, text and list depends on kind.
constexpr Action Record(Action_kind kind, int16_t delay) {
    Action a;
    a.kind = kind;
    a.delay = delay;
    return a;
}

// Here, as in the branching actions, the list is named and not copied: it must live as long as the
// record.
constexpr Action Run(Action_list list, int16_t delay = 0) {
    Action a = Record(ACT_RUN_LIST, delay);
    a.list[0] = list;
    return a;
}

// Hide, Show, Open_door and Close_door all end here and yield ACT_ANIMATE; by kind alone they
// can't be told apart, only by n[2]. The three numbers share a type, so exchanged arguments
// compile.
constexpr Action Animate(int16_t object, int16_t cycles, int16_t mode, int16_t delay = 0) {
    Action a = Record(ACT_ANIMATE, delay);
    a.n[0] = object;
    a.n[1] = cycles;
    a.n[2] = mode;
    return a;
}

// Erased at the next redraw.
constexpr Action Hide(int16_t object, int16_t delay = 0) {
    return Animate(object, ENDLESS, ANIM_HIDE, delay);
}

// Drawn with its present frame, without stepping.
constexpr Action Show(int16_t object, int16_t delay = 0) {
    return Animate(object, ENDLESS, ANIM_STILL, delay);
}

// Open_door(OBJ_GARDEN_DOOR) gives n[0] = 26, n[1] = 1 and n[2] = ANIM_FORWARD.
constexpr Action Open_door(int16_t object, int16_t delay = 0) {
    return Animate(object, ONE_CYCLE, ANIM_FORWARD, delay);
}

constexpr Action Close_door(int16_t object, int16_t delay = 0) {
    return Animate(object, ONE_CYCLE, ANIM_BACKWARD, delay);
}

constexpr Action Place(int16_t object, int16_t x, int16_t y, int16_t delay = 0) {
    Action a = Record(ACT_PLACE, delay);
    a.n[0] = object;
    a.n[1] = x;
    a.n[2] = y;
    return a;
}

// The list for success goes into list[0] and the other into list[1], the order that the If_
// constructors keep as well.
constexpr Action Ask(int16_t scramble, const char* question, const char* answer,
                     Action_list right, Action_list wrong, int16_t delay = 0) {
    Action a = Record(ACT_ASK, delay);
    a.n[0] = scramble;
    a.text[0] = question;
    a.text[1] = answer;
    a.list[0] = right;
    a.list[1] = wrong;
    return a;
}

// A colour needs 24 bits and a slot holds 16, so it is split: COLOUR_FLASH_YELLOW, 0x153F3F,
// becomes n[0] = 0x3F3F and n[1] = 0x15. With 6-bit components the low half stays at or below
// 0x3F3F and so never turns negative, which would spoil the upper half when the two are joined.
constexpr Action Set_background(uint32_t colour, int16_t delay = 0) {
    Action a = Record(ACT_BACKGROUND, delay);
    a.n[0] = static_cast<int16_t>(colour & 0xFFFF);
    a.n[1] = static_cast<int16_t>(colour >> 16);
    return a;
}

constexpr Action Velocity(int16_t object, int16_t vx, int16_t vy, int16_t delay = 0) {
    Action a = Record(ACT_VELOCITY, delay);
    a.n[0] = object;
    a.n[1] = vx;
    a.n[2] = vy;
    return a;
}

constexpr Action Carry(int16_t object, int16_t flag, int16_t delay = 0) {
    Action a = Record(ACT_CARRY, delay);
    a.n[0] = object;
    a.n[1] = flag;
    return a;
}

constexpr Action At_feet(int16_t object, int16_t delay = 0) {
    Action a = Record(ACT_AT_FEET, delay);
    a.n[0] = object;
    return a;
}

constexpr Action Screen(int16_t screen, int16_t delay = 0) {
    Action a = Record(ACT_SCREEN, delay);
    a.n[0] = screen;
    return a;
}

constexpr Action Set_state(int16_t object, int16_t value, int16_t delay = 0) {
    Action a = Record(ACT_SET_STATE, delay);
    a.n[0] = object;
    a.n[1] = value;
    return a;
}

constexpr Action Set_path(int16_t object, int16_t path, int16_t speed_x, int16_t speed_y,
                          int16_t delay = 0) {
    Action a = Record(ACT_PATH, delay);
    a.n[0] = object;
    a.n[1] = path;
    a.n[2] = speed_x;
    a.n[3] = speed_y;
    return a;
}

constexpr Action If_state(int16_t object, int16_t value, Action_list equal, Action_list other,
                          int16_t delay = 0) {
    Action a = Record(ACT_IF_STATE, delay);
    a.n[0] = object;
    a.n[1] = value;
    a.list[0] = equal;
    a.list[1] = other;
    return a;
}

constexpr Action Say(const char* text, int16_t delay = 0) {
    Action a = Record(ACT_SAY, delay);
    a.text[0] = text;
    return a;
}

constexpr Action Swap_looks(int16_t object_a, int16_t object_b, int16_t delay = 0) {
    Action a = Record(ACT_SWAP_LOOKS, delay);
    a.n[0] = object_a;
    a.n[1] = object_b;
    return a;
}

constexpr Action If_screen(int16_t screen, Action_list equal, Action_list other,
                           int16_t delay = 0) {
    Action a = Record(ACT_IF_SCREEN, delay);
    a.n[0] = screen;
    a.list[0] = equal;
    a.list[1] = other;
    return a;
}

// Laid out like Set_path, but n[1] is a target here and a path there; the compiler won't notice
// one used for the other.
constexpr Action Head_for(int16_t object, int16_t target, int16_t speed_x, int16_t speed_y,
                          int16_t delay = 0) {
    Action a = Record(ACT_HEAD_FOR, delay);
    a.n[0] = object;
    a.n[1] = target;
    a.n[2] = speed_x;
    a.n[3] = speed_y;
    return a;
}

constexpr Action Set_sequence(int16_t object, int16_t index, int16_t delay = 0) {
    Action a = Record(ACT_SEQUENCE, delay);
    a.n[0] = object;
    a.n[1] = index;
    return a;
}

constexpr Action Set_bits(int16_t object, int16_t bits, int16_t delay = 0) {
    Action a = Record(ACT_SET_BITS, delay);
    a.n[0] = object;
    a.n[1] = bits;
    return a;
}

constexpr Action Clear_bits(int16_t object, int16_t bits, int16_t delay = 0) {
    Action a = Record(ACT_CLEAR_BITS, delay);
    a.n[0] = object;
    a.n[1] = bits;
    return a;
}

// The first list is for all the named bits being set; when only some are, the second applies.
constexpr Action If_bits(int16_t object, int16_t bits, Action_list all_set, Action_list other,
                         int16_t delay = 0) {
    Action a = Record(ACT_IF_BITS, delay);
    a.n[0] = object;
    a.n[1] = bits;
    a.list[0] = all_set;
    a.list[1] = other;
    return a;
}

// Holds a kind and no object, so it can't single out one object's actions. ACT_ANIMATE covers
// hiding, showing and doors as well.
constexpr Action Cancel_kind(int16_t kind, int16_t delay = 0) {
    Action a = Record(ACT_CANCEL_KIND, delay);
    a.n[0] = kind;
    return a;
}

constexpr Action Game_over(int16_t delay = 0) { return Record(ACT_GAME_OVER, delay); }

constexpr Action At_hero(int16_t object, int16_t delay = 0) {
    Action a = Record(ACT_AT_HERO, delay);
    a.n[0] = object;
    return a;
}

constexpr Action Quit(int16_t delay = 0) { return Record(ACT_QUIT, delay); }

constexpr Action Give_bonus(int16_t index, int16_t delay = 0) {
    Action a = Record(ACT_BONUS, delay);
    a.n[0] = index;
    return a;
}

// Lets If_in_rect take its corners as one braced argument, apart from the object and the delay.
struct Rect {
    int16_t x1, y1, x2, y2;
};

// Takes five number slots, more than any other constructor here, so Action's n can't be shorter
// than that. The corners are stored as given, without sorting.
constexpr Action If_in_rect(int16_t object, Rect r, Action_list inside, Action_list outside,
                            int16_t delay = 0) {
    Action a = Record(ACT_IF_IN_RECT, delay);
    a.n[0] = object;
    a.n[1] = r.x1;
    a.n[2] = r.y1;
    a.n[3] = r.x2;
    a.n[4] = r.y2;
    a.list[0] = inside;
    a.list[1] = outside;
    return a;
}

constexpr Action Tune(const char* notes, int16_t delay = 0) {
    Action a = Record(ACT_TUNE, delay);
    a.text[0] = notes;
    return a;
}

// The record names the object and no amount; the same holds for Sub_points.
constexpr Action Add_points(int16_t object, int16_t delay = 0) {
    Action a = Record(ACT_ADD_POINTS, delay);
    a.n[0] = object;
    return a;
}

constexpr Action Sub_points(int16_t object, int16_t delay = 0) {
    Action a = Record(ACT_SUB_POINTS, delay);
    a.n[0] = object;
    return a;
}

constexpr Action If_carried(int16_t object, Action_list carried, Action_list not_carried,
                            int16_t delay = 0) {
    Action a = Record(ACT_IF_CARRIED, delay);
    a.n[0] = object;
    a.list[0] = carried;
    a.list[1] = not_carried;
    return a;
}

// A record that stands in more than one list: lists name it with Use.
struct Shared {
    // Not owned. The wrapper's type is what makes Script pick the Put that stores only an address.
    const Action* record;
};

// Keeps the address of its argument, so pass a named record that outlives every list using it, not
// a temporary.
constexpr Shared Use(const Action& record) { return Shared{&record}; }

}  // namespace script

// An Action_list together with the records that belong to it alone. Each step is either a
// record of its own (stored in `records`) or a shared record named with Use (its slot in
// `records` stays unused). `list` is the null-terminated Action_list the owners hold; a list
// may name itself in its own steps (a loop) because its address is known before it is built.
template <std::size_t N>
struct Script {
    // list points into this array, so a Script must stay where it was built: a copy's list would
    // still name the records of the first one.
    Action records[N];
    const Action* list[N + 1];

    // The comma fold runs from left to right, so i++ gives the steps their slots in the order
    // written. Being explicit, it keeps a lone Action from turning into a Script<1> unasked.
    template <class... Steps>
    constexpr explicit Script(Steps... steps) : records{}, list{} {
        // With fewer steps than N a null would end the list early, and with more Put would write
        // past both arrays.
        static_assert(sizeof...(Steps) == N, "a Script's size is its number of steps");
        std::size_t i = 0;
        (Put(i++, steps), ...);
        list[N] = nullptr;
    }

  private:
    // Script<2>(Say("A"), Use(r)) stores the Say in records[0] and makes list &records[0], &r,
    // null; records[1] keeps its empty value.
    constexpr void Put(std::size_t i, const Action& own) {
        records[i] = own;
        list[i] = &records[i];
    }
    // Nothing is copied, so all lists that name the record share the one object.
    constexpr void Put(std::size_t i, script::Shared shared) { list[i] = shared.record; }
};
