// The reach test, the objects' own verb entries, the generic look, take and drop, and the
// scenery lookups, each on small objects and tables of the test's own.
#include <cstring>

#include "parser/object_verbs.h"
#include "parser_fixture.h"

namespace parser_test {
namespace {

using Texts = std::vector<std::string>;

// Fixture for the reach, verb and scenery tests. It gives the hero and the candle frames with
// known foot rows, so every expected distance can be worked out by hand, and it keeps one refusal
// buffer that each test passes to In_reach.
class Object_verbs_test : public Parser_test {
protected:
    void SetUp() override {
        Parser_test::SetUp();
        // Only y2 matters here: it is the row of the feet below an object's y. The hero's 30 puts
        // his baseline at y + 30, and the 10 below puts the candle's at y + 10.
        hero_frame.y2 = 30;
        hero().frame = &hero_frame;
        object_frame.y2 = 10;
    }

    // Object 1, on screen 0, named "candle".
    Object& Candle(int16_t x, int16_t y, uint8_t radius = 10) {
        // The slot is overwritten as a whole, so changes made by an earlier case, such as points
        // or carried, are gone. The returned reference lets a test alter single fields afterwards,
        // and these changes land in the world itself.
        Object& o = world.objects[1];
        o = Make_object(noun_candle, LOOKABLE | TAKEABLE | DROPPABLE, x, y, radius);
        o.frame = &object_frame;
        return o;
    }

    // Runs f and returns the texts of the boxes it showed.
    template <typename F>
    Texts Shown(F f) {
        // The log of boxes is shared by the whole fixture. Without clearing it, texts from an
        // earlier call would be counted as f's.
        shown.clear();
        f();
        return shown;
    }

    // The hero and the candle hold plain pointers to these frames, so the frames are members and
    // last as long as the test body that uses them.
    Frame hero_frame;
    Frame object_frame;
    char refusal[refusal_size] = "";
};

// Hero at (100, 100), baseline 130. The candle's frame has its feet 10 rows down.
TEST_F(Object_verbs_test, ReachMeasuresFromTheBaselines) {
    // A sequence_count of 0 marks a background object, which has no frame. Its y is compared with
    // the hero's baseline directly: y 140 is 10 rows below 130 and in reach, 141 is not. With a
    // picture the frame's feet count instead, so y 131 gives 141, which is 11 rows off and too
    // far.
    struct Case {
        const char* name;
        int16_t x, y;
        uint8_t points;
        int16_t anim_mode;
        uint8_t sequence_count;
        const char* verb;
        bool in_reach;
        const char* refusal;
    };
    // The limit is inclusive, and each axis is checked on its own: (90, 130) is 10 off both ways
    // and still in reach. When an object with points is too far away, the refusal depends on the
    // verb: "take" hears about the distance, while "eat" hears that the hero lacks the thing. A
    // hidden picture is refused even right beside him.
    const Case cases[] = {
        {"on view, at the radius", 110, 120, 0, ANIM_STILL, 1, "look", true, ""},
        {"on view, left at the radius", 90, 130, 0, ANIM_STILL, 1, "look", true, ""},
        {"on view, one too far right", 111, 120, 0, ANIM_STILL, 1, "look", false,
         "You're not close enough!"},
        {"on view, one too far down", 100, 131, 0, ANIM_STILL, 1, "look", false,
         "You're not close enough!"},
        {"valuable, too far", 111, 120, 5, ANIM_STILL, 1, "eat", false, "You don't have it!"},
        {"valuable, too far to take", 111, 120, 5, ANIM_STILL, 1, "take", false,
         "You're not close enough!"},
        {"hidden picture", 100, 120, 0, ANIM_HIDDEN, 1, "look", false, "I don't see it anywhere"},
        {"background, at the radius", 100, 140, 0, ANIM_HIDDEN, 0, "look", true, ""},
        {"background, one too far", 100, 141, 0, ANIM_HIDDEN, 0, "look", false,
         "You're not close enough!"},
        {"background, above", 100, 120, 0, ANIM_HIDDEN, 0, "look", true, ""},
    };
    for (const Case& c : cases) {
        Object& o = Candle(c.x, c.y);
        o.points = c.points;
        o.anim_mode = c.anim_mode;
        o.sequence_count = c.sequence_count;
        if (c.sequence_count == 0) o.frame = nullptr;
        // In_reach writes to the buffer only when it has a refusal to give, so the text of the
        // previous case has to be wiped or it would show up in the cases that expect none.
        refusal[0] = '\0';
        EXPECT_EQ(In_reach(c.verb, "candle", o, refusal), c.in_reach) << c.name;
        EXPECT_STREQ(refusal, c.refusal) << c.name;
    }
}

// "earlier" is planted in the buffer to tell a silent no from one with a reason: it must survive a
// wrong noun, a missing noun and a worthless object on another screen. Points make the absent
// object worth a refusal, and here even "take" gets "You don't have it!". Being carried overrides
// both the screen and the distance.
TEST_F(Object_verbs_test, ReachByNameScreenAndCarrying) {
    Object& o = Candle(500, 500);
    std::strcpy(refusal, "earlier");
    EXPECT_FALSE(In_reach("look", "knife", o, refusal)) << "another noun";
    EXPECT_STREQ(refusal, "earlier");
    EXPECT_FALSE(In_reach("look", nullptr, o, refusal)) << "no noun, not implicit";
    EXPECT_STREQ(refusal, "earlier");

    o.screen = 3;
    EXPECT_FALSE(In_reach("look", "candle", o, refusal)) << "elsewhere, no points";
    EXPECT_STREQ(refusal, "earlier");
    o.points = 3;
    EXPECT_FALSE(In_reach("take", "candle", o, refusal)) << "elsewhere, valuable";
    EXPECT_STREQ(refusal, "You don't have it!");

    o.carried = 1;
    EXPECT_TRUE(In_reach("look", "candle", o, refusal)) << "carried, anywhere";
}

TEST_F(Object_verbs_test, ImplicitObjectsTakePartWithoutANoun) {
    Object& o = Candle(110, 120);
    o.implicit = 1;
    EXPECT_TRUE(In_reach("look", nullptr, o, refusal));
    // The object is now 100 columns from the hero with a radius of 10. A named object would earn a
    // refusal here, but an implicit one fails silently.
    o.x = 200;
    EXPECT_FALSE(In_reach("look", nullptr, o, refusal));
    EXPECT_STREQ(refusal, "") << "no refusal without a noun";
}

// Verb entries of a door: lock and unlock need the key.
class Verb_entry_test : public Object_verbs_test {
protected:
    void SetUp() override {
        Object_verbs_test::SetUp();
        Object& door = world.objects[1];
        door = Make_object(noun_door, LOOKABLE, 100, 120, 16);
        door.verbs = door_verbs;
        Object& key = world.objects[2];
        key = Make_object(noun_key, LOOKABLE | TAKEABLE | DROPPABLE, 0, 0, 10);
    }
    Object& Door() { return world.objects[1]; }
    Object& Key() { return world.objects[2]; }

    Action action{};
    // The lists of actions, needed nouns and verb entries all end with a null pointer, which has
    // to stay last when an entry is added.
    Action* actions[2] = {&action, nullptr};
    const Word_list* needs_key[2] = {&noun_key, nullptr};
    // Read an entry as verb, needed nouns, text when one is missing, state it starts from, state
    // it leads to, text for a wrong state, reply, actions. Lock goes from 2 to 0, unlock from 0 to
    // 1 and open from 1 to 2.
    Object_verb lock{&verb_lock, needs_key, "No key", 2, 0, "Already locked", "Locked.", nullptr};
    Object_verb unlock{&verb_unlock,       needs_key,   "No key", 0, 1,
                       "Already unlocked", "Unlocked.", actions};
    Object_verb open{&verb_open, nullptr, nullptr, 1, 2, nullptr, nullptr, nullptr};
    // A starting state of 255 fits any state, so the wrong-state text "never" cannot appear, and
    // the target 7 is not stored. The second knock entry is there to show that the first entry for
    // a verb wins.
    Object_verb knock{&verb_knock, nullptr, nullptr, 255, 7, "never", "Nobody answers!", nullptr};
    Object_verb knock_again{&verb_knock, nullptr, nullptr,        255,
                            0,           nullptr, "Second entry", nullptr};
    const Object_verb* door_verbs[6] = {&lock, &unlock, &open, &knock, &knock_again, nullptr};
};

// The steps build on each other, so their order matters. Without the key the door stays in state 0
// and no event is queued; with it, unlock moves the door to 1, and open then moves it from 1 to 2.
TEST_F(Verb_entry_test, NeededObjectsStatesRepliesAndScripts) {
    EXPECT_EQ(Shown([&] { EXPECT_TRUE(Do_object_verb("unlock", Door())); }), Texts{"No key"});
    EXPECT_EQ(Door().state, 0);
    EXPECT_EQ(First_event(), nullptr);

    Key().carried = 1;
    EXPECT_EQ(Shown([&] { EXPECT_TRUE(Do_object_verb("unlock", Door())); }), Texts{"Unlocked."});
    EXPECT_EQ(Door().state, 1);
    // This stops the test if no event was queued, because the next line reads through the pointer.
    ASSERT_NE(First_event(), nullptr);
    EXPECT_EQ(First_event()->action, &action);

    EXPECT_EQ(Shown([&] { EXPECT_TRUE(Do_object_verb("unlock", Door())); }),
              Texts{"Already unlocked"});
    // The wrong-state text depends only on the state not being the entry's starting one. Lock
    // starts from 2 and the door is at 1, so "Already locked" appears and the state is kept.
    EXPECT_EQ(Shown([&] { EXPECT_TRUE(Do_object_verb("lock", Door())); }), Texts{"Already locked"});
    EXPECT_EQ(Door().state, 1);

    // No reply and no state text: silence, and still finished.
    EXPECT_EQ(Shown([&] { EXPECT_TRUE(Do_object_verb("open", Door())); }), Texts{});
    EXPECT_EQ(Door().state, 2);
    // The door is already at 2, so open no longer fits. Its wrong-state text is null, which gives
    // no box, yet the verb still counts as handled.
    EXPECT_EQ(Shown([&] { EXPECT_TRUE(Do_object_verb("open", Door())); }), Texts{});
    EXPECT_EQ(Door().state, 2);

    EXPECT_FALSE(Do_object_verb("push", Door())) << "no entry for the verb";
    Door().verbs = nullptr;
    EXPECT_FALSE(Do_object_verb("open", Door())) << "no table";
}

TEST_F(Verb_entry_test, AnyStateActsAlwaysAndKeepsTheState) {
    for (uint8_t state : {0, 1, 2, 200}) {
        Door().state = state;
        EXPECT_EQ(Shown([&] { EXPECT_TRUE(Do_object_verb("knock", Door())); }),
                  Texts{"Nobody answers!"});
        EXPECT_EQ(Door().state, state);
    }
}

TEST_F(Verb_entry_test, TakeAndDropEntriesAreFollowedByTheGenericVerb) {
    Object& knife = world.objects[3];
    knife = Make_object(noun_knife, LOOKABLE | TAKEABLE | DROPPABLE, 100, 120, 10);
    knife.points = 6;
    // Going from state 0 to 0 leaves the knife's state alone. The entry adds its script or text
    // first, then the generic verb runs, shows "Ok", and moves the object and its 6 points.
    Object_verb take{&verb_take, nullptr, nullptr, 0, 0, nullptr, nullptr, actions};
    Object_verb drop{&verb_drop, nullptr, nullptr, 0, 0, nullptr, "Mind your toes", nullptr};
    const Object_verb* knife_verbs[] = {&take, &drop, nullptr};
    knife.verbs = knife_verbs;

    EXPECT_EQ(Shown([&] { EXPECT_TRUE(Do_object_verb("take", knife)); }), Texts{"Ok"});
    EXPECT_TRUE(knife.carried);
    EXPECT_EQ(world.score, 6);
    ASSERT_NE(First_event(), nullptr);
    EXPECT_EQ(First_event()->action, &action);

    EXPECT_EQ(Shown([&] { EXPECT_TRUE(Do_object_verb("drop", knife)); }),
              (Texts{"Mind your toes", "Ok"}));
    EXPECT_FALSE(knife.carried);
    EXPECT_EQ(world.score, 0);
}

TEST_F(Object_verbs_test, GenericLookTakeAndDrop) {
    struct Case {
        const char* name;
        uint16_t flags;
        uint8_t carried;
        uint8_t implicit;
        const char* description;
        const char* verb;
        bool answered;
        Texts texts;
    };
    // An object with no flags at all is left unanswered, even when carried. With some other flag
    // set, a missing LOOKABLE, TAKEABLE or DROPPABLE brings a stock reply instead, except that a
    // fixed implicit object lets "take" pass unanswered. A lookable object without a description
    // is answered with no box.
    const Case cases[] = {
        {"look", LOOKABLE, 0, 0, "A tall candle.", "look", true, {"A tall candle."}},
        {"look, no description", LOOKABLE, 0, 0, nullptr, "look", true, {}},
        {"look, not lookable",
         TAKEABLE,
         0,
         0,
         "A tall candle.",
         "look",
         true,
         {"I see nothing special about it"}},
        {"look, no flags", 0, 0, 0, "A tall candle.", "look", false, {}},
        {"take, carried",
         LOOKABLE | TAKEABLE,
         1,
         0,
         nullptr,
         "take",
         true,
         {"You already have it"}},
        {"take", LOOKABLE | TAKEABLE, 0, 0, nullptr, "take", true, {"Ok"}},
        {"take, fixed", LOOKABLE, 0, 0, nullptr, "take", true, {"It is of no use to you"}},
        {"take, fixed implicit", LOOKABLE, 0, 1, nullptr, "take", false, {}},
        {"take, no flags", 0, 0, 0, nullptr, "take", false, {}},
        {"drop, not carried",
         LOOKABLE | DROPPABLE,
         0,
         0,
         nullptr,
         "drop",
         true,
         {"You don't have it"}},
        {"drop", LOOKABLE | DROPPABLE, 1, 0, nullptr, "drop", true, {"Ok"}},
        {"drop, kept",
         LOOKABLE | TAKEABLE,
         1,
         0,
         nullptr,
         "drop",
         true,
         {"No! You'll be needing it"}},
        {"drop, no flags", 0, 1, 0, nullptr, "drop", false, {}},
        {"another verb", LOOKABLE | TAKEABLE | DROPPABLE, 0, 0, nullptr, "eat", false, {}},
    };
    for (const Case& c : cases) {
        Object& o = Candle(100, 120);
        o.flags = c.flags;
        o.carried = c.carried;
        o.implicit = c.implicit;
        o.description = c.description;
        bool answered = false;
        EXPECT_EQ(Shown([&] { answered = Basic_verb(c.verb, o); }), c.texts) << c.name;
        EXPECT_EQ(answered, c.answered) << c.name;
    }
}

TEST_F(Object_verbs_test, TakeAndDropMoveTheObjectAndTheScore) {
    Object& o = Candle(100, 120);
    o.points = 10;
    // The score is kept in 8 bits: 250 + 10 = 260 wraps to 4, and dropping takes 4 - 10 back round
    // to 250. The maximum of 190 is only displayed and does not cap it.
    world.score = 250;
    world.max_score = 190;
    Take_object(o);
    EXPECT_EQ(o.carried, 1);
    EXPECT_EQ(o.anim_mode, ANIM_HIDE);
    EXPECT_EQ(world.score, 4) << "8-bit score wraps";
    EXPECT_EQ(Status_text(), "F1-Help    Score:   4 of 190   Sound  on");

    hero().screen = 5;
    hero().x = 40;
    hero().y = 60;
    // The object lands on the hero's screen, one column left of his x (40 - 1 = 39) and one row
    // above his baseline (60 + 30 - 1 = 89).
    Drop_object(o);
    EXPECT_EQ(o.carried, 0);
    EXPECT_EQ(o.screen, 5);
    EXPECT_EQ(o.anim_mode, ANIM_STILL);
    EXPECT_EQ(o.x, 39);
    EXPECT_EQ(o.y, 60 + 30 - 1);
    EXPECT_EQ(world.score, 250);
    EXPECT_EQ(Status_text(), "F1-Help    Score: 250 of 190   Sound  on");

    // Without a picture the animation mode is left alone.
    o.sequence_count = 0;
    o.anim_mode = ANIM_HIDDEN;
    Take_object(o);
    EXPECT_EQ(o.anim_mode, ANIM_HIDDEN);
    Drop_object(o);
    EXPECT_EQ(o.anim_mode, ANIM_HIDDEN);
}

TEST_F(Object_verbs_test, CarryingMatchesTheCanonicalName) {
    Object& o = Candle(100, 120);
    EXPECT_FALSE(Carrying("candle"));
    o.carried = 1;
    EXPECT_TRUE(Carrying("candle"));
    // The whole name has to match: a shortened "candl" fails, and the leading blank of " oil" is
    // part of the name.
    EXPECT_FALSE(Carrying("candl"));
    EXPECT_FALSE(Carrying("knife"));
    Test_words oil{" oil"};
    world.objects[2] = Make_object(oil.list, LOOKABLE, 0, 0, 0);
    world.objects[2].carried = 1;
    EXPECT_TRUE(Carrying(" oil"));
    EXPECT_FALSE(Carrying("oil"));
}

TEST_F(Object_verbs_test, SceneryExactAndAny) {
    // Order matters in this table, which ends at the entry without a verb. A null noun stands for
    // any noun or none, so the garden entry hides the moon entry from Scenery_any, while
    // Scenery_exact skips it and finds the moon.
    const Background table[] = {
        {&verb_look, &noun_tree, "A gnarled oak."},
        {&verb_look, nullptr, "A dark garden."},
        {&verb_look, &noun_moon, "Full tonight."},
        {&verb_climb, &noun_tree, "Too slippery."},
        {nullptr, nullptr, nullptr},
    };
    struct Case {
        const char* name;
        bool exact;
        bool need_noun;
        const char* noun;
        const char* verb;
        Texts texts;
    };
    const Case cases[] = {
        {"exact", true, false, "tree", "look", {"A gnarled oak."}},
        {"exact passes over any-noun entries", true, false, "moon", "look", {"Full tonight."}},
        {"exact without noun", true, false, nullptr, "look", {}},
        {"exact, other verb", true, false, "tree", "eat", {}},
        {"any takes the first fitting entry", false, false, "moon", "look", {"A dark garden."}},
        {"any without noun", false, false, nullptr, "look", {"A dark garden."}},
        {"any, needing a noun", false, true, nullptr, "look", {}},
        {"any, another noun passed over", false, false, "fence", "climb", {}},
        {"any, no verb", false, false, "tree", nullptr, {}},
    };
    for (const Case& c : cases) {
        bool answered = false;
        const Texts texts = Shown([&] {
            // Scenery_exact takes no need_noun argument, so that column has no effect in the exact
            // cases.
            answered = c.exact ? Scenery_exact(c.noun, c.verb, table)
                               : Scenery_any(c.need_noun, c.noun, c.verb, table);
        });
        EXPECT_EQ(texts, c.texts) << c.name;
        // A match shows its text and returns true, and a miss does neither, so the expected answer
        // follows from whether the case lists a text.
        EXPECT_EQ(answered, !c.texts.empty()) << c.name;
    }
}

}  // namespace
}  // namespace parser_test
