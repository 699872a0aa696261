// The keyboard buffer: bounded like the BIOS buffer, extended keys whole, one push-back.
#include <gtest/gtest.h>

#include "platform/key_fifo.h"

namespace {

TEST(Key_fifo, KeepsOrderDropsWholeKeysWhenFullAndPushesOneBack) {
    platform::Key_fifo keys;
    EXPECT_FALSE(keys.Ready());
    EXPECT_EQ(keys.Pop(), -1);
    for (std::size_t i = 0; i + 1 < platform::Key_fifo::capacity; ++i) keys.Push('a');
    keys.Push_extended(0x48);  // needs two places, one is left: dropped whole
    keys.Push('z');            // fills the last place
    keys.Push('!');            // full: dropped
    for (std::size_t i = 0; i + 1 < platform::Key_fifo::capacity; ++i) ASSERT_EQ(keys.Pop(), 'a');
    keys.Push_back('q');
    EXPECT_EQ(keys.Pop(), 'q') << "the key pushed back comes first";
    EXPECT_EQ(keys.Pop(), 'z');
    EXPECT_FALSE(keys.Ready());
    keys.Push_back(13);
    EXPECT_TRUE(keys.Ready());
    keys.Push_extended(0x3B);
    EXPECT_EQ(keys.Pop(), 13);
    EXPECT_EQ(keys.Pop(), 0);
    EXPECT_EQ(keys.Pop(), 0x3B);
}

}  // namespace
