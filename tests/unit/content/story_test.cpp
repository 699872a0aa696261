// Scenes of the story played through the real engine headless: the scripts as the player
// meets them, one scene per test.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/scripts.h"
#include "content/tables.h"
#include "core/game_state.h"
#include "interpreter/interpreter.h"
#include "saves/save_references.h"
#include "sound/tunes.h"
#include "story_fixture.h"
#include "support/game_exit.h"
#include "text/box.h"
#include "world/story_index.h"

namespace story {
namespace {

using Scenes = Story_test;

bool Visible(int object) { return world.objects[object].anim_mode >= ANIM_STILL; }

TEST_F(Scenes, HouseEntryLoopsStartAndRestartOnReEntry) {
    EXPECT_EQ(Pending_events(), 23);  // tune, door, eyes, lightning, bat
    Passes(1);
    EXPECT_EQ(sound.tune, opening_tune);
    EXPECT_EQ(world.objects[OBJ_HOUSE_BAT].vx, 2);
    Passes(100);
    EXPECT_TRUE(Pending(house_eyes.list));
    EXPECT_TRUE(Pending(house_lightning.list));
    EXPECT_TRUE(Pending(house_bat.list));

    Go_to(SCR_HALL);
    EXPECT_FALSE(Pending(house_bat.list));
    Go_to(SCR_HOUSE);
    EXPECT_EQ(Pending_events(), 23);
    world.objects[OBJ_HOUSE_BAT].x = 0;
    Passes(1);
    EXPECT_EQ(world.objects[OBJ_HOUSE_BAT].x, 95);  // placed again and flying off
    EXPECT_EQ(world.objects[OBJ_HOUSE_BAT].vx, 2);
}

TEST_F(Scenes, LockingTheOpenFrontDoorClosesIt) {
    Carry(OBJ_KEY);
    Place_hero(26, 107);  // at the front door
    Passes(30);           // the entry list has closed it
    Type("unlock door");
    Type("open door");
    Passes(30);
    Object& door = world.objects[OBJ_FRONT_DOOR];
    ASSERT_EQ(door.state, 2);
    ASSERT_NE(door.frame, door.sequences[0].first) << "open";
    Type("lock door");
    Passes(30);
    EXPECT_EQ(door.state, 0);
    EXPECT_EQ(door.frame, door.sequences[0].first) << "closed";
}

TEST_F(Scenes, TheProfessorCrossesTheHallAndStaysGone) {
    Go_to(SCR_HALL);
    Passes(10);
    EXPECT_TRUE(Visible(OBJ_PROFESSOR));
    Passes(100);
    EXPECT_EQ(world.objects[OBJ_PROFESSOR].anim_mode, ANIM_HIDDEN);
}

TEST_F(Scenes, BreakingThePumpkinRevealsTheKey) {
    Place_hero(20, 144);
    Type("break pumpkin");
    Passes(2);
    EXPECT_TRUE(Said("The pumpkin breaks open to reveal:\n\nA key!"));
    EXPECT_TRUE(Visible(OBJ_KEY));
    EXPECT_EQ(world.objects[OBJ_KEY].x, hero().x - 1);
    EXPECT_FALSE(Visible(OBJ_PUMPKIN));
    EXPECT_EQ(world.score, 5);
    Type("take key");
    Place_hero(26, 107);  // at the front door
    Type("unlock door");
    EXPECT_EQ(world.objects[OBJ_FRONT_DOOR].state, 1);
}

class Butler : public Story_test {
protected:
    void Meet_the_butler(bool masked) {
        if (masked) {
            Carry(OBJ_MASK);
            Type("wear mask");
        }
        Place_hero(140, 130);
        Go_to(SCR_DINING_ROOM);
        Answer({"yes please"});
        Passes(150);
    }
};

TEST_F(Butler, FindsOutTheHeroWithoutTheMaskWhateverTheAnswer) {
    Meet_the_butler(false);
    EXPECT_TRUE(Said("Care for a chop, sir?"));
    EXPECT_EQ(core.game_over, 1);
    EXPECT_TRUE(Visible(OBJ_HEADLESS_HERO));
    EXPECT_EQ(world.objects[OBJ_HEADLESS_HERO].screen, SCR_DINING_ROOM);
    EXPECT_FALSE(world.objects[OBJ_CHOP].carried);
}

TEST_F(Butler, ServesTheChopToAMaskedHero) {
    Meet_the_butler(true);
    EXPECT_EQ(core.game_over, 0);
    EXPECT_TRUE(world.objects[OBJ_CHOP].carried);
    EXPECT_EQ(world.score, 8);  // the chop's points
    EXPECT_EQ(world.objects[OBJ_BUTLER].path, PATH_WANDER);
    // Walking in again he makes for the hero as on every visit, and reaching him offers
    // nothing more: the chop was served once.
    Go_to(SCR_HALL);
    Place_hero(140, 130);
    Go_to(SCR_DINING_ROOM);
    Passes(100);
    EXPECT_EQ(world.objects[OBJ_BUTLER].path, PATH_CHASE);
    EXPECT_EQ(std::count(transcript_.begin(), transcript_.end(), "Care for a chop, sir?"), 1);
    EXPECT_EQ(world.objects[OBJ_CHOP].carried, 1);
    EXPECT_EQ(world.score, 8);
}

// Once served, he never serves again: not when the hero said yes soon after he walked in
// (before his ready-again reset at 80), nor after a refusal (before that refusal's own reset).
// He comes by at 5, 82 and 120 ticks into the visit, and the hero says yes from then on.
TEST_F(Butler, ServesTheChopOnlyOnce) {
    for (const char* first_answer : {"yes", "no"}) {
        SetUp();
        Carry(OBJ_MASK);
        Type("wear mask");
        Go_to(SCR_DINING_ROOM);
        Answer({first_answer, "yes", "yes"});
        int pass = 0;
        for (int comes_by : {5, 82, 120}) {
            for (; pass < comes_by; ++pass) Passes(1);
            Queue_list(butler_near.list);  // what his near trigger queues
        }
        Passes(40);
        EXPECT_EQ(world.score, 8) << "first answer " << first_answer;
        EXPECT_EQ(world.objects[OBJ_BUTLER].state, 2) << "first answer " << first_answer;
        TearDown();
    }
}

// A player who types his next command right after answering the butler, before the butler's
// messages come: the messages still wait for their own key, and the command stays on the line.
TEST_F(Butler, ACommandTypedBeforeTheServingMessagesIsKept) {
    Carry(OBJ_MASK);
    Type("wear mask");
    Place_hero(140, 130);
    Go_to(SCR_DINING_ROOM);
    bool typed = false;
    platform::headless::Set_idle_hook([&typed] {
        if (platform::headless::Keys_waiting() > 0) return;
        const Event* e = First_event();
        const bool now = e != nullptr && e->due <= Get_ticks(false);
        if (now && e->action->kind == ACT_ASK) {
            platform::headless::Feed_text("yes\n");
        } else if (!typed && !Box_held() && world.objects[OBJ_CHOP].carried) {
            platform::headless::Feed_text("eat chop");  // the messages are still to come
            typed = true;
        } else {
            platform::headless::Feed_text("\n");
        }
    });
    Passes(150);
    ASSERT_TRUE(typed);
    EXPECT_EQ(world.score, 8) << "served";
    EXPECT_FALSE(world.objects[OBJ_CHOP].carried) << "and eaten";
}

TEST_F(Butler, OffersAgainWhenTheHeroLeavesRightAfterRefusing) {
    Carry(OBJ_MASK);
    Type("wear mask");
    Place_hero(140, 130);
    Go_to(SCR_DINING_ROOM);
    Answer({"no thanks", "yes"});
    while (!Said("\"Very good, sir. Perhaps later.\"")) Passes(1);
    Go_to(SCR_HALL);  // before the butler is ready to ask again
    Place_hero(140, 130);
    Go_to(SCR_DINING_ROOM);
    Passes(200);
    EXPECT_TRUE(world.objects[OBJ_CHOP].carried);
}

TEST_F(Scenes, TheChopKeepsTheDogBusy) {
    Carry(OBJ_CHOP);
    Place_hero(255, 107);
    Go_to(SCR_STORE_ROOM);
    Type("throw chop");
    Passes(60);
    EXPECT_EQ(core.game_over, 0);
    EXPECT_EQ(world.objects[OBJ_DOG].path, PATH_SCRIPTED);
    EXPECT_FALSE(Visible(OBJ_CHOP)) << "the dog has made off with it";
    EXPECT_TRUE(Said_containing("gnaw the"));
    const uint8_t score = world.score;
    Type("take chop");
    EXPECT_EQ(world.score, score) << "the chop's points cannot be had twice";
    EXPECT_FALSE(world.objects[OBJ_CHOP].carried);
}

// The figures that kill: the hungry dog, the bats without the whistle, the mummy. Each gets
// a hero who stays on its screen; the dog and the bats leave his body on view, the mummy takes
// him away.
TEST_F(Scenes, EachDeadlyFigureGetsAHeroWhoStays) {
    struct Death {
        const char* figure;
        int16_t x, y;
        int screen;
        int passes;
        bool gotcher;  // says "Gotcher!!"
        bool body_shown;
    };
    const Death deaths[] = {
        {"the hungry dog", 255, 107, SCR_STORE_ROOM, 60, false, true},
        {"the bats, without the whistle", 80, 30, SCR_BAT_CAVE, 300, true, true},
        {"the mummy", 50, 132, SCR_MUMMY_ROOM, 150, true, false},
    };
    for (const Death& d : deaths) {
        SetUp();
        transcript_.clear();
        Place_hero(d.x, d.y);
        Go_to(d.screen);
        Passes(d.passes);
        EXPECT_EQ(core.game_over, 1) << d.figure;
        if (d.gotcher) {
            EXPECT_TRUE(Said("Gotcher!!")) << d.figure;
        }
        EXPECT_EQ(Visible(OBJ_DEAD_HERO), d.body_shown) << d.figure;
        if (d.body_shown) {
            EXPECT_FALSE(Visible(OBJ_HERO)) << d.figure;
        }
    }
}

TEST_F(Scenes, TheTrapdoorTakesTheHeroDownAndTheMaskStaysBehind) {
    Carry(OBJ_CHOP);
    Carry(OBJ_OIL);
    Carry(OBJ_MASK);
    Type("wear mask");
    Place_hero(255, 107);
    Go_to(SCR_STORE_ROOM);
    Type("throw chop");
    Passes(45);  // until the dog has settled down with it
    Place_hero(220, 112);
    for (const char* command : {"lift carpet", "open trap", "oil bolt", "open bolt", "open trap"}) {
        Type(command);
    }
    EXPECT_TRUE(Said("The trapdoor appears to be\nbolted shut!"));
    Passes(25);
    EXPECT_EQ(current_screen(), SCR_BASEMENT);
    EXPECT_EQ(hero().x, 80);
    EXPECT_EQ(hero().y, 42);
    EXPECT_FALSE(world.objects[OBJ_MASK].carried);
    EXPECT_EQ(world.objects[OBJ_MASK].screen, SCR_STORE_ROOM);
    EXPECT_EQ(world.objects[OBJ_MASK].state, 0);
    EXPECT_EQ(world.swapped_with, 0);
    EXPECT_TRUE(world.bonuses[4].awarded && world.bonuses[9].awarded);
}

void Bats_can_catch(bool can) {
    for (int bat = OBJ_BAT_1; bat <= OBJ_BAT_4; ++bat) {
        world.objects[bat].near_actions = can ? initial_objects[bat].near_actions : nullptr;
    }
}

// Blown after the bats' loop first came round (the loop's own record pending) or before (its
// record still pending from the entry list), the whistle calms them for good. Typing the
// command takes too long for the second case: the whistle's list is queued as "blow" does.
TEST_F(Scenes, TheWhistleCalmsTheBatsForGood) {
    for (int passes_before_blowing : {30, 0}) {
        SetUp();
        Carry(OBJ_WHISTLE);
        Place_hero(276, 135);
        Go_to(SCR_BAT_CAVE);
        // Until the whistle has calmed them, the bats cannot catch the hero.
        Bats_can_catch(false);
        Passes(passes_before_blowing);
        Queue_list(whistle_blown.list);  // what "blow whistle" queues
        Passes(40);
        Bats_can_catch(true);
        ASSERT_EQ(core.game_over, 0) << passes_before_blowing;
        EXPECT_TRUE(world.bonuses[6].awarded);
        for (int bat = OBJ_BAT_1; bat <= OBJ_BAT_4; ++bat) {
            EXPECT_EQ(world.objects[bat].path, PATH_WANDER) << "bat " << bat;
        }
        Go_to(SCR_BASEMENT);
        Place_hero(160, 100);
        Go_to(SCR_BAT_CAVE);
        // Every entry starts with a short dash at the hero (which may well catch him: the test
        // keeps him alive); after it, no bat may chase again.
        Bats_can_catch(false);
        int chases = 0;
        for (int pass = 0; pass < 100; ++pass) {
            Passes(1);
            for (int bat = OBJ_BAT_1; bat <= OBJ_BAT_4; ++bat) {
                if (pass > 8 && world.objects[bat].path == PATH_CHASE) ++chases;
            }
        }
        EXPECT_EQ(chases, 0) << "blown after " << passes_before_blowing << " passes";
        EXPECT_FALSE(Pending(bats_attack_again.list));
        Bats_can_catch(true);
        TearDown();
    }
}

// A copy of the game with its frames taken out: a second start-up makes the pictures again, so
// the frames are equal but stand elsewhere. Which frame of its sequences each object shows is
// kept in `shown` (as a saved game keeps it); a sequence's first frame only as "has frames".
struct Comparable_game {
    std::unique_ptr<Game_state> state;
    std::vector<uint16_t> shown;
};

Comparable_game Without_frames(const Game_state& g) {
    static Frame has_frames;
    Comparable_game c{std::make_unique<Game_state>(g), {}};
    for (Object& o : c.state->world.objects) {
        c.shown.push_back(Frame_reference(o, o.frame));
        o.frame = nullptr;
        for (Sequence& s : o.sequences) s.first = s.first ? &has_frames : nullptr;
    }
    return c;
}

// Two games in one process (a tool, a fixture, a rewind): what the whistle scene changed about
// the scripts belongs to its game, and the next game starts as the program does: the fresh
// value is the state at program start, and after start-up's steps every part of the game is
// as it was after the first start-up.
TEST_F(Scenes, ANewGameAfterTheWhistleStartsAsTheProgramDoes) {
    const Game_picture at_start = Picture_of_game();
    const Comparable_game started_copy = Without_frames(game);
    const Game_state* started = started_copy.state.get();
    Carry(OBJ_WHISTLE);
    Place_hero(276, 135);
    Go_to(SCR_BAT_CAVE);
    Type("blow whistle");
    Passes(40);
    ASSERT_TRUE(world.bonuses[6].awarded);
    int cancelled = 0;
    for (const Action* a : The_story_index().actions.records)
        cancelled += Kind_in_play(*a) != a->kind;
    ASSERT_GT(cancelled, 0) << "the whistle cancels the bats' loop";

    New_game();
    EXPECT_TRUE(game == *std::make_unique<Game_state>()) << "the fresh game is the program's";
    Start_new_game();
    for (const Action* a : The_story_index().actions.records) {
        EXPECT_EQ(Kind_in_play(*a), a->kind) << Action_name(a->kind) << " record cancelled";
    }
    const Comparable_game restarted_copy = Without_frames(game);
    const Game_state* restarted = restarted_copy.state.get();
    EXPECT_EQ(restarted_copy.shown, started_copy.shown);
    EXPECT_TRUE(restarted->core == started->core);
    EXPECT_TRUE(restarted->clock == started->clock);
    EXPECT_TRUE(restarted->random == started->random);
    for (int i = 0; i < object_count; ++i) {
        EXPECT_TRUE(restarted->world.objects[i] == started->world.objects[i]) << "object " << i;
    }
    EXPECT_TRUE(restarted->world == started->world);
    EXPECT_TRUE(restarted->motion == started->motion);
    EXPECT_TRUE(restarted->queue == started->queue);
    EXPECT_TRUE(restarted->scripts == started->scripts);
    EXPECT_TRUE(restarted->input == started->input);
    EXPECT_TRUE(restarted->keyboard == started->keyboard);
    EXPECT_TRUE(restarted->sound == started->sound);
    EXPECT_TRUE(restarted->title == started->title);
    EXPECT_TRUE(restarted->maps == started->maps);
    EXPECT_TRUE(restarted->compositor == started->compositor);
    EXPECT_TRUE(restarted->graphics == started->graphics);
    EXPECT_TRUE(*restarted == *started);
    EXPECT_EQ(Picture_of_game(), at_start);

    // And the bats of the new game attack as they always do.
    Place_hero(80, 30);
    Go_to(SCR_BAT_CAVE);
    Passes(300);
    EXPECT_EQ(core.game_over, 1);
    EXPECT_TRUE(Said("Gotcher!!"));
}

// The end of the game says so: once its last picture (the dead hero) is on view, a box tells
// that the game is over, before any key typed meanwhile reaches the game. A death whose last
// words went by unseen looked like play going on.
TEST_F(Scenes, TheEndOfTheGameSaysSoOverItsLastPicture) {
    Place_hero(80, 30);
    Go_to(SCR_BAT_CAVE);
    int end_boxes = 0;
    bool dead_hero_on_view = false;
    bool box_up = false;
    platform::headless::Set_idle_hook([&] {
        if (Box_held() && !box_up && core.game_over) {
            ++end_boxes;
            dead_hero_on_view = Visible(OBJ_DEAD_HERO);
        }
        box_up = Box_held();
        if (platform::headless::Keys_waiting() == 0) platform::headless::Feed_text("\n");
    });
    for (int i = 0; i < 300 && !core.game_over; ++i) Main_pass();
    EXPECT_EQ(core.game_over, 1);
    EXPECT_EQ(end_boxes, 1);
    EXPECT_TRUE(dead_hero_on_view);
    Passes(5);
    EXPECT_EQ(end_boxes, 1) << "once";
}

TEST_F(Scenes, TheBasementOffersAHintAfterFourMinutes) {
    Place_hero(80, 42);
    Go_to(SCR_BASEMENT);
    Answer({"yes"});
    Passes(1919);
    EXPECT_TRUE(transcript_.empty());
    Passes(3);
    EXPECT_TRUE(Said_containing("Would you like a hint?"));
    EXPECT_TRUE(Said_containing("dark gap"));
}

TEST_F(Scenes, LeavingTheBasementCancelsTheHint) {
    Go_to(SCR_BASEMENT);
    Passes(1000);
    Go_to(SCR_GARDEN);
    Passes(1500);
    EXPECT_FALSE(Said_containing("hint"));
}

class Lake : public Story_test {
protected:
    void SetUp() override {
        Story_test::SetUp();
        Carry(OBJ_KNIFE);
        world.objects[OBJ_BUNG].state = 1;  // plugged
        Place_hero(225, 120);               // by the boat and its rope
        Go_to(SCR_LAKE);
    }

    void Cross() {
        Type("cut rope");
        Type("get in boat");
        Type("push boat");
        Passes(120);
    }
};

TEST_F(Lake, TheBoatCrossesWithTheHeroAboard) {
    Cross();
    EXPECT_EQ(world.objects[OBJ_BOAT].state, 1);
    EXPECT_EQ(world.objects[OBJ_BOAT].x, 230 - 93);  // the whole path, unhindered
    EXPECT_EQ(world.objects[OBJ_BOAT].y, 118 - 75);
    EXPECT_EQ(hero().x, 142);
    EXPECT_EQ(hero().y, 25);
    EXPECT_EQ(hero().path, PATH_SCRIPTED);
    Type("get out");
    EXPECT_TRUE(Said("The old man is blocking\nyour path!"));
}

TEST_F(Lake, TheBoatPathKeepsClearOfTheLakesWalls) {
    const std::string dir = GLOMWICK_DATA_DIR;
    const std::string walls = dir + "/Lakeroom.B";
    const std::string boat = dir + "/boat.PIX";
    for (const std::string& file : {walls, boat}) {
        if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
            std::fclose(f);
        } else {
            GTEST_SKIP() << "no built " << file;
        }
    }
    Read_bitmap(walls.c_str(), maps.boundary_bitmap);
    Read_image(boat.c_str(), world.objects[OBJ_BOAT]);
    Cross();
    EXPECT_NEAR(world.objects[OBJ_BOAT].x, 230 - 93, 12);
    EXPECT_NEAR(world.objects[OBJ_BOAT].y, 118 - 75, 12);
}

TEST_F(Lake, TheQuizRightLetsTheHeroPass) {
    Cross();
    Answer({"key", "chop", "red", "whistle", "trapdoor", "yes"});
    Type("talk to the old man");
    Passes(30);
    EXPECT_EQ(world.objects[OBJ_OLD_MAN].state, 1);
    EXPECT_TRUE(world.bonuses[7].awarded);
    Type("get out");
    EXPECT_EQ(hero().path, PATH_KEYBOARD);
    EXPECT_TRUE(Visible(OBJ_HERO));
}

TEST_F(Lake, TheQuizWrongKeepsTheHeroInTheBoat) {
    Cross();
    Answer({"key", "bone"});
    Type("talk to the old man");
    Passes(30);
    EXPECT_TRUE(Said("\"Wrong!\" cackles the old man."));
    EXPECT_EQ(world.objects[OBJ_OLD_MAN].state, 0);
    EXPECT_FALSE(world.bonuses[7].awarded);
}

TEST_F(Scenes, GoldMovesTheGuardAside) {
    Carry(OBJ_GOLD);
    Go_to(SCR_GARDEN);
    Type("give gold");
    Passes(2);
    EXPECT_TRUE(Said("Your generous gift is refused!"));
    Go_to(SCR_DEAD_END);
    Type("give gold");
    Passes(20);
    EXPECT_TRUE(world.bonuses[8].awarded);
    EXPECT_LT(world.objects[OBJ_GUARD].x, 147 - 50);
}

TEST_F(Scenes, TheMachineChangesTheHerosLooksUntilTheBlueButton) {
    const Frame* own = hero().sequences[0].first;
    const Frame* cave = world.objects[OBJ_CAVE_HERO].sequences[0].first;
    const Frame* space = world.objects[OBJ_SPACE_HERO].sequences[0].first;
    const Frame* fuzzy = world.objects[OBJ_FUZZY_HERO].sequences[0].first;
    Place_hero(27, 130);
    Go_to(SCR_LAB);
    Passes(50);
    Type("push igor");
    EXPECT_TRUE(Said("But you're not in\nthe box, master!"));

    Place_hero(120, 120);  // feet in the machine's doorway
    Bump();
    Passes(80);
    EXPECT_EQ(world.objects[OBJ_GLASS_DOOR].state, 1);
    EXPECT_EQ(hero().sequences[0].first, cave);
    EXPECT_EQ(hero().path, PATH_KEYBOARD);

    struct Button {
        int state;
        const Frame* looks;
    };
    for (const Button& b : {Button{2, space}, Button{3, fuzzy}, Button{4, own}}) {
        Type("push igor");
        Passes(60);
        EXPECT_EQ(world.objects[OBJ_GLASS_DOOR].state, b.state);
        EXPECT_EQ(hero().sequences[0].first, b.looks) << "state " << b.state;
    }
    EXPECT_EQ(world.swapped_with, 0);
    Place_hero(124, 122);
    Type("push igor");
    EXPECT_TRUE(Said_containing("cool down"));
}

// A push while the machine is still running would start a second run on top of the first:
// more events than the queue holds, a fatal error (found by the random player). Igor waits
// for the run to end, for the first run and for a button's.
TEST_F(Scenes, IgorPressesNoButtonWhileTheMachineRuns) {
    Place_hero(27, 130);
    Go_to(SCR_LAB);
    Passes(50);
    Place_hero(120, 120);  // feet in the machine's doorway
    Bump();
    for (int state : {1, 2}) {
        Passes(20);
        Type("push igor");
        EXPECT_TRUE(Said_containing("cool down")) << "run " << state;
        Passes(60);
        EXPECT_EQ(world.objects[OBJ_GLASS_DOOR].state, state);
        EXPECT_EQ(hero().path, PATH_KEYBOARD);
        Type("push igor");  // the next button, now that the run is over
    }
    Passes(60);
    EXPECT_EQ(world.objects[OBJ_GLASS_DOOR].state, 3);
}

TEST_F(Scenes, TheLabKeepsTheHeroWhileHeWearsTheMachinesLooks) {
    world.objects[OBJ_GLASS_DOOR].state = 2;
    Go_to(SCR_LAB);
    Place_hero(19, 150);
    Bump();
    Passes(2);
    EXPECT_EQ(current_screen(), SCR_LAB);
    EXPECT_TRUE(Said_containing("Igor bars the way."));
    // While a run is under way (its mark beside the count of runs) the way is barred too.
    for (int16_t running : {0x81, 0x82, 0x83, 0x84}) {
        world.objects[OBJ_GLASS_DOOR].state = running;
        Bump();
        Passes(2);
        EXPECT_EQ(current_screen(), SCR_LAB) << "state " << running;
    }
    world.objects[OBJ_GLASS_DOOR].state = 4;
    Bump();
    Passes(2);
    EXPECT_EQ(current_screen(), SCR_HALL);
}

TEST_F(Scenes, TheMaskFallsInTheHallOnTheWayIntoTheLaboratory) {
    Carry(OBJ_MASK);
    Type("wear mask");
    Go_to(SCR_HALL);
    Passes(30);                                 // the professor is gone
    Place_hero(270, 99 - (figure_height - 1));  // the foot point inside the way in
    Bump();
    Passes(3);
    EXPECT_EQ(current_screen(), SCR_LAB);
    EXPECT_TRUE(Said("Your mask catches on something\nand falls to the floor!"));
    const Object& mask = world.objects[OBJ_MASK];
    EXPECT_FALSE(mask.carried);
    EXPECT_EQ(mask.screen, SCR_HALL);
    EXPECT_EQ(mask.state, 0) << "taken off";
    EXPECT_EQ(world.swapped_with, 0);
}

TEST_F(Scenes, TheJailEndsTheGameWithGoodbye) {
    const Exit_seen end = See_exit([this] {
        Go_to(SCR_JAIL);
        Passes(100);
    });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, exit_status_quit);
}

}  // namespace
}  // namespace story
