// The inventory box: a centred heading, the carried objects' names in two columns in table
// order, and the closing line.
#include "parser/inventory.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "text/box.h"
#include "world/world.h"

namespace {

constexpr char heading[] = "You are carrying:";
constexpr char closing[] = "\nPress ESCAPE to continue";
constexpr int heading_length = sizeof heading - 1;
constexpr int closing_length = sizeof closing - 1;

}  // namespace

void Show_inventory() {
    // Carried objects in table order: even numbers on the left, odd ones on the right.
    // Hardened: the text grows as needed instead of filling a fixed buffer of 1000
    // characters; the box still refuses a text beyond its limits.
    std::vector<const char*> names;
    for (const Object& object : world.objects) {
        if (object.carried && object.names != nullptr) names.push_back(object.names->canonical());
    }
    int left = 0;
    int right = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        int& column = (i % 2 == 0) ? left : right;
        column = std::max(column, static_cast<int>(std::strlen(names[i])));
    }
    ++left;
    if (left + right < closing_length) left = closing_length;
    const int total = left + right;

    std::string text(std::max(0, (total - heading_length) / 2), ' ');
    text += heading;
    text += '\n';
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += names[i];
        if (i % 2 == 0) {
            text.append(std::max(0, left - static_cast<int>(std::strlen(names[i]))), ' ');
        } else {
            text += '\n';
        }
    }
    if (names.size() % 2 != 0) text += '\n';
    text += closing;
    Box(false, text.c_str());
}
