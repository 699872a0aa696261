// random-player: plays the real engine headless with random but plausible input, seed after
// seed, and checks after every pass what must always hold. Each seed is one child process in
// a scratch directory of links to the data files: the demo's recording played for a random
// number of passes (so that play starts anywhere in the story), then random play: words and
// phrases of the game's own vocabulary, steering keys, function keys, Esc and its answers,
// saves and restores with random slots and descriptions, and random pauses.
//
// After every pass: the game has not ended with a fatal error; the score is never above the
// maximum; no points action adds its points twice in one line of play (a restore takes the
// line back to the saved game's); the event pool has a free record; every object is on a
// screen and, when shown on the one on view, near it, with a frame of its own sequences; a
// save writes the world as it is, and a restore puts back the world of one of the slots (or
// leaves the world as it was). A child that breaks down (a sanitizer's report, a signal) is a
// finding too.
//
// Usage: random-player DATA_DIR [--seconds S] [--first-seed N] [--seeds K] [--passes P]
//                      [--jobs J] [--quiet]
// Plays seeds N, N+1, ... (K of them, or until S seconds have passed), P passes each, J at a
// time. Prints one line per finding with its seed, and a summary; exit status 1 when anything
// was found. `--first-seed N --seeds 1` plays one seed again.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/game_exit.h"
#include "clock/clock.h"
#include "clock/game_over.h"
#include "content/tables.h"
#include "content/vocabulary.h"
#include "core/game_state.h"
#include "core/main_loop.h"
#include "files/game_folders.h"
#include "game_run.h"
#include "input/input.h"
#include "input/recording.h"
#include "interpreter/interpreter.h"
#include "parser/keyboard.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "saves/save_dialog.h"
#include "saves/save_game.h"
#include "script/event_queue.h"
#include "text/lines.h"
#include "world/screens.h"
#include "world/story_index.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

constexpr int exit_clean = 0;
constexpr int exit_found = 1;
constexpr int exit_usage = 2;
constexpr int result_bytes = 4096;
constexpr int waits_of_a_pass = 3;     // the redraw's wait for the next tick, and a spare
constexpr long seed_time_limit = 300;  // seconds; a seed takes a few at most
// Fields of a saved object record: its frame and sequences, and where its frame stands.
constexpr std::size_t object_frame_at = 12;
constexpr std::size_t object_frame_fields_end = 30;
constexpr std::size_t object_saved_frame_at = 60;

// A small generator of its own (the game's own generator must not be disturbed).
struct Dice {
    uint64_t state;
    explicit Dice(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint32_t Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return static_cast<uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 32);
    }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    bool Percent(int p) { return Below(100) < p; }
    template <typename T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(static_cast<int>(N))];
    }
};

// ---------------------------------------------------------------------------------------------
// What the child found: the first finding ends its seed.

struct Finding {
    std::string what;
};

std::string Describe(const char* format, long a = 0, long b = 0, long c = 0) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// ---------------------------------------------------------------------------------------------
// The player's input.

constexpr uint8_t steering_keys[] = {SCAN_UP,   SCAN_DOWN, SCAN_LEFT, SCAN_RIGHT, SCAN_HOME,
                                     SCAN_PGUP, SCAN_END,  SCAN_PGDN, SCAN_INSERT};
// Every function key but F4 and F5 (save and restore, played apart).
constexpr uint8_t function_keys[] = {SCAN_F1, SCAN_F2, SCAN_F3, SCAN_F6,
                                     SCAN_F7, SCAN_F8, SCAN_F9, SCAN_F10};
const char* const odd_words[] = {"in",   "on",      "at",        "the", "with", "to",
                                 "it",   "all",     "xyzzy",     "yes", "no",   "quit",
                                 "save", "restore", "inventory", "look"};

std::string Random_word(Dice& dice, const Word_list* const* lists, int count) {
    const Word_list* list = lists[dice.Below(count)];
    int words = 0;
    while (list->words[words][0] != '\0') ++words;
    return list->words[dice.Below(words)];
}

// A command as a player would type one: a verb and a noun mostly, sometimes a verb alone, a
// noun alone, a short word, two nouns, or the line in capitals.
std::string Random_command(Dice& dice) {
    std::string line;
    const int form = dice.Below(10);
    if (form < 6) {
        line = Random_word(dice, verb_lists, verb_list_count) + " " +
               Random_word(dice, noun_lists, noun_list_count);
    } else if (form == 6) {
        line = Random_word(dice, verb_lists, verb_list_count);
    } else if (form == 7) {
        line = Random_word(dice, noun_lists, noun_list_count);
    } else if (form == 8) {
        line = std::string(dice.Pick(odd_words));
    } else {
        line = Random_word(dice, verb_lists, verb_list_count) + " " + dice.Pick(odd_words) + " " +
               Random_word(dice, noun_lists, noun_list_count);
    }
    if (dice.Percent(5)) {
        for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (line.size() > command_line_max) line.resize(command_line_max);
    return line;
}

std::string Random_text(Dice& dice, int longest) {
    std::string text;
    const int length = dice.Below(longest + 1);
    for (int i = 0; i < length; ++i) text += static_cast<char>(' ' + dice.Below(95));
    return text;
}

// An answer to whatever holds the game (a box, a question, the help, the inventory): a key
// that closes it, or a line typed and Enter.
void Answer_what_holds_the_game(Dice& dice) {
    const int kind = dice.Below(10);
    if (kind < 4) {
        platform::headless::Feed_keys({KEY_ENTER});
    } else if (kind < 6) {
        platform::headless::Feed_text(Random_word(dice, noun_lists, noun_list_count) + "\n");
    } else if (kind == 6) {
        platform::headless::Feed_text(std::to_string(dice.Below(1000)) + "\n");
    } else if (kind == 7) {
        platform::headless::Feed_keys({KEY_ESCAPE});
    } else if (kind == 8) {
        platform::headless::Feed_extended(dice.Pick(steering_keys));
    } else {
        platform::headless::Feed_text(Random_text(dice, 12) + "\n");
    }
}

// ---------------------------------------------------------------------------------------------
// The child's play.

struct Child;
Child* watching = nullptr;  // the child whose actions are watched

struct Child {
    explicit Child(uint64_t seed) : dice(seed), seed(seed) {}

    Dice dice;
    uint64_t seed;
    long passes = 0;
    long games = 0;
    int pause = 0;  // passes still to wait without a key
    int waits_in_pass = 0;
    uint8_t score_before = 0;
    // What the seed reached: the screens seen, the best score, deaths, saves and restores.
    uint32_t screens_seen = 0;
    int best_score = 0;
    int deaths = 0;
    int saves = 0;
    int restores = 0;
    bool was_over = false;
    const Action* asking = nullptr;  // the question being asked, while it is
    int events_high = 0;             // the most events pending at once
    // Times each points action has added its points in this line of play.
    std::map<const Action*, int> points_added;
    // The same for the game each slot holds, as it was saved.
    std::map<int, std::map<const Action*, int>> slot_points;
    std::vector<int> allowed_screens;

    // While the game waits inside a pass (a box, a question, the help, a dialog's description)
    // and nothing is fed, the player answers; the redraw's wait for the next tick is left alone.
    // A pass waits once or twice for the next tick; a wait that goes on beyond that is
    // something holding the game for a key.
    void On_wait() {
        if (Playing_back() || platform::headless::Keys_waiting() > 0) return;
        if (++waits_in_pass <= waits_of_a_pass) return;
        waits_in_pass = 0;
        if (asking == nullptr) {
            Answer_what_holds_the_game(dice);
            return;
        }
        // A question's box: the line typed after it is the answer, now and then the right one.
        const bool plain = Low_byte(asking->n[0]) == 0 && asking->text[1] != nullptr;
        if (plain && dice.Percent(30)) {
            platform::headless::Feed_text(std::string(asking->text[1]) + "\n");
        } else if (dice.Percent(50)) {
            platform::headless::Feed_text(Random_word(dice, noun_lists, noun_list_count) + "\n");
        } else {
            platform::headless::Feed_text(Random_text(dice, 12) + "\n");
        }
    }

    static int Low_byte(int16_t n) { return n & 0xFF; }

    // Every action carried out: a question being asked is answered by On_wait; a points
    // action that adds its points is counted.
    void On_action(const Action& action, bool carried_out) {
        const int16_t kind = Kind_in_play(action);
        if (!carried_out) {
            asking = kind == ACT_ASK ? &action : nullptr;
            score_before = world.score;
            return;
        }
        asking = nullptr;
        if (kind == ACT_ADD_POINTS && world.score != score_before && ++points_added[&action] > 1)
            throw Finding{
                Describe("a points action (script record %ld) added its points %ld times "
                         "in one line of play",
                         Action_reference_number(&action), points_added[&action])};
    }

    void Pass() {
        waits_in_pass = 0;
        Main_pass();
        ++passes;
    }

    static long Action_reference_number(const Action* action) {
        return The_story_index().actions.Number_of(action) + 1;
    }

    // What the player does before a pass.
    void Choose_input() {
        if (pause > 0) {
            --pause;
            return;
        }
        if (platform::headless::Keys_waiting() > 0) return;
        const int kind = dice.Below(100);
        if (kind < 30) {
            pause = dice.Percent(80) ? dice.Below(8) : dice.Below(80);
        } else if (kind < 55) {
            platform::headless::Feed_extended(dice.Pick(steering_keys));
        } else if (kind < 80) {
            platform::headless::Feed_text(Random_command(dice) + "\n");
            pause = dice.Below(4);
        } else if (kind < 84) {
            // A line typed in part, edited, or left for the next key.
            platform::headless::Feed_text(Random_text(dice, 10));
            if (dice.Percent(50)) platform::headless::Feed_keys({KEY_BACKSPACE});
        } else if (kind < 91) {
            const uint8_t key = dice.Pick(function_keys);
            platform::headless::Feed_extended(key);
            if (key == SCAN_F1 && dice.Percent(40)) platform::headless::Feed_extended(SCAN_F1);
        } else if (kind < 94) {
            // Esc and the quit question's answer: mostly no, now and then a key of another
            // kind, rarely yes (the game then starts again).
            platform::headless::Feed_keys({KEY_ESCAPE});
            const int answer = dice.Below(50);
            if (answer == 0) {
                platform::headless::Feed_keys({'y'});
            } else if (answer < 5) {
                platform::headless::Feed_extended(dice.Pick(steering_keys));
            } else {
                platform::headless::Feed_keys({dice.Percent(50) ? int{'n'} : int{KEY_ENTER}});
            }
        } else if (kind < 99) {
            Save_or_restore(dice.Percent(50));
        } else {
            platform::headless::Feed_keys({KEY_TAB});
        }
    }

    // ---------------------------------------------------------------------------------------
    // Saves and restores: the dialog's keys fed at once, the dialog run by the key handler on
    // its own so that the world can be compared before anything else moves.

    static std::vector<uint8_t> Slot_bytes(int slot) {
        char name[slot_name_size];
        Slot_file_name(slot, name);
        std::ifstream in(Player_file(name), std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    }

    static std::vector<uint8_t> World_bytes() {
        Mark_frames();
        uint8_t bytes[saved_game_size];
        Encode_saved_game("", bytes);
        return std::vector<uint8_t>(bytes, bytes + saved_game_size);
    }

    // The objects, the swap, the score and the bonuses of two files alike, and their queues
    // alike but for the pending events' times, which may all be shifted by one amount.
    static bool Same_world(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        if (a.size() != saved_game_size || b.size() != saved_game_size) return false;
        for (std::size_t k = saved_objects_at; k < saved_ticks_at; ++k) {
            if (k < saved_swapped_with_at) {
                // The frame shown and the sequences are not the world's to restore: the running
                // program keeps its sequences, and a restore with the looks swapped shows both
                // swapped objects at the first frame of their new first sequence.
                const std::size_t field = (k - saved_objects_at) % saved_object_size;
                if ((field >= object_frame_at && field < object_frame_fields_end) ||
                    field >= object_saved_frame_at)
                    continue;
            }
            if (a[k] != b[k]) return false;
        }
        Saved_events ea, eb;
        Byte_reader ra{a.data() + saved_ticks_at, saved_game_size - saved_ticks_at};
        Byte_reader rb{b.data() + saved_ticks_at, saved_game_size - saved_ticks_at};
        if (Read_events(ra, ea) != nullptr || Read_events(rb, eb) != nullptr) return false;
        if (ea.queue_head != eb.queue_head || ea.queue_tail != eb.queue_tail ||
            ea.free_events != eb.free_events)
            return false;
        bool shift_known = false;
        uint32_t shift = 0;
        for (int16_t i = ea.queue_head; i != no_event; i = ea.event_pool[i].next) {
            Event x = ea.event_pool[i], y = eb.event_pool[i];
            if (!shift_known) shift = y.due - x.due, shift_known = true;
            if (y.due - x.due != shift) return false;
            x.due = y.due = 0;
            if (!(x == y)) return false;
        }
        return true;
    }

    void Save_or_restore(bool saving) {
        std::vector<uint8_t> before[slot_count];
        for (int s = 0; s < slot_count; ++s) before[s] = Slot_bytes(s);
        const std::vector<uint8_t> world_before = World_bytes();
        const bool was_over = core.game_over != 0;

        platform::headless::Feed_extended(saving ? SCAN_F4 : SCAN_F5);
        const int moves = dice.Below(9);
        for (int i = 0; i < moves; ++i)
            platform::headless::Feed_extended(dice.Percent(50) ? SCAN_UP : SCAN_DOWN);
        if (dice.Percent(8)) {
            platform::headless::Feed_keys({KEY_ESCAPE});
        } else {
            platform::headless::Feed_keys({KEY_ENTER});
            if (saving) {
                if (dice.Percent(40))
                    platform::headless::Feed_keys({KEY_ENTER});
                else
                    platform::headless::Feed_text(Random_text(dice, 30) + "\n");
            }
        }
        platform::headless::Feed_keys({KEY_ENTER});  // for a description the marker's keys left
        Do_key();
        Drop_player_keys();  // what the dialog did not take (a refused save, a cancel)

        const std::vector<uint8_t> world_after = World_bytes();
        if (saving) {
            for (int s = 0; s < slot_count; ++s) {
                const std::vector<uint8_t> now = Slot_bytes(s);
                if (now == before[s]) continue;
                if (was_over)
                    throw Finding{Describe("a save into slot %ld while the game was over", s)};
                if (!Same_world(now, world_after))
                    throw Finding{Describe("slot %ld holds another world than the one saved", s)};
                slot_points[s] = points_added;
                ++saves;
            }
            return;
        }
        for (int s = 0; s < slot_count; ++s) {
            if (!before[s].empty() && Same_world(before[s], world_after) &&
                !Same_world(world_before, world_after)) {
                if (slot_points.count(s) != 0) points_added = slot_points[s];
                ++restores;
                return;
            }
        }
        if (!Same_world(world_before, world_after)) {
            bool some_slot = false;
            for (int s = 0; s < slot_count; ++s)
                some_slot |= !before[s].empty() && Same_world(before[s], world_after);
            if (!some_slot)
                throw Finding{
                    "a restore left a world that is neither a saved one nor the one before"};
        }
    }

    // ---------------------------------------------------------------------------------------
    // What must hold after every pass.

    void Check() {
        if (Valid_screen(current_screen())) screens_seen |= 1u << current_screen();
        best_score = std::max(best_score, static_cast<int>(world.score));
        if (core.game_over && !was_over) ++deaths;
        was_over = core.game_over != 0;
        if (world.score > world.max_score)
            throw Finding{
                Describe("the score %ld is above the maximum %ld", world.score, world.max_score)};
        for (int b = 0; b < bonus_count; ++b) {
            if (world.bonuses[b].awarded > 1)
                throw Finding{Describe("bonus %ld awarded %ld", b, world.bonuses[b].awarded)};
        }
        int pending = 0;
        for (const Event* e = First_event(); e != nullptr; e = Next_event(e)) {
            if (++pending > event_pool_size) throw Finding{"the event queue runs in a circle"};
        }
        events_high = std::max(events_high, pending);
        if (pending >= event_pool_size) throw Finding{"every event record is in use"};
        for (int i = 0; i < object_count; ++i) Check_object(i, world.objects[i]);
    }

    void Check_object(int i, const Object& o) {
        if (std::find(allowed_screens.begin(), allowed_screens.end(), o.screen) ==
            allowed_screens.end())
            throw Finding{Describe("object %ld is on screen %ld", i, o.screen)};
        if (i == 0 && !Valid_screen(o.screen))
            throw Finding{Describe("the hero is on screen %ld", o.screen)};
        if (o.sequence_count == 0) return;
        if (o.sequence_count > 4)
            throw Finding{Describe("object %ld has %ld sequences", i, o.sequence_count)};
        bool found = o.frame == nullptr;
        for (int s = 0; s < o.sequence_count && !found; ++s) {
            const Frame* f = o.sequences[s].first;
            for (int k = 0; k < o.sequences[s].frame_count && f != nullptr && !found;
                 ++k, f = f->next)
                found = f == o.frame;
        }
        if (!found) throw Finding{Describe("object %ld shows a frame of none of its sequences", i)};
        const bool shown = o.anim_mode != ANIM_HIDDEN && o.anim_mode != ANIM_HIDE && !o.carried;
        if (!shown || o.screen != current_screen()) return;
        // Shown on the screen on view: its origin near the picture (scripts walk figures in and
        // out across the edges, never far beyond them).
        if (o.x < -platform::screen_width || o.x > 2 * platform::screen_width ||
            o.y < -platform::screen_height || o.y > 2 * platform::screen_height)
            throw Finding{
                Describe("object %ld stands at %ld, %ld, far off the screen", i, o.x, o.y)};
    }

    // ---------------------------------------------------------------------------------------

    // A new game: now and then from its start, mostly from a random point of the demo (its
    // keys played back until then), so that play reaches every part of the story.
    void Start(uint32_t demo_ticks) {
        ++games;
        points_added.clear();
        const bool from_demo = demo_ticks > 0 && dice.Percent(85);
        Start_game(from_demo ? RUN_PLAYBACK : RUN_TOOL);
        platform::headless::Set_idle_hook([this] { On_wait(); });
        watching = this;
        Watch_actions([](const Action& action, bool carried_out) {
            watching->On_action(action, carried_out);
        });
        allowed_screens.clear();
        for (int s = 0; s < screen_count; ++s) allowed_screens.push_back(s);
        for (const Object& o : initial_objects) allowed_screens.push_back(o.screen);
        demo_until =
            from_demo ? static_cast<uint32_t>(dice.Below(static_cast<int>(demo_ticks))) : 0;
    }

    // From the demo's keys to the player's at the chosen tick.
    void Leave_the_demo() {
        if (!Playing_back() || Get_ticks(false) < demo_until) return;
        Reset_recording();
        Show_status();
    }

    uint32_t demo_until = 0;
};

// The last tick of the demo's recording; 0 when there is none.
uint32_t Demo_ticks() {
    std::ifstream in(recording_file_name, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (bytes.size() < key_record_size) return 0;
    const uint8_t* last = &bytes[(bytes.size() / key_record_size - 1) * key_record_size];
    return static_cast<uint32_t>(last[2] | last[3] << 8 | last[4] << 16 |
                                 static_cast<uint32_t>(last[5]) << 24);
}

struct Seed_result {
    bool clean = false;
    long passes = 0;
    long games = 0;
    int events_high = 0;
    uint32_t screens_seen = 0;
    int best_score = 0;
    int deaths = 0;
    int saves = 0;
    int restores = 0;
    std::string finding;
};

// Plays one seed in this process (a child); writes its result as one line to `out`.
[[noreturn]] void Play_seed(uint64_t seed, long pass_budget, int out) {
    Child child(seed);
    std::string finding;
    const uint32_t demo_ticks = Demo_ticks();
    child.Start(demo_ticks);
    while (finding.empty() && child.passes < pass_budget) {
        try {
            child.Leave_the_demo();
            if (!Playing_back()) {
                if (child.dice.Percent(1) && child.dice.Percent(20)) platform::Raise_break();
                child.Choose_input();
            }
            child.Pass();
            child.Check();
        } catch (const Finding& f) {
            finding = f.what;
        } catch (const Game_exit& end) {
            if (end.fatal) {
                finding = "the game ended: " + end.message;
                while (!finding.empty() && finding.back() == '\n') finding.pop_back();
            } else {
                child.Start(demo_ticks);
            }
        }
    }
    if (!finding.empty()) {
        finding += Describe(" (pass %ld, game %ld, tick %ld)", child.passes, child.games,
                            Get_ticks(false));
    }
    char line[result_bytes];
    std::snprintf(line, sizeof line, "%ld %ld %d %u %d %d %d %d %s\n", child.passes, child.games,
                  child.events_high, child.screens_seen, child.best_score, child.deaths,
                  child.saves, child.restores, finding.c_str());
    ssize_t ignored = write(out, line, std::strlen(line));
    (void)ignored;
    std::_Exit(finding.empty() ? exit_clean : exit_found);
}

struct Running {
    pid_t pid;
    uint64_t seed;
    int pipe;
    fs::path scratch;
};

// A scratch directory of links to every data file, for one seed's saves.
fs::path Make_scratch(const fs::path& data, uint64_t seed) {
    const fs::path dir =
        fs::temp_directory_path() /
        ("glomwick-random-" + std::to_string(getpid()) + "-" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("QBX", 0) == 0) continue;  // saved games of other runs
        fs::create_symlink(fs::absolute(entry.path()), dir / name);
    }
    return dir;
}

Seed_result Collect(const Running& r) {
    Seed_result result;
    std::string text;
    char buffer[result_bytes];
    for (ssize_t n; (n = read(r.pipe, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(r.pipe);
    int status = 0;
    waitpid(r.pid, &status, 0);
    fs::remove_all(r.scratch);
    char finding[result_bytes] = "";
    const int fields =
        std::sscanf(text.c_str(), "%ld %ld %d %u %d %d %d %d %[^\n]", &result.passes, &result.games,
                    &result.events_high, &result.screens_seen, &result.best_score, &result.deaths,
                    &result.saves, &result.restores, finding);
    if (fields < 8) {
        result.finding = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM
                             ? Describe("the game hung: no end after %ld s", seed_time_limit)
                         : WIFSIGNALED(status)
                             ? Describe("the child broke down with signal %ld", WTERMSIG(status))
                             : Describe(
                                   "the child broke down with exit status %ld (a sanitizer's "
                                   "report above?)",
                                   WEXITSTATUS(status));
        return result;
    }
    result.finding = fields == 9 ? finding : "";
    if (result.finding.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == exit_clean))
        result.finding = Describe(
            "the child ended with status %ld after a clean run (a sanitizer's "
            "report above?)",
            status);
    result.clean = result.finding.empty();
    return result;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: random-player DATA_DIR [--seconds S] [--first-seed N] [--seeds K] "
                 "[--passes P] [--jobs J] [--quiet]\n");
    return exit_usage;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const fs::path data = fs::absolute(argv[1]);
    double seconds = 0;
    uint64_t first_seed = 1;
    long seeds = 0;
    long passes = 4000;
    int jobs = 1;
    bool quiet = false;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        const bool has_value = i + 1 < argc;
        if (option == "--seconds" && has_value)
            seconds = std::atof(argv[++i]);
        else if (option == "--first-seed" && has_value)
            first_seed = std::strtoull(argv[++i], nullptr, 10);
        else if (option == "--seeds" && has_value)
            seeds = std::atol(argv[++i]);
        else if (option == "--passes" && has_value)
            passes = std::atol(argv[++i]);
        else if (option == "--jobs" && has_value)
            jobs = std::max(1, std::atoi(argv[++i]));
        else if (option == "--quiet")
            quiet = true;
        else
            return Usage();
    }
    if (seconds <= 0 && seeds <= 0) seeds = 1;
    if (!fs::exists(data / "QUIB.BSF")) {
        std::fprintf(stderr, "random-player: %s holds no game data\n", data.c_str());
        return exit_usage;
    }

    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<Running> running;
    uint64_t next_seed = first_seed;
    long played = 0, total_passes = 0, total_games = 0, found = 0;
    int events_high = 0;
    uint32_t screens_seen = 0;
    int best_score = 0;
    long deaths = 0, saves = 0, restores = 0;
    auto more_seeds = [&] {
        if (seeds > 0 && next_seed >= first_seed + static_cast<uint64_t>(seeds)) return false;
        return seconds <= 0 || elapsed() < seconds;
    };
    while (more_seeds() || !running.empty()) {
        while (more_seeds() && static_cast<int>(running.size()) < jobs) {
            const uint64_t seed = next_seed++;
            int fds[2];
            if (pipe(fds) != 0) return exit_found;
            const fs::path scratch = Make_scratch(data, seed);
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                // A seed that plays on long after its passes should be done has hung.
                signal(SIGALRM, SIG_DFL);
                alarm(static_cast<unsigned>(seed_time_limit));
                fs::current_path(scratch);
                // What the game prints (its boxes go to the screen; its exit lines here).
                const int null = open("/dev/null", O_WRONLY);
                dup2(null, STDOUT_FILENO);
                Play_seed(seed, passes, fds[1]);
            }
            close(fds[1]);
            running.push_back({pid, seed, fds[0], scratch});
        }
        // The oldest child first: results come out in seed order.
        const Running r = running.front();
        running.erase(running.begin());
        const Seed_result result = Collect(r);
        ++played;
        total_passes += result.passes;
        total_games += result.games;
        events_high = std::max(events_high, result.events_high);
        screens_seen |= result.screens_seen;
        best_score = std::max(best_score, result.best_score);
        deaths += result.deaths;
        saves += result.saves;
        restores += result.restores;
        if (!result.clean) {
            ++found;
            std::printf("seed %llu: %s\n", static_cast<unsigned long long>(r.seed),
                        result.finding.c_str());
        } else if (!quiet) {
            std::printf("seed %llu: %ld passes, %ld games, clean\n",
                        static_cast<unsigned long long>(r.seed), result.passes, result.games);
        }
        std::fflush(stdout);
    }
    std::printf(
        "random-player: %ld seeds (%llu to %llu), %ld passes, %ld games, %ld deaths, %ld "
        "saves, %ld restores, %d of 16 screens, best score %d, at most %d events pending, "
        "%.0f s: %ld finding%s\n",
        played, static_cast<unsigned long long>(first_seed),
        static_cast<unsigned long long>(next_seed - 1), total_passes, total_games, deaths, saves,
        restores, std::popcount(screens_seen), best_score, events_high, elapsed(), found,
        found == 1 ? "" : "s");
    return found == 0 ? exit_clean : exit_found;
}
