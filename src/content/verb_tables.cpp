// The objects' own verbs: for each object that has them, the entries that answer a verb with
// the things the hero must carry, the state needed, the reply and the script queued.
#include "content/verb_tables.h"

#include "content/vocabulary.h"
#include "content/scripts.h"

namespace {

// Defines, as constant data, how single objects answer verbs. An entry names the verb, what must
// be carried and the state it starts from, then gives the new state, a reply and a script to
// queue; missing_text and state_text answer when a condition fails. Null-ended tables at the end
// collect the entries object by object, and some entries and one whole table are shared. A plain
// change of state is made by the entry itself, while effects on other objects are left to the
// script. ANY_STATE marks entries that hold whatever the state is, so none of them carries a
// state_text, and 255 can't serve as a real state.
constexpr uint8_t ANY_STATE = 255;

// Objects the hero must carry for an entry to act, by their canonical names.
constexpr const Word_list* needs_key[] = {&noun_key, nullptr};
// Like the other lists here it ends in nullptr, since the entry holds a bare pointer and no count.
// A second required object would go before the null.
constexpr const Word_list* needs_pumpkin[] = {&noun_pumpkin, nullptr};
constexpr const Word_list* needs_candle[] = {&noun_candle, nullptr};
constexpr const Word_list* needs_mask[] = {&noun_mask, nullptr};
constexpr const Word_list* needs_oil[] = {&noun_oil, nullptr};
constexpr const Word_list* needs_knife[] = {&noun_knife, nullptr};
constexpr const Word_list* needs_bung[] = {&noun_bung, nullptr};

// Missing_text for want of the candle, shared by the cupboard and the shed, so the wording has to
// suit both.
constexpr const char too_dark[] = "It is too dark to see\nanything in there";
constexpr const char not_carried[] = "You don't have it";
// Used by entries that close something. For the front door it covers two states, locked (0) and
// unlocked (1), because the door is shut in both.
constexpr const char already_closed[] = "It is already closed";
constexpr const char already_open[] = "It is already open";

// Knocking on any door: one entry in the tables of all seven.
constexpr Object_verb knock = {
    .verb_list = &verb_knock, .need_state = ANY_STATE, .new_state = 0, .reply = "Nobody answers!"};

// 1 front door: state 0 locked, 1 unlocked, 2 open.
// Hardened: "lock" on the open door also closes it, as "close" does: it answered "Ok." and set
// the state to locked while the door stood open to walk through (and "open" then said it was
// locked).
// Quirk: locking takes the open door only, so on a closed door that is unlocked it answers
// "It is already locked" (and the door stays unlocked), as the table's one state text says.
constexpr Object_verb front_door_lock = {
    .verb_list = &verb_lock, .needed = needs_key, .missing_text = "You don't have the key",
    .need_state = 2, .new_state = 0, .state_text = "It is already locked", .reply = "Ok.",
    .actions = front_door_closes.list};
// Takes the door from 0 to 1 and queues no script, since nothing moves on screen until the door is
// opened. An open door (2) also gets the state text.
constexpr Object_verb front_door_unlock = {
    .verb_list = &verb_unlock, .needed = needs_key, .missing_text = "You don't have the key",
    .need_state = 0, .new_state = 1, .state_text = "It is already unlocked", .reply = "Ok."};
// Starts from state 1, so a locked door has to be unlocked first. The full round is unlock 0 to 1,
// open 1 to 2, close 2 to 0.
constexpr Object_verb front_door_open = {
    .verb_list = &verb_open, .need_state = 1, .new_state = 2, .state_text = "It is locked",
    .actions = front_door_opens.list};
// Closing leads to state 0, not 1, so it locks the door as well. The next "open" is answered "It
// is locked" until the key has been used again.
constexpr Object_verb front_door_close = {
    .verb_list = &verb_close, .need_state = 2, .new_state = 0, .state_text = already_closed,
    .actions = front_door_closes.list};

// 5 pumpkin: broken open in four ways, once.
constexpr Object_verb pumpkin_attack = {
    .verb_list = &verb_attack, .need_state = 0, .new_state = 1, .reply = "Ok.",
    .actions = pumpkin_breaks.list};
// Makes the same step from 0 to 1 as the attack. That step is what limits the breaking to once:
// with the state at 1, none of the four entries matches any more.
constexpr Object_verb pumpkin_break = {
    .verb_list = &verb_break, .need_state = 0, .new_state = 1, .reply = "Ok.",
    .actions = pumpkin_breaks.list};
constexpr Object_verb pumpkin_open = {
    .verb_list = &verb_open, .need_state = 0, .new_state = 1, .reply = "Ok.",
    .actions = pumpkin_breaks.list};
// The one way of breaking it that asks for the pumpkin to be carried. It has no "Ok." either, so
// what the player sees comes from the script.
constexpr Object_verb pumpkin_drop = {
    .verb_list = &verb_drop, .needed = needs_pumpkin, .missing_text = not_carried, .need_state = 0,
    .new_state = 1, .actions = pumpkin_breaks.list};

// 7 and 8 doors on the landing: state 1 while the hero goes through.
constexpr Object_verb bedroom_door_open = {
    .verb_list = &verb_open, .need_state = 0, .new_state = 1, .state_text = already_open,
    .actions = bedroom_door_opens.list};
// Separate from the bedroom's entry only because it queues another script; states and text are the
// same.
constexpr Object_verb bathroom_door_open = {
    .verb_list = &verb_open, .need_state = 0, .new_state = 1, .state_text = already_open,
    .actions = bathroom_door_opens.list};
// Queues no script, so it names no particular door and can stand in the tables of both.
constexpr Object_verb landing_door_close = {
    .verb_list = &verb_close, .need_state = 1, .new_state = 0, .state_text = already_closed};
constexpr Object_verb landing_door_unlock = {
    .verb_list = &verb_unlock, .need_state = ANY_STATE, .new_state = 0,
    .reply = "It's not locked!"};

// 12 cupboard, 13 knife, 14 whistle.
constexpr Object_verb cupboard_look = {
    .verb_list = &verb_look, .needed = needs_candle, .missing_text = too_dark,
    .need_state = ANY_STATE, .new_state = 0, .actions = cupboard_looked_into.list};
// The state stays 0 here, as taking is left to the script. The same holds for the whistle.
constexpr Object_verb knife_take = {
    .verb_list = &verb_take, .need_state = 0, .new_state = 0, .actions = knife_taken.list};
constexpr Object_verb whistle_take = {
    .verb_list = &verb_take, .need_state = 0, .new_state = 0, .actions = whistle_taken.list};
// Leaves the state at 0, so the whistle can be blown again and again.
constexpr Object_verb whistle_blow = {
    .verb_list = &verb_blow, .need_state = 0, .new_state = 0, .reply = "Ok.",
    .actions = whistle_blown.list};

// 15 wardrobe.
constexpr Object_verb wardrobe_open = {
    .verb_list = &verb_open, .need_state = 0, .new_state = 1, .state_text = already_open,
    .actions = wardrobe_opens.list};
// The reverse of opening, from 1 back to 0, with a script of its own for the way back.
constexpr Object_verb wardrobe_close = {
    .verb_list = &verb_close, .need_state = 1, .new_state = 0, .state_text = already_closed,
    .actions = wardrobe_closes.list};

// 18 mask: state 1 while worn.
constexpr Object_verb mask_wear = {
    .verb_list = &verb_wear, .needed = needs_mask, .missing_text = not_carried, .need_state = 0,
    .new_state = 1, .state_text = "You are already wearing it\nyou cross-eyed baboon!",
    .reply = "Ok.", .actions = mask_swapped.list};
// Queues the same script as putting the mask on, so that script has to serve both directions; the
// entries differ in their states, 0 to 1 and 1 to 0.
constexpr Object_verb mask_off = {
    .verb_list = &verb_off, .need_state = 1, .new_state = 0,
    .state_text = "You don't have it on,\nI know it's hard to tell!", .reply = "Ok.",
    .actions = mask_swapped.list};
// Only a mask in state 0 can be dropped. While it is worn (1) the state text answers and the
// script isn't queued.
constexpr Object_verb mask_drop = {
    .verb_list = &verb_drop, .need_state = 0, .new_state = 0,
    .state_text = "You'll need to\ntake it off first", .actions = mask_dropped.list};

// 21 chop.
constexpr Object_verb chop_eat = {
    .verb_list = &verb_eat, .need_state = 0, .new_state = 0, .actions = chop_eaten.list};
// The script picks the outcome by screen: in the store room the dog gets the chop, anywhere else
// it is lost. In both cases the script also ends the carrying, so no state is needed here.
constexpr Object_verb chop_throw = {
    .verb_list = &verb_throw, .need_state = 0, .new_state = 0, .actions = chop_thrown.list};

// 26 shed door and 39 mummy's door (one table): state 1 once the combination is found.
constexpr Object_verb combination_door_open = {
    .verb_list = &verb_open, .need_state = 0, .new_state = 0, .state_text = already_open,
    .actions = combination_asked.list};
// Sets the state back to 0, so opening the door again means answering the combination again. The
// script closes OBJ_GARDEN_DOOR by name, whichever door the verb was used on.
constexpr Object_verb combination_door_close = {
    .verb_list = &verb_close, .need_state = 1, .new_state = 0, .state_text = already_closed,
    .actions = garden_door_closes.list};

// 27 shed (state 1 once the oilcan is gone) and 28 oil.
constexpr Object_verb shed_look = {
    .verb_list = &verb_look, .needed = needs_candle, .missing_text = too_dark, .need_state = 0,
    .new_state = 0, .state_text = "There is nothing in there",
    .reply = "By the light of the candle you\nsee rakes, a rusty mower and, on\n"
             "a shelf, an oilcan."};
// The script sets the state of the shed, not of the oil. Looking into the shed with the candle
// shows the oilcan while the shed is at 0; after the taking it is at 1 and the answer is "There is
// nothing in there".
constexpr Object_verb oil_take = {
    .verb_list = &verb_take, .need_state = 0, .new_state = 0, .actions = oil_taken.list};
constexpr Object_verb oil_rub = {
    .verb_list = &verb_rub, .need_state = 0, .new_state = 0,
    .reply = "I said it's an oil-CAN,\nnot an oil-LAMP dummy!"};

// 30 carpet.
constexpr Object_verb carpet_move = {
    .verb_list = &verb_move, .need_state = 0, .new_state = 0, .reply = "Ok.",
    .actions = carpet_moved.list};
// All three carpet entries queue one script, which hides the carpet and shows the trapdoor. The
// state stays 0, so visibility is what records the move.
constexpr Object_verb carpet_lift = {
    .verb_list = &verb_lift, .need_state = 0, .new_state = 0, .reply = "Ok.",
    .actions = carpet_moved.list};
constexpr Object_verb carpet_under = {
    .verb_list = &verb_under, .need_state = 0, .new_state = 0, .reply = "Ok.",
    .actions = carpet_moved.list};

// 31 trapdoor and 32 its bolt: state 0 rusted, 1 oiled, 2 drawn.
constexpr Object_verb trap_open = {
    .verb_list = &verb_open, .need_state = 0, .new_state = 0, .actions = trapdoor_tried.list};
// Opening has no such state change in its entry, because the script first checks the bolt and may
// refuse.
constexpr Object_verb trap_close = {
    .verb_list = &verb_close, .need_state = 1, .new_state = 0, .state_text = already_closed,
    .reply = "Ok.", .actions = trapdoor_closes.list};
// Needed before the bolt can be drawn: it makes the step from 0 to 1 that opening starts from.
// States 1 and 2 both count as oiled.
constexpr Object_verb bolt_oil = {
    .verb_list = &verb_oil, .needed = needs_oil,
    .missing_text = "You don't have anything\nto oil it with", .need_state = 0, .new_state = 1,
    .state_text = "You already oiled it,\nwhy don't you just\nopen it???", .reply = "Ok."};
constexpr const char bolt_stuck[] = "Despite your best efforts the\nbolt refuses to budge";
// From state 0 the bolt is still rusted, and bolt_stuck is the player's hint that something must
// be done to it first.
constexpr Object_verb bolt_open = {
    .verb_list = &verb_open, .need_state = 1, .new_state = 2, .state_text = bolt_stuck,
    .reply = "Ok."};
constexpr Object_verb bolt_unlock = {
    .verb_list = &verb_unlock, .need_state = 1, .new_state = 2, .state_text = bolt_stuck,
    .reply = "Ok."};
// Goes back to 1, not 0: a bolt once oiled stays oiled and can be drawn again without the oilcan.
// States 0 and 1 are both shut, hence one text for the two.
constexpr Object_verb bolt_close = {
    .verb_list = &verb_close, .need_state = 2, .new_state = 1, .state_text = already_closed,
    .reply = "Ok."};
constexpr Object_verb bolt_lock = {
    .verb_list = &verb_lock, .need_state = 2, .new_state = 1, .state_text = already_closed,
    .reply = "Ok."};

// 40 gold.
constexpr Object_verb gold_give = {
    .verb_list = &verb_give, .need_state = 0, .new_state = 0, .actions = gold_given.list};

// 41 boat: state 0 at the near shore, 2 crossing, 1 at the far shore.
constexpr Object_verb boat_get_in = {
    .verb_list = &verb_get_in, .need_state = ANY_STATE, .new_state = 0,
    .actions = boat_boarded.list};
// The boat's three entries accept every state, so whatever depends on the shore or on a crossing
// has to be decided in their scripts.
constexpr Object_verb boat_get_out = {
    .verb_list = &verb_get_out, .need_state = ANY_STATE, .new_state = 0, .actions = boat_left.list};
constexpr Object_verb boat_push = {
    .verb_list = &verb_push, .need_state = ANY_STATE, .new_state = 0, .actions = boat_pushed.list};

// 42 rope: state 1 once cut.
constexpr Object_verb rope_cut_entry = {
    .verb_list = &verb_cut, .needed = needs_knife,
    .missing_text = "You don't have anything\nto cut it with", .need_state = 0, .new_state = 1,
    .state_text = "I believe you already did!", .reply = "The boat is now floating free!",
    .actions = rope_cut.list};
// Answers with text alone. Of the rope's three entries, only the cutting changes the state and
// queues a script.
constexpr Object_verb rope_untie = {
    .verb_list = &verb_untie, .need_state = ANY_STATE, .new_state = 0,
    .reply = "The knots are wet and swollen.\nYou will never undo them!"};
constexpr Object_verb rope_break = {
    .verb_list = &verb_break, .need_state = ANY_STATE, .new_state = 0,
    .reply = "It's far too strong for that.\nYou need something sharp."};

// 43 old man: state 1 once the quiz is passed.
constexpr const char old_man_reproof[] =
    "Shame on you! Would you strike an\nold man who has done you no harm?\nHe only wants to "
    "know whether\nyou have kept your eyes open.\nTalk to him instead, and mind\nyour manners!";
// Applies while the quiz is still unpassed (state 0). Attack and break share the reproof, which
// steers the player towards talking.
constexpr Object_verb old_man_attack = {
    .verb_list = &verb_attack, .need_state = 0, .new_state = 0, .reply = old_man_reproof};
constexpr Object_verb old_man_break = {
    .verb_list = &verb_break, .need_state = 0, .new_state = 0, .reply = old_man_reproof};
// Holds in every state, so the script is queued after the quiz is passed as well as before.
constexpr Object_verb old_man_talk = {
    .verb_list = &verb_talk, .need_state = ANY_STATE, .new_state = 0,
    .actions = old_man_talked_to.list};

// 47 Igor and 48 bung.
constexpr Object_verb igor_push = {
    .verb_list = &verb_push, .need_state = 0, .new_state = 0, .actions = igor_pushed.list};
constexpr Object_verb bung_plug = {
    .verb_list = &verb_plug, .needed = needs_bung, .missing_text = not_carried, .need_state = 0,
    .new_state = 1, .reply = "Ok.", .actions = bung_plugged.list};

}  // namespace

// Each table must end in nullptr, as its length isn't stored. A const array is private to its file
// unless an extern declaration comes first, so a new table needs one in verb_tables.h to be used
// elsewhere.
const Object_verb* const front_door_verbs[] = {&front_door_lock, &front_door_unlock,
                                               &front_door_open, &front_door_close, &knock,
                                               nullptr};
const Object_verb* const pumpkin_verbs[] = {&pumpkin_attack, &pumpkin_break, &pumpkin_open,
                                            &pumpkin_drop, nullptr};
// Differs from the bathroom's table in its first entry only; a change to one of the shared entries
// alters both doors.
const Object_verb* const bedroom_door_verbs[] = {&bedroom_door_open, &landing_door_close,
                                                 &landing_door_unlock, &knock, nullptr};
const Object_verb* const bathroom_door_verbs[] = {&bathroom_door_open, &landing_door_close,
                                                  &landing_door_unlock, &knock, nullptr};
const Object_verb* const cupboard_verbs[] = {&cupboard_look, nullptr};
const Object_verb* const knife_verbs[] = {&knife_take, nullptr};
const Object_verb* const whistle_verbs[] = {&whistle_take, &whistle_blow, nullptr};
const Object_verb* const wardrobe_verbs[] = {&wardrobe_open, &wardrobe_close, &knock, nullptr};
const Object_verb* const mask_verbs[] = {&mask_wear, &mask_off, &mask_drop, nullptr};
const Object_verb* const chop_verbs[] = {&chop_eat, &chop_throw, nullptr};
// Serves two doors, which is why the knock entry stands in six tables yet covers seven doors. The
// right answer sets the state to 1 in the script, so a wrong one leaves the door at 0 and it can
// be tried again.
const Object_verb* const combination_door_verbs[] = {&combination_door_open,
                                                     &combination_door_close, &knock, nullptr};
const Object_verb* const shed_verbs[] = {&shed_look, nullptr};
const Object_verb* const oil_verbs[] = {&oil_take, &oil_rub, nullptr};
const Object_verb* const carpet_verbs[] = {&carpet_move, &carpet_lift, &carpet_under, nullptr};
// Opening depends on the bolt's state, not just the trapdoor's: the script lets the hero down only
// with the bolt at 2, and otherwise says it is bolted.
const Object_verb* const trap_verbs[] = {&trap_open, &trap_close, &knock, nullptr};
// The way through is oil 0 to 1, then open or unlock 1 to 2, after which the trapdoor gives way.
// Close or lock returns the bolt to 1 and bars the trapdoor again.
const Object_verb* const bolt_verbs[] = {&bolt_oil, &bolt_open, &bolt_unlock, &bolt_close,
                                         &bolt_lock, nullptr};
const Object_verb* const gold_verbs[] = {&gold_give, nullptr};
const Object_verb* const boat_verbs[] = {&boat_get_in, &boat_get_out, &boat_push, nullptr};
const Object_verb* const rope_verbs[] = {&rope_cut_entry, &rope_untie, &rope_break, nullptr};
const Object_verb* const old_man_verbs[] = {&old_man_attack, &old_man_break, &old_man_talk,
                                            nullptr};
const Object_verb* const igor_verbs[] = {&igor_push, nullptr};
// Plugging needs the bung in hand and moves its state from 0 to 1, so the entry matches only once
// unless something sets the state back.
const Object_verb* const bung_verbs[] = {&bung_plug, nullptr};
