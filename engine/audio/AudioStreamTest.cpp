#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioStream.h"

namespace engine {
namespace {

// A stream of 1 kHz mono, so a frame is a millisecond; block k holds the values k*100 + i.
std::vector<float> Block(int k, int frames) {
    std::vector<float> b(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) b[static_cast<size_t>(i)] = static_cast<float>(k * 100 + i);
    return b;
}

// The stream keeps the media's timeline whatever the blocks' time stamps say: what is heard at
// a time is what the media has there.
TEST(AudioStream, BlocksLandAtTheirMediaTime) {
    struct Case {
        const char* name;
        double secondAt;              // the second block's stamp; the first keeps 1.000 .. 1.005 s
        std::vector<float> expected;  // frames 3.. of what is read
    };
    const Case cases[] = {
        {"contiguous", 1.005, {8, 9, 100, 101}},
        {"stamp rounded by a millisecond", 1.006, {8, 9, 100, 101}},
        {"a gap is silence", 1.008, {8, 9, 0, 0, 0, 100}},
        {"an overlap is cut", 1.002, {8, 9, 103, 104}},
    };
    for (const Case& c : cases) {
        AudioStream s(1000, 1);
        s.Restart(1, 1.0);
        auto first = Block(0, 10), second = Block(1, 10);
        s.Append(1, 0.995, first.data(), 10);  // starts before the restart: cut to it
        s.Append(1, c.secondAt, second.data(), 10);
        s.Append(0, 1.020, second.data(), 10);  // of an earlier seek: dropped
        std::vector<float> got(32, -1.f);
        const int64_t n = s.Peek(got.data(), 32);
        got.resize(static_cast<size_t>(n));
        EXPECT_FLOAT_EQ(got[0], 5.f) << c.name;
        ASSERT_GE(got.size(), 3 + c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(got[3 + i], c.expected[i]) << c.name << " frame " << 3 + i;
        s.Consume(3);
        EXPECT_NEAR(s.position(), 1.003, 1e-9) << c.name;
    }
}

TEST(AudioStream, EndsOnceDrainedAndRestartsOnASeek) {
    AudioStream s(1000, 2);
    s.Restart(1, 0.0);
    std::vector<float> b(20, 0.5f);
    s.Append(1, 0.0, b.data(), 10);
    s.End(1);
    EXPECT_TRUE(s.complete());
    EXPECT_FALSE(s.ended());
    s.Consume(10);
    EXPECT_TRUE(s.ended());
    s.Restart(2, 5.0);
    EXPECT_FALSE(s.complete());
    EXPECT_DOUBLE_EQ(s.position(), 5.0);
    EXPECT_DOUBLE_EQ(s.bufferedSeconds(), 0.0);
}

}  // namespace
}  // namespace engine
