// The save and restore dialog in its panel of text cells: the slot list, the marker, the
// description prompt, then the save or the restore.
#include "saves/save_dialog.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/game_over.h"
#include "files/game_folders.h"
#include "input/input.h"
#include "platform/platform.h"
#include "saves/save_game.h"
#include "text/box.h"
#include "text/line_input.h"
#include "text/screen_change.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

// The panel, in text cells.
constexpr int16_t panel_col = 6;
constexpr int16_t panel_row = 4;
constexpr int16_t panel_width = 30;
constexpr int16_t panel_height = 15;

constexpr int title_row = 5;
constexpr int first_slot_row = 9;
constexpr int marker_col = 7;
constexpr int blank_col = 8;
constexpr int description_col = 9;
constexpr int panel_text_col = 7;
constexpr char marker = '\x10';  // the right-pointing triangle of the PC character set
constexpr int16_t blink_ms = 100;

constexpr const char* no_games = "No games to restore!";
constexpr const char save_failed[] = "The game could not be saved in";
constexpr const char restore_failed[] = "No game could be restored from";
// Reasons are broken into lines of this many, leaving room in a box line for the closing mark.
constexpr std::size_t reason_line_length = box_line_length_max - 2;
constexpr const char* empty_slot = "..........................";
constexpr const char* unreadable_slot = "(this file cannot be read)";
static_assert(sizeof "(this file cannot be read)" - 1 == description_max_length);
constexpr const char* blank_line = "                          ";
static_assert(sizeof ".........................." - 1 == description_max_length);
static_assert(sizeof "                          " - 1 == description_max_length);

struct Slot {
    bool present = false;
    bool unreadable = false;  // its file is there but could not be read: not to be lost unasked
    char description[description_size] = {};
};

// What one use of the dialog knows.
struct Dialog {
    bool saving = false;
    Slot slots[slot_count];
    bool any_present = false;
    int selected = 0;
};

// A slot holds a game when it can be read and starts with the tag; its description is the
// next 27 bytes (ended at the last byte should the file hold no terminator).
void Scan_slot(int k, Slot& slot) {
    slot = Slot{};
    char name[slot_name_size];
    Slot_file_name(k, name);
    std::vector<uint8_t> bytes;
    // Hardened: a file that is there but cannot be read (a read error, no permission) is not
    // an empty slot: it is listed as unreadable, and saving over it asks first.
    if (const platform::File_error error = platform::Read_whole_file(
            Player_file(name), saved_tag_size + description_size, bytes)) {
        slot.unreadable = !(error.fault == platform::FILE_SYSTEM && error.number == ENOENT);
        return;
    }
    if (bytes.size() < saved_tag_size ||
        std::memcmp(bytes.data(), saved_game_tag, saved_tag_size) != 0)
        return;
    const std::size_t got = bytes.size() - saved_tag_size;
    std::memcpy(slot.description, bytes.data() + saved_tag_size, got);
    slot.description[got < description_size ? got : description_max_length] = '\0';
    slot.present = true;
}

// `reason` broken at blanks into lines that fit a box.
std::string Wrapped(const std::string& reason) {
    std::string out;
    std::size_t line = 0;
    std::size_t start = 0;
    while (start < reason.size()) {
        std::size_t end = reason.find(' ', start);
        if (end == std::string::npos) end = reason.size();
        std::string word = reason.substr(start, end - start).substr(0, reason_line_length);
        if (line > 0 && line + 1 + word.size() > reason_line_length) {
            out += '\n';
            line = 0;
        } else if (line > 0) {
            out += ' ';
            ++line;
        }
        out += word;
        line += word.size();
        start = end + 1;
    }
    return out;
}

void Tell(const char* opening, const char* file_name, const std::string& reason) {
    std::string text = opening;
    text += '\n';
    // A long path (a save folder deep in the player's home) is broken over lines.
    // Hardened: one longer than the box's lines allow keeps its end (the folder nearest the
    // file and the slot's name) behind "...": a box that cannot hold its text ends the game.
    std::string name = file_name;
    constexpr std::size_t name_lines_max = 4;
    constexpr std::size_t name_max = name_lines_max * reason_line_length;
    if (name.size() > name_max) name = "..." + name.substr(name.size() - (name_max - 3));
    for (std::size_t at = 0; at < name.size(); at += reason_line_length) {
        if (at > 0) text += '\n';
        text += name.substr(at, reason_line_length);
    }
    text += ":\n";
    text += Wrapped(reason);
    text += '.';
    Box(false, text.c_str());
}

void Close_panel() { Close_box(panel_col, panel_row, panel_width, panel_height); }

int Slot_row(int k) { return first_slot_row + k; }

void Show_slot(const Slot& slot, int k) {
    Text_at(description_col, Slot_row(k),
            slot.unreadable               ? unreadable_slot
            : slot.description[0] != '\0' ? slot.description
                                          : empty_slot);
}

// While restoring, forward (wrapping) to the first slot that holds a game.
void Settle(Dialog& d) {
    if (d.saving) return;
    while (!d.slots[d.selected].present) d.selected = (d.selected + 1) % slot_count;
}

// The choice loop: true with the slot chosen by Enter, false after Esc.
bool Choose_slot(Dialog& d) {
    for (;;) {
        Put_char(marker_col, Slot_row(d.selected), marker);
        int key = Read_player_key();
        if (key == platform::KEY_EXTENDED) {
            key = Read_player_key();
            Put_char(marker_col, Slot_row(d.selected), ' ');
            if (key == platform::SCAN_UP) d.selected = (d.selected + slot_count - 1) % slot_count;
            if (key == platform::SCAN_DOWN) d.selected = (d.selected + 1) % slot_count;
            Settle(d);
            continue;
        }
        if (key == platform::KEY_ESCAPE) return false;
        if (key == platform::KEY_ENTER) return true;
    }
}

// Asks whether the unreadable file of the chosen slot may be replaced: 'y' (either case) says
// it may.
bool Replacing_unreadable_allowed() {
    for (int row = title_row; row < title_row + 3; ++row) Text_at(panel_text_col, row, blank_line);
    Text_centred(title_row, "This slot's file cannot be");
    Text_centred(title_row + 1, "read. Replace it? (y/n)");
    const int key = Read_player_key();
    if (key == platform::KEY_EXTENDED || key == platform::KEY_EXTENDED_ALT) Read_player_key();
    return key == 'y' || key == 'Y';
}

// Asks for the slot's description: Enter keeps the one it has; any other key starts a new one.
void Ask_description(Dialog& d) {
    for (int row = title_row; row < title_row + 3; ++row) Text_at(panel_text_col, row, blank_line);
    Slot& slot = d.slots[d.selected];
    Text_centred(title_row, "Enter a description for");
    Text_centred(title_row + 1, slot.present ? "this game or hit return" : "this game:");
    const int row = Slot_row(d.selected);
    while (!Awaited_key_ready()) {
        Put_char(marker_col, row, ' ');
        Delay_ms(blink_ms);
        Put_char(marker_col, row, marker);
        Delay_ms(blink_ms);
    }
    const int key = Read_player_key();
    if (key == platform::KEY_ENTER) return;
    Push_back_player_key(key);
    Text_at(description_col, row, blank_line);
    Put_char(blank_col, row, ' ');
    Get_line(slot.description, static_cast<int>(description_max_length), false);
}

}  // namespace

void Slot_file_name(int slot, char (&name)[slot_name_size]) {
    std::snprintf(name, slot_name_size, "QBX%d.sav", slot);
}

bool Save_game(const char* file_name, const char* description) {
    Mark_frames();
    uint8_t bytes[saved_game_size];
    Encode_saved_game(description, bytes);
    // Hardened: the new game goes to a temporary file beside the slot, which replaces the old
    // file only once it is completely on the disk; a failure leaves the old game in its slot.
    // A read-only slot is refused; a slot that is a link keeps it.
    if (!Make_save_folder()) {
        Tell(save_failed, file_name, std::strerror(errno));
        return false;
    }
    if (const platform::File_error error =
            platform::Write_through_temporary(file_name, bytes, saved_game_size)) {
        Tell(save_failed, file_name, platform::Describe(error));
        return false;
    }
    return true;
}

bool Restore_game(const char* file_name, char* description) {
    // Hardened: a file that cannot be read answers with a box instead of ending the program.
    // One byte more than a saved game is read, so that a longer file shows.
    std::vector<uint8_t> bytes;
    if (const platform::File_error error =
            platform::Read_whole_file(file_name, saved_game_size + 1, bytes)) {
        Tell(restore_failed, file_name, platform::Describe(error));
        return false;
    }
    if (const char* bad = Restore_saved_bytes(bytes.data(), bytes.size(), description)) {
        Tell(restore_failed, file_name, bad);
        return false;
    }
    Show_screen(current_screen());
    return true;
}

void Save_restore_dialog(bool saving) {
    Dialog d;
    d.saving = saving;
    Open_box(panel_col, panel_row, panel_width, panel_height);
    for (int k = 0; k < slot_count; ++k) {
        Scan_slot(k, d.slots[k]);
        d.any_present = d.any_present || d.slots[k].present;
    }
    if (!saving && !d.any_present) {
        Close_panel();
        Box(false, no_games);
        return;
    }
    Text_centred(title_row, saving ? "Select a slot to SAVE game" : "Select a game to RESTORE  ");
    Text_centred(title_row + 1, "by using the up/down arrow");
    Text_centred(title_row + 2, "keys, then hit return.    ");
    for (int k = 0; k < slot_count; ++k) Show_slot(d.slots[k], k);
    Settle(d);
    if (!Choose_slot(d)) {
        Close_panel();
        return;
    }
    char name[slot_name_size];
    Slot_file_name(d.selected, name);
    const std::string path = Player_file(name);
    if (saving) {
        if (d.slots[d.selected].unreadable && !Replacing_unreadable_allowed()) {
            Close_panel();
            return;
        }
        Ask_description(d);
        Close_panel();
        Save_game(path.c_str(), d.slots[d.selected].description);
        return;
    }
    Close_panel();
    if (Restore_game(path.c_str(), d.slots[d.selected].description)) core.game_over = 0;
}
