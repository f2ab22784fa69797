// RIFF WAVE reader. Every size field comes from the file, so each one is checked against what
// is really left before it is used.
#include <cmath>
#include <cstring>
#include <new>

#include "engine/audio/AudioDecoder.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr uint32_t kMaxFrequency = 768000;

// Assembles little-endian bytes by hand, so neither host byte order nor alignment matters: 10 27
// in hex reads as 10000.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

AudioDecodeResult Fail(std::string why) { return {std::nullopt, "WAV: " + std::move(why), {}}; }

// Holds the fmt fields as read; channel count, rate and sample type are checked only after the
// chunk walk.
struct Format {
    uint16_t tag = 0;
    int channels = 0;
    uint32_t frequency = 0;
    int bits = 0;
    uint32_t blockAlign = 0;
};

}  // namespace

bool LooksLikeWav(std::span<const uint8_t> bytes) {
    // The length test comes first so both comparisons stay inside the data. The RIFF size field
    // between the two tags is not consulted.
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

AudioDecodeResult DecodeWav(std::span<const uint8_t> bytes) {
    if (!LooksLikeWav(bytes)) return Fail("no RIFF/WAVE header");
    const uint8_t* base = bytes.data();
    size_t size = bytes.size();
    size_t pos = 12;
    std::optional<Format> format;
    const uint8_t* dataStart = nullptr;
    size_t dataSize = 0;
    bool truncated = false;

    // Runs only while a whole 8-byte chunk header is left, which also keeps the subtraction for
    // `available` from wrapping.
    while (pos + 8 <= size) {
        const uint8_t* chunk = base + pos;
        uint32_t chunkSize = U32(chunk + 4);
        size_t bodyStart = pos + 8;
        size_t available = size - bodyStart;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields below reach up to byte 15 of the body, hence the minimum of 16.
            if (chunkSize < 16 || chunkSize > available) return Fail("bad fmt chunk");
            const uint8_t* f = chunk + 8;
            Format fm;
            fm.tag = U16(f);
            fm.channels = U16(f + 2);
            fm.frequency = U32(f + 4);
            fm.blockAlign = U16(f + 12);
            fm.bits = U16(f + 14);
            if (fm.tag == kFormatExtensible) {
                // The extensible tag only says that the real one sits further in, at byte 24, so
                // the longer body is required before reading it.
                if (chunkSize < 40) return Fail("bad extensible fmt chunk");
                fm.tag = U16(f + 24);  // first two bytes of the sub-format GUID
            }
            format = fm;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataStart = base + bodyStart;
            dataSize = chunkSize;
            if (dataSize > available) {  // streamed or cut-off files: keep what is there
                dataSize = available;
                truncated = true;
            }
            // A data chunk found before fmt is remembered, and the walk goes on to look for the
            // format.
            if (format) break;
        }
        // Chunks are padded to an even length: a size of 7 advances 8 bytes.
        size_t advance = static_cast<size_t>(chunkSize) + (chunkSize & 1u);
        // Compared before `pos` moves, so `pos` never passes the end. A cut-off data chunk without
        // an earlier fmt stops here and fails below.
        if (advance > available) break;
        pos = bodyStart + advance;
    }

    if (!format) return Fail("no fmt chunk");
    if (!dataStart) return Fail("no data chunk");
    const Format& f = *format;
    if (f.channels < 1 || f.channels > kMaxChannels) return Fail("unsupported channel count " + std::to_string(f.channels));
    if (f.frequency < 1 || f.frequency > kMaxFrequency) return Fail("unsupported sample rate " + std::to_string(f.frequency));
    bool pcm16 = f.tag == kFormatPcm && f.bits == 16;
    bool float32 = f.tag == kFormatFloat && f.bits == 32;
    if (!pcm16 && !float32) {
        return Fail("unsupported sample format (tag " + std::to_string(f.tag) + ", " + std::to_string(f.bits) +
                    " bits); 16-bit PCM and 32-bit float are read");
    }
    // At least one channel and 16 or 32 bits are established by now, so the division below cannot
    // be by zero. 16-bit stereo gives 4.
    uint32_t frameBytes = static_cast<uint32_t>(f.channels) * static_cast<uint32_t>(f.bits / 8);
    if (f.blockAlign != frameBytes) return Fail("block size does not match the format");

    // Rounds down to whole frames: 1003 bytes at 4 per frame give 250, and the last 3 bytes are
    // ignored.
    size_t frames = dataSize / frameBytes;
    if (frames == 0) return Fail("no samples");

    AudioPcm out;
    out.channels = f.channels;
    out.frequency = static_cast<int>(f.frequency);
    size_t count = frames * static_cast<size_t>(f.channels);
    // Checked before the allocation, so an oversized file is turned down without reserving memory
    // for it.
    if (static_cast<std::int64_t>(count) > kMaxDecodedSamples) {
        return Fail("more than " + std::to_string(kMaxDecodedSamples) + " samples (15 minutes of 48 kHz stereo)");
    }
    try {
        out.samples.resize(count);
    } catch (const std::bad_alloc&) {
        return Fail("not enough memory for " + std::to_string(frames) + " frames");
    }
    if (pcm16) {
        for (size_t i = 0; i < count; ++i) {
            // The cast brings back the sign: hex 8000 becomes -32768 and so exactly -1, while
            // 32767 ends just below 1.
            auto v = static_cast<int16_t>(U16(dataStart + 2 * i));
            out.samples[i] = static_cast<float>(v) / 32768.f;
        }
    } else {
        for (size_t i = 0; i < count; ++i) {
            uint32_t bits = U32(dataStart + 4 * i);
            float v;
            // Copies the bit pattern, as converting the integer would change the value.
            std::memcpy(&v, &bits, sizeof v);
            out.samples[i] = std::isfinite(v) ? v : 0.f;  // NaN or infinity would poison the mix
        }
    }
    AudioDecodeResult result{std::move(out), {}, {}};
    // A cut-off file still succeeds; the warning travels beside the audio.
    if (truncated) result.warning = "WAV data chunk is cut short; read the " + std::to_string(frames) + " whole frames present";
    return result;
}

// Whatever lacks a WAV header is tried as MP3. `cancel` reaches only that decoder; a WAV decode
// runs to its end.
AudioDecodeResult DecodeAudio(std::span<const uint8_t> bytes, const std::atomic<bool>* cancel) {
    if (bytes.empty()) return {std::nullopt, "no data", {}};
    if (LooksLikeWav(bytes)) return DecodeWav(bytes);
    return DecodeMp3(bytes, cancel);
}

}  // namespace engine
