// Saved games: the layout to the byte, a known world written and read back, pending events and
// costumes across a restore, every kind of damaged file refused with the game unchanged, and
// saves that fail without losing the game in the slot.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cstring>

#include "content/scripts.h"
#include "content/tables.h"
#include "content/verb_tables.h"
#include "content/vocabulary.h"
#include "core/main_loop.h"
#include "interpreter/interpreter.h"
#include "platform/posix/replace_file.h"
#include "saves/save_dialog.h"
#include "saves/save_references.h"
#include "support/files_fixture.h"
#include "support/game_exit.h"
#include "world/story_index.h"

namespace files_test {
namespace {

uint16_t U16(const Bytes& b, std::size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
uint32_t U32(const Bytes& b, std::size_t at) { return U16(b, at) | uint32_t{U16(b, at + 2)} << 16; }
void Set16(Bytes& b, std::size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

std::size_t Object_at(int i, std::size_t field) {
    return saved_objects_at + saved_object_size * i + field;
}
std::size_t Event_at(int i, std::size_t field) {
    return saved_event_pool_at + saved_event_size * i + field;
}

constexpr std::size_t field_names = 0, field_description = 2, field_path = 4, field_speed_x = 6,
                      field_near_actions = 8, field_sequence_count = 10, field_frame = 12,
                      field_sequences = 14, field_anim_mode = 30, field_screen = 36, field_x = 38,
                      field_vx = 46, field_verbs = 52, field_carried = 54, field_layer = 58,
                      field_saved_sequence = 60, field_saved_frame = 61;
constexpr std::size_t paddings[] = {11, 37, 49, 57};
// Byte k of the block the objects' padding makes, read in order.
std::size_t Free_byte(std::size_t k) { return Object_at(static_cast<int>(k / 4), paddings[k % 4]); }
constexpr const char* unknown_numbering =
    "it was saved by a version of the game unknown to this one";
constexpr std::size_t event_action = 0, event_screen_bound = 2, event_due = 4, event_prev = 8,
                      event_next = 10;

constexpr int candle = 11, cupboard = 12, pumpkin = 5, door = 1, butler = 20, monkey = 19,
              cave_hero = 44;

// Runs an action record at once, as the queue would.
void Run_now(Action& a) {
    Queue_action(a);
    Run_due_events();
}

using Save_game_test = Files_test;

TEST_F(Save_game_test, LayoutToTheByte) {
    world.score = 42;
    world.bonuses[3].awarded = 1;
    world.objects[pumpkin].x = -3;
    hero().vx = -5;
    hero().carried = 0;
    Object& c = world.objects[candle];
    ASSERT_EQ(c.sequence_count, 1);
    ASSERT_EQ(c.sequences[0].frame_count, 2);
    c.frame = c.sequences[0].first->next;
    Init_queue();
    game_clock.ticks = 0x01020304;
    const Action& first = *house_tune.list[0];
    const Action& second = *butler_near.list[0];
    Queue_action(first);
    Queue_action(second);

    ASSERT_TRUE(Save_game("QBX1.sav", "golden"));
    const Bytes b = Read_file("QBX1.sav");
    ASSERT_EQ(b.size(), 3733u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "2.1R");
    EXPECT_EQ(std::string(b.begin() + 4, b.begin() + 11), std::string("golden\0", 7));
    for (std::size_t i = 11; i < saved_objects_at; ++i) EXPECT_EQ(b[i], 0) << i;

    // References as indices in the content's order: the hero's names and description come
    // first; the door's verb table is the first one; the butler's near list the first list.
    EXPECT_EQ(U16(b, Object_at(0, field_names)), 0);
    EXPECT_EQ(U16(b, Object_at(0, field_description)), 1);
    EXPECT_EQ(U16(b, Object_at(door, field_names)), 1);
    EXPECT_EQ(U16(b, Object_at(door, field_verbs)), 1);
    EXPECT_EQ(U16(b, Object_at(0, field_verbs)), 0) << "no verb table";
    EXPECT_EQ(U16(b, Object_at(butler, field_near_actions)), 1);
    EXPECT_EQ(U16(b, Object_at(door, field_near_actions)), 0) << "no near list";
    EXPECT_EQ(U16(b, Object_at(cupboard, field_description)), 0) << "no description";
    EXPECT_EQ(U16(b, Object_at(pumpkin, field_verbs)), Verbs_reference(pumpkin_verbs));

    EXPECT_EQ(U16(b, Object_at(0, field_path)), PATH_KEYBOARD);
    EXPECT_EQ(U16(b, Object_at(pumpkin, field_path)), PATH_SCRIPTED);
    EXPECT_EQ(b[Object_at(0, field_vx)], 0xFB);
    EXPECT_EQ(U16(b, Object_at(pumpkin, field_x)), 0xFFFD);
    EXPECT_EQ(b[Object_at(0, field_sequence_count)], 4);
    EXPECT_EQ(b[Object_at(pumpkin, field_screen)], 0);
    EXPECT_EQ(b[Object_at(butler, field_screen)], 3);
    EXPECT_EQ(U16(b, Object_at(candle, field_anim_mode)), ANIM_FORWARD);
    EXPECT_EQ(U16(b, Object_at(candle, field_layer)), LAYER_SORTED);
    EXPECT_EQ(U16(b, Object_at(4, field_layer)), LAYER_BACK);

    // Frames by sequence and position: the candle's second frame, the first of its sequence.
    EXPECT_EQ(U16(b, Object_at(candle, field_frame)), 0x0101);
    EXPECT_EQ(U16(b, Object_at(candle, field_sequences)), 2);
    EXPECT_EQ(U16(b, Object_at(candle, field_sequences + 2)), 0x0100);
    for (std::size_t s = 4; s < 16; ++s) EXPECT_EQ(b[Object_at(candle, field_sequences + s)], 0);
    EXPECT_EQ(b[Object_at(candle, field_saved_sequence)], 0);
    EXPECT_EQ(b[Object_at(candle, field_saved_frame)], 1);
    EXPECT_EQ(U16(b, Object_at(0, field_sequences + 3 * 4)), 2) << "the hero's fourth sequence";
    EXPECT_EQ(U16(b, Object_at(0, field_sequences + 3 * 4 + 2)), 0x0400);
    EXPECT_EQ(U16(b, Object_at(cupboard, field_frame)), 0) << "no picture";
    // The objects' padding, read in order as one block: the numbering's version and
    // fingerprint, then the cancelled records' bitmap (none cancelled here).
    Bytes free_bytes;
    for (int i = 0; i < object_count; ++i) {
        for (std::size_t p : paddings) free_bytes.push_back(b[Object_at(i, p)]);
    }
    EXPECT_EQ(free_bytes[0], Current_numbering().version);
    EXPECT_EQ(U32(free_bytes, 1), Index_fingerprint(the_story));
    for (std::size_t k = 5; k < free_bytes.size(); ++k) EXPECT_EQ(free_bytes[k], 0) << k;

    EXPECT_EQ(b[saved_swapped_with_at], 0);
    EXPECT_EQ(b[saved_score_at], 42);
    EXPECT_EQ(b[saved_bonuses_at + 2 * 3], bonus_points[3]);
    EXPECT_EQ(b[saved_bonuses_at + 2 * 3 + 1], 1);
    EXPECT_EQ(b[saved_bonuses_at + 2 * 9], bonus_points[9]);
    EXPECT_EQ(U32(b, saved_ticks_at), 0x01020304u);

    // Two events from a fresh pool: records 0 and 1 (references 1 and 2) in due order, the
    // free list from record 2.
    const uint32_t due_first = 0x01020304u + std::max<int16_t>(first.delay, 0);
    const uint32_t due_second = 0x01020304u + std::max<int16_t>(second.delay, 0);
    ASSERT_LE(due_first, due_second);
    EXPECT_EQ(U16(b, saved_free_events_at), 3);
    EXPECT_EQ(U16(b, saved_queue_head_at), 1);
    EXPECT_EQ(U16(b, saved_queue_tail_at), 2);
    EXPECT_EQ(U16(b, Event_at(0, event_action)), Action_reference(&first));
    EXPECT_NE(U16(b, Event_at(0, event_action)), 0);
    EXPECT_EQ(b[Event_at(0, event_screen_bound)], 1);
    EXPECT_EQ(b[Event_at(0, event_screen_bound + 1)], 0);
    EXPECT_EQ(U32(b, Event_at(0, event_due)), due_first);
    EXPECT_EQ(U16(b, Event_at(0, event_prev)), 0);
    EXPECT_EQ(U16(b, Event_at(0, event_next)), 2);
    EXPECT_EQ(U16(b, Event_at(1, event_action)), Action_reference(&second));
    EXPECT_EQ(U32(b, Event_at(1, event_due)), due_second);
    EXPECT_EQ(U16(b, Event_at(1, event_prev)), 1);
    EXPECT_EQ(U16(b, Event_at(1, event_next)), 0);
    EXPECT_EQ(U16(b, Event_at(2, event_next)), 4);
    EXPECT_EQ(U16(b, Event_at(31, event_next)), 0);
    EXPECT_EQ(U16(b, Event_at(31, event_action)), 0) << "never used";
}

TEST_F(Save_game_test, AKnownWorldReadsBackAsItWasWritten) {
    for (int pass = 0; pass < 30; ++pass) Main_pass();
    world.score = 17;
    world.bonuses[0].awarded = 1;
    world.objects[candle].frame = world.objects[candle].sequences[0].first->next;
    hero().x = 150;
    hero().carried = 0;
    world.objects[pumpkin].carried = 1;
    world.objects[pumpkin].state = 3;
    ASSERT_TRUE(Save_game("QBX4.sav", "a known world"));
    const Bytes saved = Read_file("QBX4.sav");
    const Bytes before = World_bytes();

    // Another game in play: moved, scored, swapped, other events.
    for (int pass = 0; pass < 9; ++pass) Main_pass();
    hero().x = 20;
    world.score = 99;
    world.objects[pumpkin].carried = 0;
    Action swap = script::Swap_looks(0, monkey);
    Run_now(swap);
    const uint32_t clock = game_clock.ticks;
    game_clock.ticks = U32(saved, saved_ticks_at);

    char description[description_size] = "x";
    ASSERT_TRUE(Restore_game("QBX4.sav", description));
    EXPECT_STREQ(description, "a known world");
    EXPECT_EQ(World_bytes(), before);
    EXPECT_EQ(world.objects[candle].frame, world.objects[candle].sequences[0].first->next);
    EXPECT_EQ(world.swapped_with, 0);
    EXPECT_EQ(hero().frame, Frame_at(hero(), hero().saved_sequence, hero().saved_frame));
    EXPECT_NE(clock, game_clock.ticks);
}

TEST_F(Save_game_test, PendingEventsKeepTheirRemainingDelays) {
    Init_queue();
    game_clock.ticks = 5000;
    Queue_action(*house_tune.list[0]);
    Queue_action(*butler_near.list[0]);
    First_event()->due = 5000 + 5;
    ::Event_at(queue.queue_tail)->due = 5000 + 40;
    ASSERT_TRUE(Save_game("QBX0.sav", ""));

    for (uint32_t now : {uint32_t{123}, uint32_t{5000}, uint32_t{900000}, uint32_t{0xFFFFFFF0}}) {
        Init_queue();
        game_clock.ticks = now;
        char description[description_size];
        ASSERT_TRUE(Restore_game("QBX0.sav", description));
        ASSERT_NE(First_event(), nullptr);
        EXPECT_EQ(First_event()->due - now, 5u) << now;
        EXPECT_EQ(::Event_at(queue.queue_tail)->due - now, 40u) << now;
        EXPECT_EQ(First_event()->action, house_tune.list[0]);
    }
}

TEST_F(Save_game_test, TheCostumeIsKeptAcrossARestore) {
    Frame* hero_own = hero().sequences[0].first;
    Frame* monkey_own = world.objects[monkey].sequences[0].first;
    Frame* cave_own = world.objects[cave_hero].sequences[0].first;
    Action wear_monkey = script::Swap_looks(0, monkey);
    Run_now(wear_monkey);
    ASSERT_EQ(world.swapped_with, monkey);
    ASSERT_TRUE(Save_game("QBX6.sav", "monkey"));

    // Back to his own looks, then into another costume, before the restore.
    Run_now(wear_monkey);
    Action wear_cave = script::Swap_looks(0, cave_hero);
    Run_now(wear_cave);
    ASSERT_EQ(world.swapped_with, cave_hero);

    char description[description_size];
    ASSERT_TRUE(Restore_game("QBX6.sav", description));
    EXPECT_EQ(world.swapped_with, monkey);
    EXPECT_EQ(hero().sequences[0].first, monkey_own);
    EXPECT_EQ(hero().frame, monkey_own);
    EXPECT_EQ(world.objects[monkey].sequences[0].first, hero_own);
    EXPECT_EQ(world.objects[cave_hero].sequences[0].first, cave_own);
    EXPECT_EQ(world.objects[cave_hero].frame, cave_own);
}

// A game in play and, in `file`, another one to damage.
class Damaged_file_test : public Files_test {
protected:
    void SetUp() override {
        Files_test::SetUp();
        for (int pass = 0; pass < 20; ++pass) Main_pass();
        uint8_t bytes[saved_game_size];
        Encode_saved_game("sound", bytes);
        file.assign(bytes, bytes + saved_game_size);
        hero().x = 33;
        world.score = 77;
        for (int pass = 0; pass < 5; ++pass) Main_pass();
        head = U16(file, saved_queue_head_at) - 1;
        tail = U16(file, saved_queue_tail_at) - 1;
        free_first = U16(file, saved_free_events_at) - 1;
        second = U16(file, Event_at(head, event_next)) - 1;
    }
    Bytes file;
    int head = -1, tail = -1, free_first = -1, second = -1;
};

TEST_F(Damaged_file_test, EveryDamageIsRefusedAndChangesNothing) {
    ASSERT_GE(head, 0);
    ASSERT_GE(second, 0) << "two events queued";
    ASSERT_NE(second, tail) << "three events queued";
    ASSERT_GE(free_first, 0);
    const uint16_t beyond = static_cast<uint16_t>(event_pool_size + 1);
    struct Case {
        const char* name;
        const char* problem;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"one byte short", "it is not a saved game", [](Bytes& b) { b.pop_back(); }},
        {"one byte long", "it is not a saved game", [](Bytes& b) { b.push_back(0); }},
        {"empty", "it is not a saved game", [](Bytes& b) { b.clear(); }},
        {"another tag", "it is not a saved game", [](Bytes& b) { b[3] = 'S'; }},
        {"screen", "a screen out of range",
         [](Bytes& b) { b[Object_at(3, field_screen)] = screen_count; }},
        {"names", "a name out of range",
         [](Bytes& b) { Set16(b, Object_at(3, field_names), 0xFFFF); }},
        {"description", "a description out of range",
         [](Bytes& b) { Set16(b, Object_at(3, field_description), 0xFFFF); }},
        {"near list", "a near list out of range",
         [](Bytes& b) { Set16(b, Object_at(butler, field_near_actions), 0xFFFF); }},
        {"verb table", "a verb table out of range",
         [](Bytes& b) { Set16(b, Object_at(door, field_verbs), 0xFFFF); }},
        {"path", "a path out of range", [](Bytes& b) { Set16(b, Object_at(3, field_path), 4); }},
        {"negative path", "a path out of range",
         [](Bytes& b) { Set16(b, Object_at(3, field_path), 0xFFFF); }},
        {"animation", "an animation out of range",
         [](Bytes& b) { Set16(b, Object_at(3, field_anim_mode), 5); }},
        {"layer", "a layer out of range", [](Bytes& b) { Set16(b, Object_at(3, field_layer), 3); }},
        {"sequence count", "a sequence count unlike the game's",
         [](Bytes& b) { b[Object_at(3, field_sequence_count)] = 4; }},
        {"frame position", "a frame out of range",
         [](Bytes& b) { b[Object_at(door, field_saved_frame)] = 4; }},
        {"frame sequence", "a frame out of range",
         [](Bytes& b) { b[Object_at(door, field_saved_sequence)] = 1; }},
        {"hero's frame", "a frame out of range",
         [](Bytes& b) { b[Object_at(0, field_saved_sequence)] = 4; }},
        {"swap", "a swap with no such object",
         [](Bytes& b) { b[saved_swapped_with_at] = object_count; }},
        {"head reference", "an event reference out of range",
         [&](Bytes& b) { Set16(b, saved_queue_head_at, beyond); }},
        {"free reference", "an event reference out of range",
         [&](Bytes& b) { Set16(b, saved_free_events_at, beyond); }},
        {"next reference", "an event reference out of range",
         [&](Bytes& b) { Set16(b, Event_at(free_first, event_next), beyond); }},
        {"head without tail", "a queue with one end only",
         [](Bytes& b) { Set16(b, saved_queue_tail_at, 0); }},
        {"queue in a circle", "a queue that runs in a circle",
         [&](Bytes& b) { Set16(b, Event_at(tail, event_next), static_cast<uint16_t>(head + 1)); }},
        {"prev disagrees", "a queue whose links disagree",
         [&](Bytes& b) { Set16(b, Event_at(second, event_prev), 0); }},
        {"tail not at the end", "a queue that does not end at its tail",
         [&](Bytes& b) { Set16(b, saved_queue_tail_at, static_cast<uint16_t>(second + 1)); }},
        {"free list into the queue", "a free list that meets a listed event",
         [&](Bytes& b) {
             Set16(b, Event_at(free_first, event_next), static_cast<uint16_t>(head + 1));
         }},
        {"a record on neither list", "events lost from both lists",
         [&](Bytes& b) {
             Set16(b, saved_free_events_at, U16(b, Event_at(free_first, event_next)));
         }},
        {"free list in a circle", "a free list that meets a listed event",
         [&](Bytes& b) {
             Set16(b, Event_at(free_first, event_next), static_cast<uint16_t>(free_first + 1));
         }},
        {"queued event without action", "a queued event without an action",
         [&](Bytes& b) { Set16(b, Event_at(second, event_action), 0); }},
        {"event outliving a screen change", "a queued event not bound to its screen",
         [&](Bytes& b) { b[Event_at(second, event_screen_bound)] = 0; }},
        {"action reference", "an action out of range",
         [&](Bytes& b) { Set16(b, Event_at(head, event_action), 0xFFFF); }},
        {"a numbering of no build", unknown_numbering, [](Bytes& b) { b[Free_byte(0)] = 3; }},
        {"another story's fingerprint", unknown_numbering, [](Bytes& b) { b[Free_byte(1)] ^= 1; }},
        {"a cancelled record beyond the story's", "a cancelled record out of range",
         [](Bytes& b) { b[Free_byte(8 + 500 / 8)] |= 1 << 500 % 8; }},
        {"an earlier build's step that is gone",
         "a pending step of a script this version no longer has",
         [&](Bytes& b) {
             for (std::size_t k = 0; k < object_count * std::size(paddings); ++k)
                 b[Free_byte(k)] = 0;
             Set16(b, Event_at(head, event_action), 153 + 1);  // the butler's old choice
         }},
    };
    for (const Case& c : cases) {
        Bytes damaged = file;
        c.damage(damaged);
        const Bytes before = World_bytes();
        Event* const kept_head = First_event();
        char description[description_size] = "kept";
        const char* problem = Restore_saved_bytes(damaged.data(), damaged.size(), description);
        EXPECT_STREQ(problem, c.problem) << c.name;
        EXPECT_EQ(World_bytes(), before) << c.name;
        EXPECT_EQ(First_event(), kept_head) << c.name;
        EXPECT_STREQ(description, "kept") << c.name;
    }
}

TEST_F(Damaged_file_test, TheSoundFileAndStaleFreeLinksRestore) {
    Bytes stale = file;
    Set16(stale, Event_at(free_first, event_prev), static_cast<uint16_t>(head + 1));
    char description[description_size];
    for (const Bytes* b : {&file, &stale}) {
        EXPECT_EQ(Restore_saved_bytes(b->data(), b->size(), description), nullptr);
        EXPECT_STREQ(description, "sound");
        EXPECT_EQ(hero().x, static_cast<int16_t>(U16(file, Object_at(0, field_x))));
    }
}

TEST_F(Damaged_file_test, AFileThatFailsOrIsGoneAnswersWithABox) {
    Write_file("QBX2.sav", Bytes(file.begin(), file.end() - 1));
    Bytes unknown = file;
    unknown[Free_byte(0)] = 3;
    Write_file("QBX3.sav", unknown);
    const Bytes before = World_bytes();
    char description[description_size];
    EXPECT_FALSE(Restore_game("QBX2.sav", description));
    EXPECT_FALSE(Restore_game("QBX5.sav", description));
    EXPECT_FALSE(Restore_game("QBX3.sav", description));
    EXPECT_EQ(shown,
              (Texts{"No game could be restored from\nQBX2.sav:\nit is not a saved game.",
                     "No game could be restored from\nQBX5.sav:\nNo such file or directory.",
                     "No game could be restored from\nQBX3.sav:\nit was saved by a version of the\n"
                     "game unknown to this one."}));
    EXPECT_EQ(Without_clock(World_bytes()), Without_clock(before));
}

class Failed_save_test : public Files_test {
protected:
    void SetUp() override {
        Files_test::SetUp();
        ASSERT_TRUE(Save_game("QBX2.sav", "the old game"));
        old_file = Read_file("QBX2.sav");
        for (int pass = 0; pass < 5; ++pass) Main_pass();
        hero().x = 44;
        // A save that works first, so that the frames are marked as a failed save marks them.
        ASSERT_TRUE(Save_game("QBX7.sav", ""));
        game = World_bytes();
        shown.clear();
    }
    void Expect_nothing_lost(const char* reason) {
        EXPECT_EQ(Read_file("QBX2.sav"), old_file);
        EXPECT_EQ(Without_clock(World_bytes()), Without_clock(game));
        EXPECT_EQ(shown,
                  Texts{std::string("The game could not be saved in\nQBX2.sav:\n") + reason});
        Main_pass();  // play goes on
    }
    Bytes old_file;
    Bytes game;
};

// The temporary files a save leaves beside `slot` (none, once it has ended).
int Temporaries_beside(const std::string& slot) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(
             fs::path(slot).parent_path().empty() ? fs::path(".") : fs::path(slot).parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(fs::path(slot).filename().string() + ".")) ++count;
    }
    return count;
}

// Each save writes a temporary file of its own: one that another game is writing (here under
// the name every save once used) is left alone, and the save goes on.
TEST_F(Failed_save_test, AnotherGamesTemporaryFileIsLeftAlone) {
    const std::string other = "another game's save under way";
    Write_file("QBX2.sav.tmp", other);
    EXPECT_TRUE(Save_game("QBX2.sav", "the new game"));
    const Bytes now = Read_file("QBX2.sav");
    EXPECT_EQ(std::string(now.begin() + 4, now.begin() + 16), "the new game");
    EXPECT_EQ(Read_file("QBX2.sav.tmp"), Bytes(other.begin(), other.end()));
    EXPECT_TRUE(shown.empty());
}

// Two games save the same slot at once: the second one's whole save falls between the first
// one's temporary file and its rename. Both are saved and told so; the slot holds the game
// renamed last, whole; no temporary file stays.
TEST_F(Failed_save_test, TwoGamesSavingOneSlotAtOnceAreBothWhole) {
    static Bytes second_game;
    second_game = old_file;
    std::fill_n(second_game.begin() + 4, 13, 0);
    std::copy_n("the other one", 13, second_game.begin() + 4);
    static bool second_saved = false;
    second_saved = false;
    platform::replace_pause_for_tests = [] {
        second_saved =
            !platform::Write_through_temporary("QBX2.sav", second_game.data(), second_game.size());
    };
    EXPECT_TRUE(Save_game("QBX2.sav", "the new game"));
    platform::replace_pause_for_tests = nullptr;
    EXPECT_TRUE(second_saved);
    const Bytes now = Read_file("QBX2.sav");
    ASSERT_EQ(now.size(), saved_game_size);
    EXPECT_EQ(std::string(now.begin() + 4, now.begin() + 16), "the new game");
    EXPECT_EQ(Temporaries_beside("QBX2.sav"), 0);
    EXPECT_TRUE(shown.empty());
}

// A save that fails in a folder with a path far longer than a box (734 characters) shows the
// path's end behind "..." in the box, and play goes on.
TEST_F(Failed_save_test, ALongPathIsShortenedInTheBox) {
    std::string path = "QBX7.sav";  // a file: no folder can be made below it
    while (path.size() < 734 - 9)
        path += "/" + std::string(std::min<std::size_t>(120, 734 - 10 - path.size()), 'd');
    path += "/QBX2.sav";
    EXPECT_FALSE(Save_game(path.c_str(), "the new game"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].starts_with("The game could not be saved in\n...")) << shown[0];
    EXPECT_TRUE(shown[0].ends_with("/QBX2.sav:\nNot a directory.")) << shown[0];
    EXPECT_LE(std::count(shown[0].begin(), shown[0].end(), '\n'), 6) << shown[0];
    Main_pass();  // play goes on
}

// Makes a directory unwritable while it lives: for an ordinary user by its permissions, for
// the superuser (whom permissions do not bind) by the file system's immutable flag.
class Unwritable_dir {
public:
    explicit Unwritable_dir(const fs::path& path) : path_(path) {
        if (geteuid() != 0) {
            fs::permissions(path_, fs::perms::owner_write, fs::perm_options::remove);
            made_ = true;
            return;
        }
        const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            made_ = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            immutable_ = made_;
        }
        if (fd >= 0) close(fd);
    }
    ~Unwritable_dir() {
        if (!immutable_) {
            fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
            return;
        }
        const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) close(fd);
    }
    bool made() const { return made_; }

private:
    fs::path path_;
    bool made_ = false;
    bool immutable_ = false;
};

TEST_F(Failed_save_test, AReadOnlyDirectory) {
    std::string reason;
    {
        Unwritable_dir read_only(dir.path());
        if (!read_only.made()) GTEST_SKIP() << "no way to make a directory read-only here";
        EXPECT_FALSE(Save_game("QBX2.sav", "the new game"));
        reason = geteuid() == 0 ? "Operation not permitted." : "Permission denied.";
    }
    Expect_nothing_lost(reason.c_str());
}

// Runs `body` as an ordinary user, whom file permissions bind: in a child process that gives
// up the superuser's rights (its exit status tells the test whether the body's checks held),
// or in this process when it is no superuser. The data directory is handed to that user.
template <class Body>
void As_ordinary_user(const fs::path& dir, Body body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t nobody = 65534;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        ASSERT_EQ(lchown(entry.path().c_str(), nobody, nobody), 0) << entry.path();
    }
    ASSERT_EQ(chown(dir.c_str(), nobody, nobody), 0);
    EXPECT_EXIT(
        {
            if (setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0)
                std::_Exit(2);
            dup2(2, 1);  // the body's failures show in the death test's message
            body();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        lchown(entry.path().c_str(), 0, 0);
    chown(dir.c_str(), 0, 0);
}

// A slot the player made read-only is left alone: the save is refused with the reason.
TEST_F(Failed_save_test, AReadOnlySlotIsNotReplaced) {
    fs::permissions("QBX2.sav",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    As_ordinary_user(dir.path(), [this] {
        EXPECT_FALSE(Save_game("QBX2.sav", "the new game"));
        Expect_nothing_lost("Permission denied.");
        EXPECT_EQ(fs::status("QBX2.sav").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(Temporaries_beside("QBX2.sav"), 0);
    });
}

// A slot that is a symbolic link stays one: the game goes where it points, through a
// temporary file beside the file it points to, and the file keeps its permissions.
TEST_F(Failed_save_test, ASlotThatIsALinkKeepsItsLink) {
    fs::create_directory("elsewhere");
    fs::rename("QBX2.sav", "elsewhere/kept.sav");
    fs::permissions("elsewhere/kept.sav", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("elsewhere/kept.sav", "QBX2.sav");
    EXPECT_TRUE(Save_game("QBX2.sav", "the new game"));
    EXPECT_TRUE(fs::is_symlink("QBX2.sav"));
    EXPECT_EQ(fs::read_symlink("QBX2.sav"), "elsewhere/kept.sav");
    const Bytes now = Read_file("elsewhere/kept.sav");
    EXPECT_EQ(std::string(now.begin() + 4, now.begin() + 16), "the new game");
    EXPECT_EQ(fs::status("elsewhere/kept.sav").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Temporaries_beside("elsewhere/kept.sav"), 0);
    EXPECT_EQ(Temporaries_beside("QBX2.sav"), 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Failed_save_test, ASlotThatIsADirectoryLeavesNoTemporaryFile) {
    fs::create_directory("QBX3.sav");
    EXPECT_FALSE(Save_game("QBX3.sav", "the new game"));
    EXPECT_EQ(shown, Texts{"The game could not be saved in\nQBX3.sav:\nIs a directory."});
    EXPECT_EQ(Temporaries_beside("QBX3.sav"), 0);
    EXPECT_EQ(Without_clock(World_bytes()), Without_clock(game));
}

TEST_F(Failed_save_test, ASaveThatWorksReplacesTheOldGameAndLeavesNothingElse) {
    EXPECT_TRUE(Save_game("QBX2.sav", "the new game"));
    const Bytes now = Read_file("QBX2.sav");
    EXPECT_EQ(std::string(now.begin() + 4, now.begin() + 16), "the new game");
    EXPECT_EQ(Temporaries_beside("QBX2.sav"), 0);
    EXPECT_TRUE(shown.empty());
}

// A save whose folder cannot be synced after the rename (a folder of mode 0300: it cannot be
// opened for reading) holds the new game in the slot: the player is told nothing went wrong,
// and standard error says the sync failed.
TEST_F(Failed_save_test, AFolderThatCannotBeSyncedStillHoldsTheSave) {
    As_ordinary_user(dir.path(), [this] {
        fs::permissions(dir.path(), fs::perms::owner_write | fs::perms::owner_exec);
        Stream_capture err(stderr, STDERR_FILENO);
        const bool saved = Save_game("QBX2.sav", "the new game");
        const std::string said = err.Take();
        fs::permissions(dir.path(), fs::perms::owner_all);
        EXPECT_TRUE(saved);
        EXPECT_TRUE(shown.empty());
        const Bytes now = Read_file("QBX2.sav");
        EXPECT_EQ(std::string(now.begin() + 4, now.begin() + 16), "the new game");
        EXPECT_NE(said.find("QBX2.sav was written, but its folder could not be synced"),
                  std::string::npos)
            << said;
    });
}

// A slot whose file is there but cannot be read (the player may write it but not read it) is
// listed as unreadable, not empty, and a save into it asks first: 'n' keeps the file, 'y'
// replaces it.
TEST_F(Failed_save_test, AnUnreadableSlotIsAskedAboutBeforeItIsReplaced) {
    fs::copy_file("QBX2.sav", "QBX3.sav");
    fs::permissions("QBX3.sav", fs::perms::owner_write);
    for (const char answer : {'n', 'y'}) {
        SCOPED_TRACE(answer);
        As_ordinary_user(dir.path(), [answer] {
            // The listing is read while the description is asked for (after a 'y'), then Enter.
            std::string listed;
            platform::headless::Set_idle_hook([&listed] {
                if (!listed.empty()) return;
                listed = Row_text(9, 9 + 3, 26, box_text_colour);
                platform::headless::Feed_keys({key_enter});
            });
            for (int i = 0; i < 3; ++i) platform::headless::Feed_extended(scan_down);
            platform::headless::Feed_keys({key_enter, answer});
            Save_restore_dialog(true);
            if (answer == 'y') {
                EXPECT_EQ(listed, "(this file cannot be read)");
            }
        });
        fs::permissions("QBX3.sav", fs::perms::owner_read | fs::perms::owner_write);
        const Bytes now = Read_file("QBX3.sav");
        fs::permissions("QBX3.sav", fs::perms::owner_write);
        if (answer == 'n') {
            EXPECT_EQ(now, old_file);
        } else {
            ASSERT_EQ(now.size(), saved_game_size);
            EXPECT_NE(now, old_file);
        }
    }
}

// A slot that is a link to a file the player did not make (another user's, in a folder that
// others can write) is not followed: the save is refused and that file stays as it was.
TEST_F(Failed_save_test, ALinkToAnotherUsersFileIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a file of another user";
    Temp_dir other(Temp_dir::STAY_OUT, "glomwick-other");
    const fs::path victim = other.path() / "theirs.txt";
    Write_file(victim, std::string("another user's file"));
    fs::permissions(victim, fs::perms(0666));
    fs::permissions(other.path(), fs::perms(0777));
    fs::create_symlink(victim, "QBX4.sav");
    As_ordinary_user(dir.path(), [this] {
        EXPECT_FALSE(Save_game("QBX4.sav", "the new game"));
        EXPECT_EQ(shown, Texts{"The game could not be saved in\nQBX4.sav:\nPermission denied."});
    });
    const std::string theirs = "another user's file";
    EXPECT_EQ(Read_file(victim), Bytes(theirs.begin(), theirs.end()));
    struct stat st;
    ASSERT_EQ(stat(victim.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
}

}  // namespace
}  // namespace files_test
