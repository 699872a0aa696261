// The machine the game runs on: video memory and the monitor showing it, the wall clock, the
// keyboard, the break key, the speaker's tone generator, the text screen, files and folders, and
// the shell.
// Three backends implement it: sdl/ (a real window with sound), headless/ (tests and tools)
// and web/ (the browser); posix/ holds what they share on a system with files and signals, and
// windows/ the same on Windows.
// Nothing outside src/platform/ includes SDL or calls the operating system directly;
// everything the game needs from the machine is here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ---------------------------------------------------------------------------------------------
// Video memory: four pages of four bit planes, 8000 bytes a plane. Pixel (x, y) is bit
// 7 - (x mod 8) of byte y * 40 + x / 8; its colour index has plane k's bit as bit k.

constexpr int page_count = 4;
constexpr int plane_count = 4;
constexpr int plane_bytes = 8000;
constexpr int screen_width = 320;
constexpr int screen_height = 200;
constexpr int bytes_per_line = 40;
constexpr int colour_count = 16;

struct Page {
    uint8_t planes[plane_count][plane_bytes];
};

struct Rgb {
    uint8_t r, g, b;
};

struct Video_memory {
    Page pages[page_count];
    int visual_page = 0;        // the page on view
    Rgb palette[colour_count];  // what each colour index shows as, 8 bits a component
};

// The adapter's memory. The display code writes it; the backend shows `video.pages[visual_page]`
// the way a monitor does, without any call from the game.
extern Video_memory video;

// Resets video memory to black pages, page 0 on view and the default 16-colour palette.
void Reset_video();

// The visual page changed (or the palette did): the backend shows it at once.
void Visual_page_changed();

// Graphics mode on (window shown) or off (text mode: the window is hidden and what the game
// prints goes to standard output). Returns false when graphics cannot be provided.
bool Set_graphics(bool on);

// Why graphics cannot be provided (no display, no window), for the one line the game prints
// then; empty when the machine never said.
std::string Graphics_failure();

// ---------------------------------------------------------------------------------------------
// Start and end.

// The settings a player's settings file may hold; `Options::given` marks those the command
// line set, which win over the file.
enum Setting : uint8_t {
    SETTING_SCALE = 1,
    SETTING_FULLSCREEN = 2,
    SETTING_ASPECT = 4,
    SETTING_VOLUME = 8,
};

struct Options {
    int scale = 0;  // integer scale of the window; 0 = default size
    bool fullscreen = false;
    bool aspect = true;         // 4:3 aspect correction (pixels 1.2 times taller than wide)
    int volume = 50;            // 0..100
    std::string audio_capture;  // write the voice to this WAV file when not empty
    bool focus_pause = true;    // the game pauses while its window has lost the focus
    // Read the player's settings file at Init (for the settings not in `given`) and write it
    // whenever one of them changes in play (the window's size, fullscreen, the volume).
    bool remember_settings = false;
    uint8_t given = 0;  // Setting bits: the settings the command line set
    // The 8 x 8 glyphs (256 codes, bit 7 leftmost) the window writes its own notices with
    // ("Paused", the screenshot's file, the volume); none: the notices are not written.
    const uint8_t (*notice_font)[8] = nullptr;
};

// Called once, before anything else of this header is used.
void Init(const Options& options);

// Closes the window and the audio device, or leaves them to the end of the process (or to the
// next Init, which closes them first); called by the exit routines before the process ends.
// False when a file the backend was asked to write as it ran (the audio capture) could not be
// written whole; the reason is on standard error already.
bool Shutdown();

// ---------------------------------------------------------------------------------------------
// Wall clock: whole seconds (a count that does not wrap at midnight) and milliseconds within
// the second.

constexpr uint32_t ms_per_second = 1000;

struct Wall_time {
    uint32_t seconds;
    uint32_t ms;  // 0..999
};

// Reads the clock. The sdl backend also pumps window events and refreshes the window (at most
// 60 times a second) here; the headless backend's virtual clock advances by 1 ms each reading.
Wall_time Read_clock();

// Blocks until the clock reaches `deadline` without burning the processor; keys, the break
// request and window events that arrive meanwhile are taken in and wait for the game. The
// caller re-reads the clock afterwards. Headless: the virtual clock jumps to the deadline.
void Idle_until(Wall_time deadline);

// ---------------------------------------------------------------------------------------------
// Keyboard, as the PC's BIOS delivers it: a character code, or 0 (or 0xE0) followed by a scan
// code.

// Character codes with a meaning of their own, and the two codes that announce a scan code.
enum Key_char : uint8_t {
    KEY_EXTENDED = 0,
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_ESCAPE = 27,
    KEY_DELETE = 127,
    KEY_EXTENDED_ALT = 0xE0,
};

// The printable characters a key can type.
constexpr int first_printable = 0x20;
constexpr int last_printable = 0x7E;

// PC scan codes of the extended keys (the second code after KEY_EXTENDED).
enum Scan_code : uint8_t {
    SCAN_F1 = 0x3B,
    SCAN_F2 = 0x3C,
    SCAN_F3 = 0x3D,
    SCAN_F4 = 0x3E,
    SCAN_F5 = 0x3F,
    SCAN_F6 = 0x40,
    SCAN_F7 = 0x41,
    SCAN_F8 = 0x42,
    SCAN_F9 = 0x43,
    SCAN_F10 = 0x44,
    SCAN_HOME = 0x47,
    SCAN_UP = 0x48,
    SCAN_PGUP = 0x49,
    SCAN_LEFT = 0x4B,
    SCAN_RIGHT = 0x4D,
    SCAN_END = 0x4F,
    SCAN_DOWN = 0x50,
    SCAN_PGDN = 0x51,
    SCAN_INSERT = 0x52,
    SCAN_DELETE = 0x53,
};

// Whether a key is waiting (pumping events first); never waits.
bool Key_ready();
// Waits for a key when none is ready (pumping events); returns one byte of the key stream.
int Read_key();
// Puts one key back: the next Read_key returns it first.
void Push_back_key(int key);
// Whether the keyboard will give no more keys: the headless machine's fed keys have run out
// and the game has gone on reading (each such read gets Esc) many times in a row, as a
// question asked again and again does. A real keyboard never runs out.
bool Keys_ran_out();

// The break request: Ctrl-C, Ctrl-Break, SIGINT or closing the window raises it.
bool Break_requested();
void Clear_break();
// Raises the break request; safe to call from a signal handler.
void Raise_break();

// From now on the abort signal and then the interrupt signal raise the break request.
void Watch_break_signals();
// While `ignored`, the interrupt signal does nothing at all; then it raises the request again.
void Ignore_interrupt_signal(bool ignored);

// ---------------------------------------------------------------------------------------------
// The pointer: clicks on the picture. The window's other extras (pause, screenshots, the
// volume keys) are its own and never reach the game.

struct Click {
    int x;         // in the picture's pixels: 0..319
    int y;         // 0..199
    bool primary;  // the left button; false: the right one
};

// Takes the oldest click waiting (pumping events first); false when there is none.
bool Next_click(Click& click);
// Drops every click waiting.
void Drop_clicks();

// The pointer's look over the picture, as the game chooses it for the pixel under the pointer:
// the plain arrow (a click walks there), a hand or an eye (a click goes to a thing to take or to
// look at), an arrow over a way out in the direction it is walked into.
enum Pointer_look : uint8_t {
    POINTER_PLAIN,
    POINTER_HAND,
    POINTER_EYE,
    POINTER_EXIT_UP,
    POINTER_EXIT_DOWN,
    POINTER_EXIT_LEFT,
    POINTER_EXIT_RIGHT,
};
constexpr int pointer_look_count = 7;
using Pointer_look_at = Pointer_look (*)(int x, int y);
// The game's choice, asked when the pointer moves over the picture and after every wait (the
// room may change under a pointer that keeps still); null shows the plain arrow everywhere.
void Set_pointer_look(Pointer_look_at look_at);

// ---------------------------------------------------------------------------------------------
// Typing without a keyboard: a machine whose own text field stands in for one (the browser page
// on a phone or a tablet) mirrors the line being typed and suggests words as the player types.
// The other backends ignore these.

// The game's words that a suggestion may offer, each list in the game's search order.
void Offer_words(const std::vector<std::string>& verbs, const std::vector<std::string>& nouns);
// The line being typed changed: `line` is what Enter would take now; `command` for the command
// line on the prompt row, false for a question's answer or a saved game's description.
void Line_typed(std::string_view line, bool command);
// A text the game shows the player in a box: the nouns a suggestion may offer are those read.
void Text_shown(std::string_view text);

// ---------------------------------------------------------------------------------------------
// The speaker: a square wave of 1,193,180 / divisor Hz while switched on.

void Tone_divisor(uint16_t divisor);
void Tone_on();
void Tone_off();

// ---------------------------------------------------------------------------------------------
// Files and folders (one implementation for every backend on a system with files: posix/, and
// windows/ in the Windows build; a port to another system implements this section and nothing
// above it changes). Paths are UTF-8. Every file the game reads or writes goes through here. A
// failure comes back as a File_error value: the callers decide what it means (a fatal error
// naming the file, a box, a notice).

enum File_fault : uint8_t {
    FILE_OK = 0,
    FILE_SYSTEM,       // the system refused: `number` is its error number (errno)
    FILE_NOT_REGULAR,  // a FIFO, a device or a folder where a file was to be read
    FILE_ENDED,        // the file ended before the bytes asked for
};

struct File_error {
    File_fault fault = FILE_OK;
    int number = 0;  // the system's error number, for FILE_SYSTEM

    explicit operator bool() const { return fault != FILE_OK; }
    bool operator==(const File_error&) const = default;
};

// The reason in words, to follow a file's name: the system's own message, "Not a regular
// file", "Unexpected end of file"; "" for FILE_OK.
std::string Describe(const File_error& error);

// A file open for reading or writing, or none (`handle` null). A plain value: copies name the
// same open file, and Close_file closes it once.
struct File {
    void* handle = nullptr;

    explicit operator bool() const { return handle != nullptr; }
    bool operator==(const File&) const = default;
};

// Opens `path` for reading. Only a regular file (or a link to one) opens: a FIFO, a device or
// a folder is refused with FILE_NOT_REGULAR at once, never waited on.
File_error Open_for_reading(const std::string& path, File& file);

// Creates `path` (mode 0666 less the umask), or empties it, for writing.
File_error Open_for_writing(const std::string& path, File& file);

// Reads `size` bytes into `into` from where the file stands; `done` is how many came.
// FILE_ENDED when the file ended first (`done` then tells how far it reached).
File_error Read_bytes(File file, void* into, std::size_t size, std::size_t& done);

// Writes `size` bytes at the file's end. They may be buffered until Close_file.
File_error Write_bytes(File file, const void* bytes, std::size_t size);

// Moves to byte `offset` from the start of a file open for reading.
File_error Seek_to(File file, std::uint64_t offset);

// Closes `file` and makes it none; does nothing for none. A write still buffered that fails
// fails here.
File_error Close_file(File& file);

// A file closed when it goes out of scope, for a reader that may unwind (a fatal error).
struct Scoped_file {
    File file;

    Scoped_file() = default;
    Scoped_file(const Scoped_file&) = delete;
    Scoped_file& operator=(const Scoped_file&) = delete;
    ~Scoped_file() { Close_file(file); }
};

// Reads the regular file `path` whole, at most `limit` bytes of it (a caller that wants to know
// whether there was more asks for one byte more than it takes).
File_error Read_whole_file(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes);

// Replaces the file `path` with `bytes` as one step, through a temporary file beside it that
// is renamed over it once it is on the disk: the old file stays whole until the new one is
// completely stored, and stays as it was on failure. A file the user protected from writing is
// refused (EACCES); a file that is a link stays a link and the file it points to is replaced,
// keeping its permissions. Saved games are written this way.
File_error Write_through_temporary(const std::string& path, const uint8_t* bytes, std::size_t size);
// Keeps a file just put in place by Write_through_temporary where the system stores it for good,
// when that is more than the disk (the browser's IndexedDB): false when it could not, and the
// write fails. Null for none (the posix backend's; the browser backend sets it).
extern bool (*store_replaced_file)(const std::string& path);

// Lists a folder: the regular files of the pattern's folder whose names match its last part (a
// shell pattern, letter case ignored), as paths in name order; none when the folder cannot be
// read.
std::vector<std::string> Matching_files(std::string_view pattern);

// What `path` names, links followed.
enum Path_kind : uint8_t {
    PATH_NONE,    // nothing, or nothing this user may look at
    PATH_FILE,    // a regular file
    PATH_FOLDER,  // a folder
    PATH_OTHER,   // a FIFO, a device, a socket
};
Path_kind Kind_of(const std::string& path);

// Paths as this system writes them.
// `name` inside `folder` ("a/b" and "c" give "a/b/c"); `name` alone when `folder` is "".
std::string Join_path(const std::string& folder, const std::string& name);
bool Is_absolute_path(const std::string& path);
// The path without "." and "x/.." parts and doubled separators, by its letters alone.
std::string Normal_path(const std::string& path);
// Whether `folder` is `tree` or lies below it, links resolved; false when either is "" or
// cannot be resolved.
bool Is_inside(const std::string& folder, const std::string& tree);

// The current folder; "" (and `error` set) when the system cannot tell.
std::string Current_folder(File_error& error);
// Makes `path` the current folder.
File_error Enter_folder(const std::string& path);

// The folder that holds the running program; "" when the system does not tell.
std::string Program_folder();
// The user's home folder: $HOME when it is an absolute path, else the one the user database
// gives; "" when neither does.
std::string Home_folder();
// Makes the folder `path` and every missing folder above it, each open to this user only
// (mode 0700, less the umask). True when `path` is a folder afterwards; errno tells why not.
bool Make_private_folder(const std::string& path);

// The kinds of folder a system keeps a user's own files in.
enum class User_files : uint8_t {
    program_data,  // programs' own files (the saved games go to its "glomwick")
    settings,      // programs' settings
    pictures,      // the user's pictures (the window's screenshots)
};
// The folder of that kind: on a POSIX system by the base directory rules ($XDG_DATA_HOME,
// $XDG_CONFIG_HOME and $XDG_PICTURES_DIR when they are absolute paths, else ~/.local/share,
// ~/.config and ~/Pictures); on Windows the known folders (the roaming application data for the
// first two, Pictures). "" when the system does not tell.
std::string User_folder(User_files kind);

// ---------------------------------------------------------------------------------------------
// The command interpreter (boss key): runs the user's shell in the terminal the game was
// started from and returns when it ends.
void Run_shell();

// The part of it the system does (posix/, windows/): the user's shell ($SHELL, else /bin/sh) in
// the terminal the game was started from, or on Windows cmd.exe in the console the game was
// started from, else in a console window of its own; returns when it ends. False, having run
// nothing, when there is no terminal to run it in.
bool Run_terminal_shell();

// ---------------------------------------------------------------------------------------------
// Start-up timing, for measuring how soon the game shows itself. With the environment variable
// GLOMWICK_TIMING set (to anything but "0") the window backend writes one line to standard error
// for each moment of start-up it is told of, and one when the window first shows a picture
// drawn after the moment marked `last`, each with the milliseconds since the process started.
// The other backends ignore it.
void Start_up_moment(const char* moment, bool last = false);

// Milliseconds since the process started, never fewer than have passed; negative when the
// system does not tell.
double Ms_since_process_start();

// The game runs flat out on a clock of its own (a fast playback) or at its own pace again.
// Flat out, the speaker's notes would follow each other by the thousand a second: the window
// backend keeps the sound device quiet and resting meanwhile. The other backends ignore it.
void Running_flat_out(bool on);

}  // namespace platform
