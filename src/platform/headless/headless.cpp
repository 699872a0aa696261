// The headless machine: no window and no sound device. Video memory is plain memory, keys are
// fed by the caller, and the clock is virtual (1 ms per reading), so every run is deterministic.
#include "platform/headless/headless.h"

#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "platform/ega_palette.h"
#include "platform/headless/tone.h"
#include "platform/platform.h"

namespace platform {

Video_memory video = [] {
    Video_memory memory;
    Reset_video_memory(memory);
    return memory;
}();

namespace {

// Reads in a row that find no key before the keyboard counts as run out: far more than the
// boxes a test lets close with the Esc of an empty keyboard, far fewer than a question asked
// for ever.
constexpr int starved_reads_limit = 200;

struct Headless_state {
    uint64_t virtual_ms = 0;
    std::function<void()> idle_hook;
    std::deque<int> keys;
    std::deque<Click> clicks;
    Pointer_look_at look_at = nullptr;
    bool has_pushed_back = false;
    int pushed_back = 0;
    int starved_reads = 0;
    int starved_in_a_row = 0;   // reads that found nothing since the last key fed or read
    bool keys_end_run = false;  // a whole run: no key can come after the last one fed
    bool graphics_on = false;
    int shell_runs = 0;
    std::string shell_directory;
};

Headless_state machine;
volatile std::sig_atomic_t break_flag = 0;

}  // namespace

void Reset_video() { Reset_video_memory(video); }
void Visual_page_changed() {}

bool Set_graphics(bool on) {
    machine.graphics_on = on;
    return true;
}

std::string Graphics_failure() { return {}; }

void Init(const Options& options) { headless::Tone_init(options); }
// A whole run of the program can leave its last picture for a test to compare: with
// GLOMWICK_HEADLESS_SNAPSHOT naming a file, the page on view is written there at the end.
bool Shutdown() {
    if (const char* snapshot = std::getenv("GLOMWICK_HEADLESS_SNAPSHOT")) {
        headless::Write_snapshot(snapshot);
    }
    return headless::Tone_shutdown();
}

Wall_time Read_clock() {
    ++machine.virtual_ms;
    return {static_cast<uint32_t>(machine.virtual_ms / ms_per_second),
            static_cast<uint32_t>(machine.virtual_ms % ms_per_second)};
}

void Idle_until(Wall_time deadline) {
    if (machine.idle_hook) machine.idle_hook();
    uint64_t target = uint64_t{deadline.seconds} * ms_per_second + deadline.ms;
    if (target > machine.virtual_ms) machine.virtual_ms = target;
}

bool Key_ready() { return machine.has_pushed_back || !machine.keys.empty(); }

int Read_key() {
    if (machine.has_pushed_back) {
        machine.has_pushed_back = false;
        return machine.pushed_back;
    }
    if (machine.keys.empty()) {
        ++machine.starved_reads;
        ++machine.starved_in_a_row;
        return KEY_ESCAPE;
    }
    machine.starved_in_a_row = 0;
    int code = machine.keys.front();
    machine.keys.pop_front();
    return code;
}

bool Next_click(Click& click) {
    if (machine.clicks.empty()) return false;
    click = machine.clicks.front();
    machine.clicks.pop_front();
    return true;
}

void Drop_clicks() { machine.clicks.clear(); }

void Set_pointer_look(Pointer_look_at look_at) { machine.look_at = look_at; }

void Push_back_key(int key) {
    machine.pushed_back = key;
    machine.has_pushed_back = true;
}

bool Keys_ran_out() {
    if (machine.keys_end_run) return machine.keys.empty() && !machine.has_pushed_back;
    return machine.starved_in_a_row >= starved_reads_limit;
}

bool Break_requested() { return break_flag != 0; }
void Clear_break() { break_flag = 0; }
void Raise_break() { break_flag = 1; }

void Run_shell() {
    ++machine.shell_runs;
    std::error_code error;
    machine.shell_directory = std::filesystem::current_path(error).string();
}

void Start_up_moment(const char*, bool) {}

void Running_flat_out(bool) {}

void Offer_words(const std::vector<std::string>&, const std::vector<std::string>&) {}
void Line_typed(std::string_view, bool) {}
void Text_shown(std::string_view) {}

namespace headless {

struct Machine_copy {
    Headless_state machine;
    Video_memory video;
    std::sig_atomic_t break_flag = 0;
};

std::shared_ptr<const Machine_copy> Copy_machine() {
    auto copy = std::make_shared<Machine_copy>();
    copy->machine = machine;
    copy->video = video;
    copy->break_flag = break_flag;
    return copy;
}

void Restore_machine(const Machine_copy& copy) {
    machine = copy.machine;
    video = copy.video;
    break_flag = copy.break_flag;
}

void Set_idle_hook(std::function<void()> hook) { machine.idle_hook = std::move(hook); }
void End_run_when_keys_run_out() { machine.keys_end_run = true; }

void Reset() {
    machine = Headless_state{};
    break_flag = 0;
    Reset_video();
    Clear_tone_log();
}

void Feed_keys(std::initializer_list<int> codes) {
    machine.keys.insert(machine.keys.end(), codes.begin(), codes.end());
    machine.starved_in_a_row = 0;
}

void Feed_text(std::string_view text) {
    machine.starved_in_a_row = 0;
    for (char c : text)
        machine.keys.push_back(c == '\n' ? int{KEY_ENTER} : static_cast<unsigned char>(c));
}

void Feed_extended(int scan) { Feed_keys({0, scan}); }
void Feed_click(int x, int y, bool primary) { machine.clicks.push_back({x, y, primary}); }

Pointer_look Pointer_look_over(int x, int y) {
    return machine.look_at ? machine.look_at(x, y) : POINTER_PLAIN;
}
int Keys_waiting() {
    return static_cast<int>(machine.keys.size()) + (machine.has_pushed_back ? 1 : 0);
}
int Clicks_waiting() { return static_cast<int>(machine.clicks.size()); }
int Starved_reads() { return machine.starved_reads; }
uint64_t Now_ms() { return machine.virtual_ms; }
bool Graphics_on() { return machine.graphics_on; }
int Shell_runs() { return machine.shell_runs; }
const std::string& Shell_directory() { return machine.shell_directory; }

}  // namespace headless

}  // namespace platform
