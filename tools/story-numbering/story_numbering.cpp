// story-numbering: prints the fingerprint of the story's numbering and, one line each in
// number order, every script record: its kind, delay, operands and texts (its lists left
// out: they are numbered apart). Run on two builds, align.py compares what it prints.
// Usage: story-numbering > NUMBERING.txt
#include <cstdio>
#include <string>

#include "world/story.h"
#include "world/story_index.h"

namespace {

std::string One_line(const char* text) {
    std::string line = text != nullptr ? text : "";
    for (char& c : line) {
        if (c == '\n' || c == '\t') c = '/';
    }
    return line;
}

}  // namespace

int main() {
    std::printf("fingerprint %08x\n", Index_fingerprint(the_story));
    for (const Action* a : The_story_index().actions.records) {
        std::printf("A\t%d %d %d %d %d %d %d|%s|%s\n", a->kind, a->delay, a->n[0], a->n[1], a->n[2],
                    a->n[3], a->n[4], One_line(a->text[0]).c_str(), One_line(a->text[1]).c_str());
    }
    return 0;
}
