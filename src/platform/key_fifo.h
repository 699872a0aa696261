// The keyboard buffer both backends share: a bounded FIFO of key codes like the BIOS buffer
// (an extended key is two codes, 0 then the scan code, and is stored or dropped whole), plus
// one slot for a key pushed back.
#pragma once

#include <array>
#include <cstddef>

namespace platform {

class Key_fifo {
public:
    static constexpr std::size_t capacity = 32;  // 16 extended keys or 32 characters

    // Appends one key of one or two codes; a key that does not fit is dropped whole.
    void Push(int code) { Push_codes(&code, 1); }
    void Push_extended(int scan) {
        const int codes[2] = {0, scan};
        Push_codes(codes, 2);
    }
    bool Ready() const { return has_pushed_back_ || count_ > 0; }
    // The next code; -1 when empty.
    int Pop() {
        if (has_pushed_back_) {
            has_pushed_back_ = false;
            return pushed_back_;
        }
        if (count_ == 0) return -1;
        int code = codes_[head_];
        head_ = (head_ + 1) % capacity;
        --count_;
        return code;
    }
    // Puts one code back in front; a second push-back before the next Pop replaces the first.
    void Push_back(int code) {
        pushed_back_ = code;
        has_pushed_back_ = true;
    }
    void Clear() { *this = Key_fifo{}; }

private:
    void Push_codes(const int* codes, std::size_t n) {
        if (count_ + n > capacity) return;
        for (std::size_t i = 0; i < n; ++i) {
            codes_[(head_ + count_) % capacity] = codes[i];
            ++count_;
        }
    }

    std::array<int, capacity> codes_{};
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    int pushed_back_ = 0;
    bool has_pushed_back_ = false;
};

}  // namespace platform
