#pragma once
// Turns encoded audio (WAV, MP3) into PCM. Safe on any input: a bad file gives an error text,
// never a crash or an unbounded read. Thread-safe; the loaders call it off the main thread.
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioPcm.h"

namespace engine {

struct AudioDecodeResult {
    std::optional<AudioPcm> pcm;
    std::string error;    // set when pcm is none
    std::string warning;  // something the caller should log (decoding runs off the main thread)
    bool ok() const { return pcm.has_value(); }
};

// Decoded sound is capped: at most this many samples (15 minutes of 48 kHz stereo, 346 MB of
// float PCM). A stream that decodes to more is refused, as a small file can expand hugely.
inline constexpr std::int64_t kMaxDecodedSamples = 15ll * 60 * 48000 * 2;

// Picks the decoder from the data itself (RIFF/WAVE header, else MP3).
AudioDecodeResult DecodeAudio(std::span<const uint8_t> bytes, const std::atomic<bool>* cancel = nullptr);

// RIFF WAVE with 16-bit integer or 32-bit float samples (plain or extensible format).
AudioDecodeResult DecodeWav(std::span<const uint8_t> bytes);

// MPEG audio through libmpg123, with encoder delay and padding trimmed when the file says so.
// `cancel` (may be none) stops a long decode early.
AudioDecodeResult DecodeMp3(std::span<const uint8_t> bytes, const std::atomic<bool>* cancel = nullptr);

bool LooksLikeWav(std::span<const uint8_t> bytes);

}  // namespace engine
