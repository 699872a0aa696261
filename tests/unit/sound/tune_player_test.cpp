// The tune player step by step: pitches, lengths, joins and gaps, settings, bad notes, tunes
// that change or end, and the sound switch. What sounds is read from the headless tone log.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/headless/headless.h"
#include "platform/headless/tone.h"
#include "sound/speaker.h"
#include "support/game_exit.h"

namespace {

namespace hl = platform::headless;

class Tune_player : public ::testing::Test {
protected:
    void SetUp() override {
        hl::Reset();
        Reset_sound();
    }

    // Plays `steps` steps and says what was heard after each: the divisor when the speaker
    // sounds, "-" when it is silent; steps separated by blanks.
    static std::string Heard(int steps) {
        std::string heard;
        for (int i = 0; i < steps; ++i) {
            Play_tune();
            if (!heard.empty()) heard += ' ';
            heard += hl::Tone_sounding() ? std::to_string(hl::Tone_divisor_now()) : "-";
        }
        return heard;
    }

    // `token` `count` times, separated by blanks.
    static std::string Repeat(const std::string& token, int count) {
        std::string s;
        for (int i = 0; i < count; ++i) s += (i == 0 ? "" : " ") + token;
        return s;
    }

    static int Calls(hl::Tone_call_kind kind) {
        int n = 0;
        for (const hl::Tone_call& c : hl::Tone_log()) n += c.kind == kind;
        return n;
    }
};

TEST_F(Tune_player, StartsWithTheSilentTuneAndTheStartValues) {
    EXPECT_EQ(sound.sound_on, 1);
    EXPECT_STREQ(sound.tune, ".");
    EXPECT_EQ(sound.note_countdown, 0);
    EXPECT_EQ(sound.octave, 3);
    EXPECT_EQ(sound.note_length, 2);
    // The single rest of the inherited length 3, then the ended tune holds.
    EXPECT_EQ(Heard(5), "- - - - -");
    EXPECT_EQ(Calls(hl::TONE_ON), 0);
    EXPECT_EQ(sound.note_countdown, -2);
}

TEST_F(Tune_player, WorkedExample) {
    sound.tune = "O4L2C#E.L1G>G";
    // C# 1075 for 2 steps (1 sounding), E 902 for 2, a rest of 2, G 759 for 1, G 1518 joined.
    EXPECT_EQ(Heard(8), "1075 - 902 - - - 759 1518");
    EXPECT_EQ(*sound.tune, '\0');
    // Between the two G's the speaker was never switched off.
    const auto& log = hl::Tone_log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2].kind, hl::TONE_DIVISOR);
    EXPECT_EQ(log[log.size() - 2].divisor, 1518);
    EXPECT_EQ(log.back().kind, hl::TONE_ON);
}

struct Notes_case {
    const char* tune;
    const char* heard;
};

class Tune_notes : public Tune_player, public ::testing::WithParamInterface<Notes_case> {};

TEST_P(Tune_notes, SoundAsWritten) {
    sound.tune = GetParam().tune;
    const std::string expected = GetParam().heard;
    const int steps = static_cast<int>(std::count(expected.begin(), expected.end(), ' ')) + 1;
    EXPECT_EQ(Heard(steps), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tune_notes,
    ::testing::Values(
        // Lengths: 1 joins, 2 and more end with a silent step; a rest lasts its length.
        Notes_case{"L1CDE", "2274 2026 1805 1805"}, Notes_case{"L2CDE", "2274 - 2026 - 1805 - -"},
        Notes_case{"L3C.D", "2274 2274 - - - - 2026 2026 -"},
        // L0 plays like L1; a length above "9" follows the same arithmetic (":" is 10).
        Notes_case{"L0CD", "2274 2026"},
        Notes_case{"L:C.", "2274 2274 2274 2274 2274 2274 2274 2274 2274 - - -"},
        // Accidentals: Eb is E flat, EB is E then B, E# is the table's own 1755 (F is 1704),
        // B# and Cb are their own values too.
        Notes_case{"L1Eb", "1916"}, Notes_case{"L1EB", "1805 1205"},
        Notes_case{"L1E#F", "1755 1704"}, Notes_case{"L1B#Cb", "1171 2342"},
        Notes_case{"L1A#AbG#Gb", "1279 1435 1435 1611"},
        // A lowercase letter after a note is no accidental but an unknown character.
        Notes_case{"L1Cd", "2274 2274 2274"},
        // Octaves: halved above 3 (truncating), doubled below (low 16 bits).
        Notes_case{"L1O0CO1CO2CO4CO5CO7B", "18192 9096 4548 1137 568 75"},
        Notes_case{"L1O0C>C>C", "18192 36384 7232"},
        // "<" raises the pitch, ">" lowers it; "<" may take the octave above 7.
        Notes_case{"L1O3C<C<C>>>C", "2274 1137 568 4548"}, Notes_case{"L1O7<C<C", "71 35"}));

TEST_F(Tune_player, OctavesTakenByStepsStayWhereTheArithmeticHolds) {
    // Above octave 18 or below -12 the power of two no longer fits 16 bits.
    sound.tune = "O7<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<L1C";
    EXPECT_EQ(Heard(1), "0");  // 2274 >> 15 is 0: the timer sounds it as 65,536
    EXPECT_EQ(sound.octave, 18);
    Reset_sound();
    sound.tune = "O0>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>L1D";
    EXPECT_EQ(Heard(1), "0");  // 2026 << 15 keeps no bit in the low 16
    EXPECT_EQ(sound.octave, -12);
}

TEST_F(Tune_player, SettingsBelongToThePlayerNotTheTune) {
    sound.tune = "O5L1C";
    Heard(2);
    sound.tune = "DE";
    EXPECT_EQ(Heard(2), "506 451");
}

TEST_F(Tune_player, NewTuneWhileANoteCountsDownStartsAfterIt) {
    sound.tune = "L4C";
    EXPECT_EQ(Heard(1), "2274");
    sound.tune = "L1D";
    EXPECT_EQ(Heard(4), "2274 2274 - 2026");
}

TEST_F(Tune_player, EndedTuneHoldsTheLastLengthOneNoteSounding) {
    sound.tune = "L1C";
    EXPECT_EQ(Heard(200), Repeat("2274", 200));
    EXPECT_EQ(Calls(hl::TONE_OFF), 0);
    EXPECT_EQ(sound.note_countdown, -2);  // held, not wrapping
    // A new tune starts on the very next step.
    sound.tune = "L2D";
    EXPECT_EQ(Heard(2), "2026 -");
}

TEST_F(Tune_player, EndedTuneSwitchesALongerLastNoteOffAndWaits) {
    sound.tune = "L2C";
    EXPECT_EQ(Heard(1000).substr(0, 9), "2274 - - ");
    EXPECT_FALSE(hl::Tone_sounding());
    sound.tune = "L1E";
    EXPECT_EQ(Heard(1), "1805");
}

TEST_F(Tune_player, NullTuneBehavesLikeAnEndedOne) {
    sound.tune = nullptr;
    EXPECT_EQ(Heard(300), Repeat("-", 300));
    EXPECT_EQ(sound.note_countdown, -2);
    sound.tune = "L1G";
    EXPECT_EQ(Heard(1), "1518");
}

TEST_F(Tune_player, UnknownCharacterStopsTheTuneForGood) {
    sound.tune = "L1CXD";
    // The countdown wraps from -128 to 127 and reaches 0 again at step 257, which switches the
    // held C off; D never comes.
    EXPECT_EQ(Heard(600), Repeat("2274", 256) + " " + Repeat("-", 344));
    EXPECT_STREQ(sound.tune, "XD");
}

TEST_F(Tune_player, BoxCutsTheSoundingNoteAndTheTuneGoesOn) {
    sound.tune = "L3CD";
    EXPECT_EQ(Heard(1), "2274");
    Speaker_off();  // a box opens
    EXPECT_EQ(Heard(4), "- - 2026 2026");
}

TEST_F(Tune_player, SoundOffPlaysNothingUntilALaterTune) {
    sound.sound_on = 0;  // "-s"
    sound.tune = "L1CDEFGAB";
    Heard(20);
    Beep();
    EXPECT_EQ(Calls(hl::TONE_ON), 0);
    Toggle_sound();  // F2: sound on, but the tune was dropped
    EXPECT_EQ(sound.sound_on, 1);
    EXPECT_EQ(sound.tune, nullptr);
    EXPECT_EQ(Heard(20), Repeat("-", 20));
    EXPECT_EQ(Calls(hl::TONE_ON), 0);
    sound.tune = "L1A";  // a script makes a tune current
    EXPECT_EQ(Heard(1), "1352");
}

TEST_F(Tune_player, ToggleSilencesTheNoteAndDropsTheTune) {
    sound.tune = "L1CDEFGAB";
    EXPECT_EQ(Heard(2), "2274 2026");
    Toggle_sound();  // F2: off
    EXPECT_EQ(sound.sound_on, 0);
    EXPECT_FALSE(hl::Tone_sounding());
    Toggle_sound();  // F2: on again
    EXPECT_EQ(Heard(10), Repeat("-", 10));
}

TEST_F(Tune_player, BeepSounds55MsOfDivisor6000) {
    Beep();
    const auto& log = hl::Tone_log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, hl::TONE_DIVISOR);
    EXPECT_EQ(log[0].divisor, 6000);
    EXPECT_EQ(log[1].kind, hl::TONE_ON);
    EXPECT_EQ(log[2].kind, hl::TONE_OFF);
    EXPECT_GE(log[2].ms - log[1].ms, 55u);
    EXPECT_LE(log[2].ms - log[1].ms, 57u);
}

// Plays `tune` to its end: fatal error 7 ends the game on the first bad setting.
Exit_seen Play_to_the_end(const char* tune) {
    return See_exit([tune] {
        sound.tune = tune;
        for (int i = 0; i < 100; ++i) Play_tune();
    });
}

class Bad_notes : public Tune_player, public ::testing::WithParamInterface<const char*> {};

TEST_P(Bad_notes, EndTheProgramWithFatalError7) {
    const Exit_seen end = Play_to_the_end(GetParam());
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, exit_status_fatal);
    EXPECT_EQ(end.out, "Fatal error: Bad music notes!");
}

// O8 and O9 are beyond the digits; "/" is just below "0"; a setting at the end of the string
// meets the NUL, which is below "0" too.
INSTANTIATE_TEST_SUITE_P(Cases, Bad_notes,
                         ::testing::Values("L1CO8C", "O9", "O/", "L/", "L1CL", "L1CO"));

TEST_F(Tune_player, LengthsAboveNineAreNoError) {
    EXPECT_FALSE(Play_to_the_end("L~CLzDO7E").ended);
}

}  // namespace
