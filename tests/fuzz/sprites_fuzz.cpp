// Fuzz target: an object's sprite file (.PIX, one PCX image per frame of every sequence) on
// arbitrary bytes. The first byte chooses whose sprite file it is (its number of sequences and
// frames); the rest is the file. The reader either refuses it with a fatal error naming it or
// decodes the whole chain of frames, and every frame is then drawn and erased at the screen's
// corners and beyond its edges; then the object takes the new pictures into play on the screen
// on view, animated, while the hero walks about.
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "display/compositor.h"
#include "display/pictures.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "world/world.h"

namespace {

constexpr const char* file_name = "fuzz.PIX";

// The objects that have sprite files.
std::vector<int> pictured;

// Where every decoded frame is drawn: inside, at the corners, half off and wholly off screen.
constexpr int16_t positions[][2] = {{0, 0},    {150, 90},  {312, 192}, {-20, -20},  {300, -5},
                                    {-7, 180}, {319, 199}, {400, 300}, {-400, -300}};

void Draw_every_frame(const Object& object) {
    const int sequence_count = std::min<int>(object.sequence_count, std::size(object.sequences));
    for (int s = 0; s < sequence_count; ++s) {
        const Frame* frame = object.sequences[s].first;
        for (int i = 0; frame && i < object.sequences[s].frame_count; ++i, frame = frame->next) {
            for (const auto& p : positions) {
                Draw_frame(p[0], p[1], frame);
                Restore_background(p[0], p[1], frame);
            }
        }
    }
}

constexpr int steering[] = {platform::SCAN_LEFT, platform::SCAN_UP, platform::SCAN_RIGHT,
                            platform::SCAN_DOWN};
constexpr int passes_each_way = 4;

// The object with its new pictures on the screen on view, animated, for a few passes of play.
void Play_with(int index, const Object& decoded) {
    Object& object = world.objects[index];
    object = decoded;
    object.screen = static_cast<uint8_t>(current_screen());
    if (object.anim_mode < ANIM_STILL) object.anim_mode = ANIM_STILL;
    for (int key : steering) {
        platform::headless::Feed_extended(key);
        for (int pass = 0; pass < passes_each_way; ++pass) Main_pass();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start(true, nullptr);
    for (int i = 0; i < object_count; ++i) {
        const Object& object = world.objects[i];
        if (object.sequence_count == 0 || object.names == nullptr) continue;
        const std::string name = std::string(object.names->canonical()) + ".PIX";
        const std::string bytes = fuzz::Read_data_file(name.c_str());
        if (bytes.empty()) continue;
        fuzz::Write_seed("real-" + name,
                         std::string(1, static_cast<char>(pictured.size())) + bytes);
        pictured.push_back(i);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || pictured.empty()) return 0;
    fuzz::Back_to_start();
    fuzz::Write_file(file_name, data + 1, size - 1);
    const int index = pictured[data[0] % pictured.size()];
    Object object = world.objects[index];
    const std::size_t frames_before = pictures.frames.size();
    if (fuzz::Run([&] { Read_image(file_name, object); })) {
        Draw_every_frame(object);
        fuzz::Run([&] { Play_with(index, object); });
    }
    fuzz::Back_to_start();  // no object keeps a frame of this input
    pictures.frames.resize(frames_before);
    return 0;
}
