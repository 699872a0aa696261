// Playing with the pointer on the real engine and the built walls, headless: a click on a far
// point of each screen walks the hero there (or, for a point nobody can stand on, to the nearest
// place he can reach), a click on each way out takes him through it, a click closes a box and a
// right click opens the list of what he carries, and the recording of a stretch played with
// the pointer replays to the same world with no pointer at all.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "clock/game_over.h"
#include "content/script.h"
#include "content/tables.h"
#include "display/pictures.h"
#include "game_run.h"
#include "input/input.h"
#include "input/recording.h"
#include "parser/keyboard.h"
#include "parser/object_verbs.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "script/action.h"
#include "text/box.h"
#include "text/screen_change.h"
#include "world/motion.h"
#include "world/path_finder.h"
#include "world/pointer_walk.h"
#include "world/screens.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

// A walk across a screen takes well under a hundred passes; this bounds a wandering one.
constexpr int walk_pass_limit = 300;

struct Spot {
    int x, y;
    bool operator<(const Spot& o) const { return x != o.x ? x < o.x : y < o.y; }
};

// Foot points (the left end of the hero's baseline) he can stand at from where he stands now,
// explored with the motion code's own clipping and the eight steering steps, the solid figures
// of the screen in the way.
std::set<Spot> Reachable_feet() {
    const Frame& f = *hero().frame;
    for (int i = 1; i < object_count; ++i) {
        const Object& o = world.objects[i];
        if (o.screen != current_screen() || o.anim_mode <= ANIM_HIDE || o.layer != LAYER_SORTED ||
            !o.frame)
            continue;
        Mark_baseline(static_cast<int16_t>(o.x + o.frame->x1),
                      static_cast<int16_t>(o.x + o.frame->x2),
                      static_cast<int16_t>(o.y + o.frame->y2));
    }
    const std::array<Spot, 8> steps{
        {{5, 0}, {-5, 0}, {0, 4}, {0, -4}, {5, 4}, {5, -4}, {-5, 4}, {-5, -4}}};
    std::set<Spot> seen{{hero().x, hero().y}};
    std::queue<Spot> todo;
    todo.push({hero().x, hero().y});
    while (!todo.empty()) {
        const Spot p = todo.front();
        todo.pop();
        const auto x1 = static_cast<int16_t>(p.x + f.x1), x2 = static_cast<int16_t>(p.x + f.x2);
        const auto row = static_cast<int16_t>(p.y + f.y2);
        for (const Spot& v : steps) {
            const Spot next{p.x + Clip_x(x1, x2, static_cast<int16_t>(v.x), row),
                            p.y + Clip_y(x1, x2, static_cast<int16_t>(v.y), row)};
            if (seen.insert(next).second) todo.push(next);
        }
    }
    std::memset(maps.occupancy_bitmap, 0, sizeof maps.occupancy_bitmap);
    std::set<Spot> feet;
    for (const Spot& p : seen) feet.insert({p.x + f.x1, p.y + f.y2});
    return feet;
}

int Distance(const Spot& a, const Spot& b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

Spot Feet() {
    const Point p = Foot_point(hero());
    return {p.x, p.y};
}

// Where a player clicks to put the hero's feet at `feet`: the middle of his baseline.
Spot Click_for(const Spot& feet) {
    return {feet.x + (hero().frame->x2 - hero().frame->x1) / 2, feet.y};
}

// Whether a click at `c` could be taken for one on a way out of this screen (its rectangle, or
// the doorway above it), with room to spare.
bool Near_a_way_out(const Spot& c) {
    constexpr int margin = 8, doorway = 56;
    for (const Hotspot* h = hotspots; h->screen >= 0; ++h) {
        if (h->screen == current_screen() && c.x >= h->x1 - margin && c.x <= h->x2 + margin &&
            c.y >= h->y1 - doorway && c.y <= h->y2 + margin)
            return true;
    }
    return false;
}

// The screen a way out's list changes to (through the lists it queues); -1 for none.
int Screen_of(Action_list list, int depth = 0) {
    for (; list && *list && depth < 6; ++list) {
        if ((*list)->kind == ACT_SCREEN) return (*list)->n[0];
        for (Action_list inner : (*list)->list) {
            if (const int s = Screen_of(inner, depth + 1); s >= 0) return s;
        }
    }
    return -1;
}

// At the waits of a box: the player clicks, once for each box. In normal play a box closes as
// it takes its click, so a box held with no click waiting has not had one (two boxes may follow
// each other without a wait between them); while recording a box keeps the click it took for
// its end.
int box_waits = 0;
bool clicked_this_box = false;
void Close_boxes_with_a_click() {
    if (!Box_held()) {
        clicked_this_box = false;
        return;
    }
    ++box_waits;
    if (Current_key_source() == KEYS_KEYBOARD && platform::headless::Clicks_waiting() == 0)
        clicked_this_box = false;
    if (clicked_this_box) return;
    clicked_this_box = true;
    platform::headless::Feed_click(160, 100);
}

class Pointer_play : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_EQ(chdir(GLOMWICK_DATA_DIR), 0);
        Start_game(RUN_TOOL);
        // The title and the opening: until the keys steer the hero.
        for (int i = 0; i < 400 && hero().path != PATH_KEYBOARD; ++i) Pass();
        ASSERT_EQ(hero().path, PATH_KEYBOARD);
    }
    void TearDown() override { platform::headless::Set_idle_hook(nullptr); }

    // The hero on screen `s`, standing at (x, y), as the way in puts him there.
    static void Put_hero(int s, int x, int y) {
        Show_screen(s);
        hero().x = static_cast<int16_t>(x);
        hero().y = static_cast<int16_t>(y);
        hero().vx = hero().vy = 0;
        motion.hero_direction = 0;
        Pass();
    }

    // Types `command` and Enter, closing the boxes it brings with a click each.
    static void Type(const std::string& command) {
        platform::headless::Set_idle_hook(Close_boxes_with_a_click);
        platform::headless::Feed_text(command + "\n");
        for (int i = 0; i < 100 && platform::headless::Keys_waiting() > 0; ++i) Pass();
        for (int i = 0; i < 10; ++i) Pass();
    }

    // Clicks at `at` and lets passes run until the walk is over; false when it never ends.
    static bool Walk_to(const Spot& at, int& passes) {
        platform::headless::Feed_click(at.x, at.y);
        for (passes = 0; passes < walk_pass_limit; ++passes) {
            Pass();
            if (!Pointer_walking() && platform::headless::Keys_waiting() == 0 &&
                Fed_keys_waiting() == 0 && hero().vx == 0 && hero().vy == 0)
                return true;
        }
        return false;
    }
};

// Where the hero arrives on each screen (the places the ways in put him).
struct Arrival {
    int screen;
    int x, y;
};
const Arrival arrivals[] = {
    {0, 229, 144}, {1, 106, 130}, {2, 169, 90},   {3, 40, 127},   {4, 135, 115},
    {5, 270, 120}, {6, 290, 140}, {7, 255, 107},  {8, 130, 120},  {9, 276, 135},
    {10, 50, 132}, {11, 76, 130}, {12, 216, 134}, {13, 131, 110}, {15, 27, 130},
};

TEST_F(Pointer_play, AClickOnAFarPointOfEachScreenWalksTheHeroThere) {
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(screen_names[a.screen]);
        Put_hero(a.screen, a.x, a.y);
        const std::set<Spot> feet = Reachable_feet();
        const Spot start = Feet();
        Spot far = start;
        for (const Spot& f : feet) {
            if (!Near_a_way_out(Click_for(f)) && Distance(f, start) > Distance(far, start)) far = f;
        }
        int passes = 0;
        ASSERT_TRUE(Walk_to(Click_for(far), passes))
            << "the walk to " << far.x << "," << far.y << " never ended";
        EXPECT_EQ(current_screen(), a.screen) << "no way out was taken on the way";
        EXPECT_LE(Distance(Feet(), far), 2)
            << "from " << start.x << "," << start.y << " to " << far.x << "," << far.y
            << ": stopped at " << Feet().x << "," << Feet().y;

        // A point nobody can stand on (the top left corner, under the status line): the nearest
        // place he can reach.
        const Spot corner{2, 10};
        int nearest = 1000;
        for (const Spot& f : Reachable_feet()) nearest = std::min(nearest, Distance(f, corner));
        ASSERT_TRUE(Walk_to(Click_for(corner), passes));
        EXPECT_EQ(current_screen(), a.screen);
        EXPECT_LE(Distance(Feet(), corner), nearest + 2)
            << "stopped at " << Feet().x << "," << Feet().y << "; the nearest is " << nearest
            << " away";
    }
}

TEST_F(Pointer_play, AClickOnEachWayOutTakesTheHeroThrough) {
    for (int h = 0; hotspots[h].screen >= 0; ++h) {
        const Hotspot& way = hotspots[h];
        const int to = Screen_of(way.list);
        if (to < 0) continue;  // not a way out (the machine)
        SCOPED_TRACE("hotspot " + std::to_string(h) + " of " + screen_names[way.screen]);
        const Arrival* from = nullptr;
        for (const Arrival& a : arrivals) {
            if (a.screen == way.screen) from = &a;
        }
        ASSERT_NE(from, nullptr);
        Start_game(RUN_TOOL);
        for (int i = 0; i < 400 && hero().path != PATH_KEYBOARD; ++i) Pass();
        Put_hero(way.screen, from->x, from->y);
        if (way.screen == 0) continue;  // the front door is locked: see the next test
        if (way.screen == 12) world.objects[OBJ_GUARD].screen = 13;  // gone to his jail
        if (way.screen == 11 && from->x < 150 && way.y2 < 100)
            Put_hero(11, 291, 42);  // the far side
        // The middle of the way's rectangle.
        const Spot middle{(way.x1 + way.x2) / 2, (way.y1 + way.y2) / 2};
        int passes = 0;
        Walk_to(middle, passes);
        for (int i = 0; i < 20 && current_screen() == way.screen; ++i) Pass();
        EXPECT_EQ(current_screen(), to) << "clicked at " << middle.x << "," << middle.y
                                        << "; he stands at " << Feet().x << "," << Feet().y;
    }
}

// Clicks a new player makes on things and on the pictures of ways out: a thing clicked on is
// reached from where he stands in sight (not through a way out, not behind the furniture), a
// doorway clicked on anywhere on its picture is walked through.
TEST_F(Pointer_play, AClickOnAThingOrADoorwayDoesWhatWasMeant) {
    struct Case {
        const char* what;
        int screen, x, y;   // where he stands first (his picture's origin)
        const char* first;  // a command typed before the click, or null
        Spot click;         // on the picture
        int thing;          // the thing to be within reach of, or -1
        int to;             // the screen he must be on afterwards
    };
    const Case cases[] = {
        {"the mask in the open wardrobe", 2, 169, 90, "open wardrobe", {160, 104}, OBJ_MASK, 2},
        {"the hall's cupboard", 1, 200, 130, nullptr, {64, 110}, OBJ_CUPBOARD, 1},
        {"the shed", 6, 290, 140, nullptr, {290, 60}, OBJ_SHED, 6},
        {"the dining room's portrait", 3, 40, 127, nullptr, {120, 100}, -1, 3},
        {"the dining room's kitchen doorway", 3, 200, 140, nullptr, {72, 80}, -1, 5},
        {"the store room's doorway", 7, 255, 107, nullptr, {292, 110}, -1, 5},
        {"the kitchen's store-room doorway", 5, 270, 120, nullptr, {26, 110}, -1, 7},
        {"the bathroom's doorway", 4, 135, 115, nullptr, {172, 182}, -1, 1},
        {"the bedroom's way out", 2, 169, 90, nullptr, {200, 180}, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start_game(RUN_TOOL);
        for (int i = 0; i < 400 && hero().path != PATH_KEYBOARD; ++i) Pass();
        Put_hero(c.screen, c.x, c.y);
        if (c.first != nullptr) Type(c.first);
        // The butler has walked off out of the kitchen doorway.
        if (c.screen == 3) world.objects[OBJ_BUTLER].anim_mode = ANIM_HIDDEN;
        for (int i = 0; i < 30; ++i) Pass();
        int passes = 0;
        Walk_to(c.click, passes);
        for (int i = 0; i < 20 && current_screen() == c.screen && c.to != c.screen; ++i) Pass();
        EXPECT_EQ(current_screen(), c.to) << "he stands at " << Feet().x << "," << Feet().y;
        if (current_screen() != c.to || c.to != c.screen) continue;
        EXPECT_FALSE(Hidden_behind_scenery(Feet().x, Feet().y))
            << "hidden at " << Feet().x << "," << Feet().y;
        if (c.thing < 0) continue;
        const Object& o = world.objects[c.thing];
        char refusal[200] = "";
        EXPECT_TRUE(In_reach("look", o.names->canonical(), o, refusal))
            << "he stands at " << Feet().x << "," << Feet().y << ": " << refusal;
    }
}

// Over a way out the pointer is an arrow in its direction, over a thing a hand (to take) or an
// eye (to look at), elsewhere the plain arrow.
TEST_F(Pointer_play, ThePointerShowsWhatAClickWouldDo) {
    using enum platform::Pointer_look;
    struct Case {
        const char* what;
        int screen;
        Spot at;
        platform::Pointer_look look;
    };
    const Case cases[] = {
        {"the pumpkin", 0, {26, 172}, POINTER_HAND},
        {"the shut front door", 0, {44, 145}, POINTER_EYE},
        {"the lawn", 0, {200, 180}, POINTER_PLAIN},
        {"the status line", 0, {100, 3}, POINTER_PLAIN},
        {"the hall's front door", 1, {120, 186}, POINTER_EXIT_DOWN},
        {"the kitchen door under the landing", 1, {230, 130}, POINTER_EXIT_UP},
        {"the dining-room doorway", 1, {312, 140}, POINTER_EXIT_RIGHT},
        {"the hall's cupboard", 1, {64, 110}, POINTER_EYE},
        {"the candle", 1, {178, 136}, POINTER_HAND},
        {"the dining room's doorway to the hall", 3, {8, 150}, POINTER_EXIT_LEFT},
        {"the bedroom's way out", 2, {185, 180}, POINTER_EXIT_DOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put_hero(c.screen, 150, 130);
        EXPECT_EQ(platform::headless::Pointer_look_over(c.at.x, c.at.y), c.look);
    }
}

TEST_F(Pointer_play, TheHouseIsPlayedWithClicksAndTypedCommands) {
    // A click on the pumpkin's picture brings him within reach of it.
    int passes = 0;
    ASSERT_TRUE(Walk_to({26, 172}, passes));
    Type("take pumpkin");
    EXPECT_TRUE(world.objects[OBJ_PUMPKIN].carried)
        << "he stands at " << Feet().x << "," << Feet().y;
    for (const char* command : {"break pumpkin", "take key"}) Type(command);
    EXPECT_TRUE(world.objects[OBJ_KEY].carried) << "the key, from the pumpkin";
    // A click on the door's picture, then through the doorway once it is open.
    ASSERT_TRUE(Walk_to({40, 140}, passes));
    EXPECT_EQ(current_screen(), 0) << "the door is shut: he stops in front of it";
    for (const char* command : {"unlock door", "open door"}) Type(command);
    for (int i = 0; i < 30; ++i) Pass();  // the door swings open
    Walk_to({40, 140}, passes);
    for (int i = 0; i < 20 && current_screen() == 0; ++i) Pass();
    EXPECT_EQ(current_screen(), 1) << "he stands at " << Feet().x << "," << Feet().y;
}

TEST_F(Pointer_play, ASteeringKeyOrANewClickTakesOver) {
    platform::headless::Feed_click(20, 180);
    for (int i = 0; i < 3; ++i) Pass();
    ASSERT_TRUE(Pointer_walking());
    platform::headless::Feed_extended(SCAN_UP);
    Pass();
    EXPECT_FALSE(Pointer_walking()) << "the player's own key";
    EXPECT_EQ(motion.hero_direction, SCAN_UP);
    const Spot before = Feet();
    platform::headless::Feed_click(300, 180);
    int passes = 0;
    ASSERT_TRUE(Walk_to({300, 180}, passes));
    EXPECT_GT(Feet().x, before.x + 40) << "the new click's walk";
}

TEST_F(Pointer_play, AClickClosesABoxAsEnterAndARightClickListsWhatHeCarries) {
    struct Case {
        const char* name;
        void (*act)();
        uint8_t key;  // the last key of play afterwards: the box's closing key
    };
    const Case cases[] = {
        {"look's answer", [] { platform::headless::Feed_text("look\n"); }, KEY_ENTER},
        // Nothing else brings a box here: it is the list of what he carries, as F6 shows it.
        {"right click", [] { platform::headless::Feed_click(100, 100, false); }, KEY_ENTER},
        {"click on the status line", [] { platform::headless::Feed_click(100, 3); }, KEY_ENTER},
    };
    for (const Case& c : cases) {
        box_waits = 0;
        platform::headless::Set_idle_hook(Close_boxes_with_a_click);
        c.act();
        // A box nobody closed would end the run: the keys ran out.
        for (int i = 0; i < 10; ++i) Pass();
        platform::headless::Set_idle_hook(nullptr);
        EXPECT_GT(box_waits, 0) << c.name << ": a box came";
        EXPECT_EQ(keyboard.last_key, c.key) << c.name;
        EXPECT_FALSE(Pointer_walking()) << c.name << ": the closing click walks nowhere";
    }
}

TEST_F(Pointer_play, ClicksWhileADialogReadsThePlayersKeysGoNowhere) {
    platform::headless::Feed_click(300, 180);
    platform::headless::Feed_keys({'y'});
    EXPECT_EQ(Read_player_key(), 'y');
    Pass();
    EXPECT_FALSE(Pointer_walking());
}

// The game's state a replay must reach again.
struct World_seen {
    int screen, x, y, score;
    uint32_t ticks;
    std::vector<bool> carried;
    bool operator==(const World_seen&) const = default;
};

World_seen Seen() {
    World_seen w{current_screen(), hero().x, hero().y, world.score, Ticks_now(), {}};
    for (int i = 0; i < object_count; ++i) w.carried.push_back(world.objects[i].carried);
    return w;
}

TEST(Pointer_recording, AStretchPlayedWithThePointerReplaysWithoutIt) {
    // A folder of its own, with the data files but no recording.
    std::string pattern = (fs::temp_directory_path() / "glomwick-pointer-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    for (const auto& entry : fs::directory_iterator(GLOMWICK_DATA_DIR)) {
        if (entry.path().filename() != recording_file_name)
            fs::create_symlink(entry.path(), dir / entry.path().filename());
    }
    ASSERT_EQ(chdir(dir.c_str()), 0);

    Start_game(RUN_RECORD);
    // The player closes the boxes with clicks (the stand-in player's own keys are not needed).
    platform::headless::Set_idle_hook(Close_boxes_with_a_click);
    for (int i = 0; i < 400 && hero().path != PATH_KEYBOARD; ++i) Pass();
    int passes = 0;
    ASSERT_TRUE(Pointer_play::Walk_to({26, 172}, passes));
    for (const char* command : {"take pumpkin", "break pumpkin", "take key"})
        Pointer_play::Type(command);
    ASSERT_TRUE(world.objects[OBJ_KEY].carried);
    Pointer_play::Walk_to({40, 140}, passes);
    for (const char* command : {"unlock door", "open door"}) Pointer_play::Type(command);
    for (int i = 0; i < 30; ++i) Pass();
    Pointer_play::Walk_to({40, 140}, passes);
    for (int i = 0; i < 20 && current_screen() == 0; ++i) Pass();
    ASSERT_EQ(current_screen(), 1) << "into the hall";
    Pointer_play::Walk_to({250, 170}, passes);
    const int recorded_passes = run.passes;
    const World_seen recorded = Seen();
    Close_key_source();

    Start_game(RUN_PLAYBACK);
    while (run.passes < recorded_passes) Pass();
    EXPECT_TRUE(Seen() == recorded)
        << "replayed: screen " << current_screen() << ", hero at " << hero().x << "," << hero().y
        << ", score " << int{world.score} << ", tick " << Ticks_now() << "; recorded: screen "
        << recorded.screen << ", hero at " << recorded.x << "," << recorded.y << ", score "
        << recorded.score << ", tick " << recorded.ticks;
    Close_key_source();
    Reset_input();
    Reset_pointer();
    platform::headless::Set_idle_hook(nullptr);
    ASSERT_EQ(chdir(GLOMWICK_DATA_DIR), 0);
    fs::remove_all(dir);
}

}  // namespace
