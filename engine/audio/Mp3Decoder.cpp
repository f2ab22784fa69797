// MP3 decoding through libmpg123's feed interface: the whole file is in memory already, so it is
// fed in slices and decoded to 32-bit float as it goes.
#include <mpg123.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>

#include "engine/audio/AudioDecoder.h"

namespace engine {
namespace {

// unique_ptr runs this on every way out of DecodeMp3, early returns and exceptions included, but
// not for a null handle.
struct HandleDeleter {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

AudioDecodeResult Fail(std::string why) { return {std::nullopt, "MP3: " + std::move(why), {}}; }

// Upper bound on one feed: a 150,000-byte file goes in as 65,536, 65,536 and 18,928 bytes.
constexpr size_t kFeedSlice = 64 * 1024;

}  // namespace

// Reads until libmpg123 runs dry, feeds one slice and reads again. A failure in that loop,
// cancelling included, returns a reason and no audio, so samples gathered so far are dropped.
// `cancel` may be null; it is looked at before each read.
AudioDecodeResult DecodeMp3(std::span<const uint8_t> bytes, const std::atomic<bool>* cancel) {
    static std::once_flag initOnce;
    std::call_once(initOnce, [] { mpg123_init(); });  // a no-op on current versions, required on old ones

    if (bytes.empty()) return Fail("no data");
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> mh(mpg123_new(nullptr, &err));
    if (!mh) return Fail(std::string("decoder not available: ") + mpg123_plain_strerror(err));
    // Gapless trims the encoder's delay and padding where the stream states them, so that silence
    // does not end up in the samples.
    mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // Clears the default output formats so that only float at the supported rates is left; `block`
    // is taken as floats, and 16-bit output would come out as noise.
    mpg123_format_none(mh.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) mpg123_format(mh.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open_feed(mh.get()) != MPG123_OK) return Fail(mpg123_strerror(mh.get()));

    AudioPcm out;
    std::vector<float> block(16 * 1024);
    size_t fed = 0;
    bool formatKnown = false;
    try {
        for (;;) {
            if (cancel && cancel->load(std::memory_order_relaxed)) return Fail("cancelled");
            size_t done = 0;
            int rc = mpg123_read(mh.get(), block.data(), block.size() * sizeof(float), &done);
            if (rc == MPG123_NEW_FORMAT) {
                long rate = 0;
                int channels = 0, encoding = 0;
                mpg123_getformat(mh.get(), &rate, &channels, &encoding);
                if (formatKnown && (rate != out.frequency || channels != out.channels)) {
                    // A stream that changes format midway is cut there rather than garbled.
                    break;
                }
                out.frequency = static_cast<int>(rate);
                out.channels = channels;
                formatKnown = true;
                continue;
            }
            // A read can deliver samples along with NEED_MORE or DONE, so they are stored before
            // rc is acted on; otherwise the tail of the stream would be lost.
            if (done > 0 && formatKnown) {
                size_t n = done / sizeof(float);
                // Tested before the insert, so a small file that decodes to a huge one stops
                // before the samples pass the cap.
                if (static_cast<std::int64_t>(out.samples.size() + n) > kMaxDecodedSamples) {
                    return Fail("decodes to more than " + std::to_string(kMaxDecodedSamples) + " samples (15 minutes of 48 kHz stereo)");
                }
                out.samples.insert(out.samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(n));
            }
            if (rc == MPG123_OK) continue;
            if (rc == MPG123_NEED_MORE) {
                // Running dry with everything fed is the normal end, also for a file cut off
                // mid-frame: what decoded until then is kept.
                if (fed >= bytes.size()) break;  // end of input
                size_t n = std::min(kFeedSlice, bytes.size() - fed);
                if (mpg123_feed(mh.get(), bytes.data() + fed, n) != MPG123_OK) return Fail(mpg123_strerror(mh.get()));
                fed += n;
                continue;
            }
            if (rc == MPG123_DONE) break;
            return Fail(mpg123_strerror(mh.get()));
        }
    } catch (const std::bad_alloc&) {
        return Fail("not enough memory to decode");
    }
    if (!formatKnown || out.channels < 1 || out.frequency < 1) return Fail("no MPEG audio frames found");
    out.samples.resize(static_cast<size_t>(out.frames()) * out.channels);  // whole frames only
    if (out.samples.empty()) return Fail("no audio in the stream");
    return {std::move(out), {}, {}};
}

}  // namespace engine
