// Typed lines and the one answer each gets: quit, save and restore, the noun loop over the
// objects in reach, the last refusal, the scenery tables and the fallback message.
#include "parser_fixture.h"
#include "support/game_exit.h"

namespace parser_test {
namespace {

using Texts = std::vector<std::string>;

constexpr char fallback[] =
    "Apparently our hero either doesn't\nunderstand what you mean or doesn't\n"
    "think that would be very useful!";
constexpr char quit_question[] = "Are you sure you want to QUIT?";
constexpr char game_over_text[] =
    "I'm afraid all you can do\nat this point is restore\na saved game or quit!";

// A small world on screen 0 (the hero at (100, 100), no frame): a door with lock and unlock
// entries, a mask with wear and off entries, a candle out of reach, a key elsewhere, an
// implicit cupboard out of reach, and scenery tables of the test's own.
class Command_test : public Parser_test {
protected:
    void SetUp() override {
        Parser_test::SetUp();
        Object& door = world.objects[1];
        door = Make_object(noun_door, LOOKABLE, 100, 110, 16);
        door.description = "A stout door.";
        door.verbs = door_verbs;
        Object& mask = world.objects[2];
        mask = Make_object(noun_mask, LOOKABLE | TAKEABLE | DROPPABLE, 100, 100, 10);
        mask.verbs = mask_verbs;
        mask.carried = 1;
        Object& candle = world.objects[3];
        candle = Make_object(noun_candle, LOOKABLE | TAKEABLE | DROPPABLE, 200, 100, 10);
        candle.points = 3;
        Object& key = world.objects[4];
        key = Make_object(noun_key, LOOKABLE | TAKEABLE | DROPPABLE, 0, 0, 10);
        key.screen = 1;
        key.points = 5;
        Object& cupboard = world.objects[5];
        cupboard = Make_object(noun_cupboard, LOOKABLE, 300, 100, 20);
        cupboard.sequence_count = 0;
        cupboard.anim_mode = ANIM_HIDDEN;
        cupboard.implicit = 1;
        cupboard.description = "Plates and cups.";
        Object& bat = world.objects[6];
        bat = Make_object(noun_bat, LOOKABLE, 100, 100, 255);
        bat.screen = 2;
        bat.description = "A bat.";
        for (const Background*& table : screen_tables) table = empty_table;
        screen_tables[0] = screen_table;
        scenery = Scenery_source{global_table, screen_tables};
    }

    Object& Door() { return world.objects[1]; }
    Object& Mask() { return world.objects[2]; }
    Object& Cupboard() { return world.objects[5]; }

    const Word_list* needs_key[2] = {&noun_key, nullptr};
    Object_verb lock{&verb_lock, needs_key, "You don't have the key", 2, 0, "It is already locked",
                     "Ok.",      nullptr};
    Object_verb unlock{
        &verb_unlock, needs_key, "You don't have the key", 0, 1, "It is already unlocked",
        "Ok.",        nullptr};
    const Object_verb* door_verbs[3] = {&lock, &unlock, nullptr};
    Object_verb wear{&verb_wear, nullptr, nullptr, 0, 1, "Worn already", "Mask on.", nullptr};
    Object_verb off{&verb_off, nullptr, nullptr, 1, 0, "Not worn", "Mask off.", nullptr};
    const Object_verb* mask_verbs[3] = {&wear, &off, nullptr};

    const Background global_table[5] = {
        {&verb_go, nullptr, "Try walking there!"},
        {&verb_look, &noun_sky, "Why, is it falling?"},
        {&verb_look, nullptr, "Global look."},
        {&verb_take, &noun_candle, "Global candle."},
        {nullptr, nullptr, nullptr},
    };
    const Background screen_table[5] = {
        {&verb_look, &noun_bath, "A tub on claws."},
        {&verb_take, &noun_candle, "Screen candle."},
        {&verb_look, &noun_sky, "Screen sky."},
        {&verb_look, nullptr, "A damp bathroom."},
        {nullptr, nullptr, nullptr},
    };
    const Background empty_table[1] = {{nullptr, nullptr, nullptr}};
    const Background* screen_tables[screen_count] = {};
};

TEST_F(Command_test, LinesAndTheirAnswers) {
    struct Case {
        const char* line;
        Texts texts;
    };
    const Case cases[] = {
        {"unlock door", {"You don't have the key"}},
        {"lock door", {"You don't have the key"}},
        {"wear mask", {"Mask on."}},
        {"look at door", {"A stout door."}},
        {"LOOK AT DOOR", {"A stout door."}},
        {"look at bath", {"A tub on claws."}},
        {"look at the sky", {"Screen sky."}},
        {"look at the moon", {"Global look."}},
        {"look", {"A damp bathroom."}},
        {"gold", {"Try walking there!"}},
        {"take candle", {"You're not close enough!"}},
        {"eat candle", {"You don't have it!"}},
        {"take key candle", {"You don't have it!"}},
        {"look at cupboard", {"You're not close enough!"}},
        {" save", {fallback}},
        {"save ", {fallback}},
        {"restore game", {fallback}},
        {"exit now", {fallback}},
        {"hello there", {fallback}},
        {"wash the pumpkin", {fallback}},
        {"", {}},
        {"     ", {}},
        {"save", {}},
        {"restore", {"No games to restore!"}},
    };
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(Command(c.line), c.texts) << '"' << c.line << '"';
    }
}

TEST_F(Command_test, UnlockIsNotLockAndTakeOffFindsOff) {
    world.objects[4].screen = 0;
    world.objects[4].carried = 1;
    EXPECT_EQ(Command("unlock door"), Texts{"Ok."});
    EXPECT_EQ(Door().state, 1);
    EXPECT_EQ(Command("unlock door"), Texts{"It is already unlocked"});

    Mask().state = 1;
    EXPECT_EQ(Command("take off mask"), Texts{"Mask off."});
    EXPECT_EQ(Mask().state, 0);
    EXPECT_EQ(Command("take off mask"), Texts{"Not worn"});
}

TEST_F(Command_test, LookAloneGivesImplicitObjectsInReachTheirChance) {
    EXPECT_EQ(Command("look"), Texts{"A damp bathroom."});
    Cupboard().x = 110;
    EXPECT_EQ(Command("look"), Texts{"Plates and cups."});
    // Implicit and not takeable: the generic take passes it on to the fallback.
    EXPECT_EQ(Command("take cupboard"), Texts{fallback});
}

TEST_F(Command_test, TheLastRefusalHidesTheScenery) {
    // The screen's take/candle entry is not consulted while the candle refuses.
    EXPECT_EQ(Command("take candle"), Texts{"You're not close enough!"});
    world.objects[3].screen = 2;
    world.objects[3].points = 0;
    EXPECT_EQ(Command("take candle"), Texts{"Screen candle."});
}

TEST_F(Command_test, TheLineIsLowercasedInPlace) {
    char line[] = "Look At DOOR";
    Do_command(line);
    EXPECT_STREQ(line, "look at door");
}

TEST_F(Command_test, QuitAnywhereExitAsTheWholeLine) {
    for (const char* line : {"quit", "quite", "i want to QUIT now", "exit", "EXIT"}) {
        SetUp();
        Answer_boxes_with({{'n'}});
        EXPECT_EQ(Command(line), Texts{quit_question}) << line;
        EXPECT_EQ(platform::headless::Keys_waiting(), 0) << "the answer is read";
    }
}

TEST_F(Command_test, QuitConfirmedEndsTheGame) {
    for (int answer : {'y', 'Y'}) {
        const Exit_seen quit = See_exit([this, answer] {
            Prepare_quit();
            Answer_boxes_with({{answer}});
            Command("quit");
        });
        EXPECT_TRUE(quit.ended) << static_cast<char>(answer);
        EXPECT_EQ(quit.status, exit_status_quit) << static_cast<char>(answer);
    }
}

TEST_F(Command_test, WhileTheGameIsOverOnlyQuitSaveAndRestoreAnswer) {
    core.game_over = 1;
    EXPECT_EQ(Command("look"), Texts{game_over_text});
    EXPECT_EQ(Command("save"), Texts{game_over_text});
    EXPECT_EQ(Command("restore"), Texts{"No games to restore!"});
    EXPECT_EQ(Command("   "), Texts{});
    Answer_boxes_with({{'n'}});
    EXPECT_EQ(Command("quit"), Texts{quit_question});
}

TEST_F(Command_test, ScenerySteps) {
    // The screen's exact entry answers inside the noun loop, before any global entry.
    EXPECT_EQ(Command("look at sky"), Texts{"Screen sky."});
    // With a noun in the line the global table answers next, also from an any-noun entry.
    EXPECT_EQ(Command("look at moon"), Texts{"Global look."});
    screen_tables[0] = empty_table;
    EXPECT_EQ(Command("look at sky"), Texts{"Why, is it falling?"});
    screen_tables[0] = screen_table;
    // No noun: the screen's any-noun entry before the global one.
    EXPECT_EQ(Command("look"), Texts{"A damp bathroom."});
    screen_tables[0] = empty_table;
    EXPECT_EQ(Command("look"), Texts{"Global look."});
    // An unknown screen number has no table of its own.
    hero().screen = 200;
    EXPECT_EQ(Command("look"), Texts{"Global look."});
}

}  // namespace
}  // namespace parser_test
