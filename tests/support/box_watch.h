// Answers the message boxes a headless test's game shows: at every wait, a box that was not on
// view before (or whose closing key has been taken) is read, its text kept, and the next closing
// key fed, so that the game goes on as a player who reads every box would let it.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "parser/keyboard.h"
#include "platform/headless/headless.h"

namespace test_support {

class Box_watch {
public:
    // Reads the box on view into `text`; false when no box is there.
    using Box_reader = bool (*)(std::string& text);

    explicit Box_watch(Box_reader read_box) : read_box_(read_box) {}

    // Keys that close the boxes to come, one key (one or two codes) each, in order; Enter once
    // they run out.
    void Answer_with(std::initializer_list<std::vector<int>> keys) { closing_keys_.assign(keys); }
    void Answer_with(const std::vector<std::vector<int>>& keys) {
        closing_keys_.assign(keys.begin(), keys.end());
    }

    // One look at the page on view, from the headless idle hook: the text of a new box is
    // appended to `shown` and its closing key fed.
    void Look(std::vector<std::string>& shown) {
        std::string text;
        if (!read_box_(text)) {
            box_up_ = false;
            return;
        }
        if (box_up_ && platform::headless::Keys_waiting() > 0) return;
        box_up_ = true;
        shown.push_back(text);
        std::vector<int> key{KEY_ENTER};
        if (!closing_keys_.empty()) {
            key = closing_keys_.front();
            closing_keys_.pop_front();
        }
        for (int code : key) platform::headless::Feed_keys({code});
    }

private:
    Box_reader read_box_;
    std::deque<std::vector<int>> closing_keys_;
    bool box_up_ = false;
};

}  // namespace test_support
