/*
 * Checks decoding, clip loading and address parsing with WAV data built in memory and a one-second
 * MP3 from the test data folder. MakeWav turns a WavFormat into a sound or deliberately damaged
 * file. The decoding tests pass such bytes straight in, while the AudioLoading fixture writes them
 * to a temporary folder or serves them through a fetcher or local server. Asynchronous loads
 * finish only while frames run, so those tests pump the engine through RunUntilDone. LogCapture
 * counts errors, which pins down that a failed load is logged once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/audio/AudioClipLoader.h"
#include "engine/net/LoopbackServer.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

// The environment variable wins when it is set; otherwise the path fixed at build time is used.
std::filesystem::path TestData(const char* name) {
    const char* root = std::getenv("STARCUE_SOURCE_DIR");
    std::filesystem::path base = root ? root : STARCUE_AUDIO_TESTDATA_FALLBACK;
    return base / "engine/audio/testdata" / name;
}

// A missing file gives an empty vector, not an error, which is why the MP3 test checks for that
// before decoding.
std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is stored as 34 12. Shifting
// makes this independent of the host's byte order.
void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
// Writes exactly four characters, so a shorter chunk name needs its padding in the literal, as in
// "fmt ".
void PutTag(std::vector<uint8_t>& v, const char* tag) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(tag[i]));
}

// The defaults describe a valid 16-bit mono file, so a test names just the fields it changes.
// Those are set with designated initializers, which must follow the declaration order, so
// reordering the fields breaks the cases below. Tag 1 is integer PCM and 3 is float.
struct WavFormat {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 48000;
    uint16_t bits = 16;
    int blockAlignDelta = 0;
    bool extensible = false;
    bool junkBeforeData = false;   // an odd-sized chunk that needs its pad byte skipped
    int dataSizeDelta = 0;         // claims more data than is present when > 0
};

// A WAV file holding `samples` (interleaved, -1..1).
std::vector<uint8_t> MakeWav(const WavFormat& s, const std::vector<float>& samples) {
    std::vector<uint8_t> data;
    for (float f : samples) {
        // Full scale is 32767, so 0.5 becomes 16383.5 and is rounded to 16384.
        if (s.bits == 16) Put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(f * 32767.f))));
        else if (s.bits == 32) {
            uint32_t bits;
            // Copies the float's bit pattern; a cast would convert the value to an integer.
            std::memcpy(&bits, &f, 4);
            Put32(data, bits);
        } else data.push_back(static_cast<uint8_t>(128 + f * 127));
    }
    std::vector<uint8_t> v;
    PutTag(v, "RIFF");
    Put32(v, 0);  // readers must not trust it
    PutTag(v, "WAVE");
    PutTag(v, "fmt ");
    // The extensible form adds 24 bytes to the basic 16: a 2-byte extension size and the 22 bytes
    // it counts.
    Put32(v, s.extensible ? 40 : 16);
    Put16(v, s.extensible ? 0xFFFE : s.tag);
    Put16(v, s.channels);
    Put32(v, s.rate);
    Put32(v, s.rate * s.channels * s.bits / 8);
    // Bytes per frame: 16-bit stereo gives 2 * 16 / 8 = 4. A delta of 2 makes the field contradict
    // the channels and bits around it.
    Put16(v, static_cast<uint16_t>(s.channels * s.bits / 8 + s.blockAlignDelta));
    Put16(v, s.bits);
    if (s.extensible) {
        // 22 bytes follow: 2 for the valid bits, 4 for the channel mask and 16 for the sub-format
        // GUID.
        Put16(v, 22);
        Put16(v, s.bits);
        Put32(v, 0);
        Put16(v, s.tag);  // sub-format GUID, first two bytes
        for (int i = 0; i < 14; ++i) v.push_back(0);
    }
    if (s.junkBeforeData) {
        PutTag(v, "LIST");
        // The size says 3 but four bytes follow, because chunks are padded to an even length and
        // the pad is not counted. A reader that advances by 3 would look for "data" one byte too
        // early.
        Put32(v, 3);
        for (uint8_t b : {'a', 'b', 'c', '\0'}) v.push_back(b);
    }
    PutTag(v, "data");
    // With four 16-bit mono samples there are 8 bytes, so a delta of 1000 claims 1008.
    Put32(v, static_cast<uint32_t>(data.size() + s.dataSizeDelta));
    v.insert(v.end(), data.begin(), data.end());
    return v;
}

TEST(AudioDecoding, Mp3DecodesToItsRealLengthAndSignal) {
    auto bytes = ReadAll(TestData("sine440_1s.mp3"));
    ASSERT_FALSE(bytes.empty()) << "missing test data";
    AudioDecodeResult r = DecodeMp3(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.pcm->channels, 1);
    EXPECT_EQ(r.pcm->frequency, 44100);
    // Encoder delay and padding are trimmed: exactly the second that was encoded.
    EXPECT_EQ(r.pcm->frames(), 44100);
    // A 440 Hz sine crosses zero about 880 times a second.
    int crossings = 0;
    double energy = 0;
    const auto& s = r.pcm->samples;
    for (size_t i = 1; i < s.size(); ++i) {
        // Zero counts as not negative, so a crossing that lands exactly on a zero sample is
        // counted once, not twice.
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
        energy += s[i] * s[i];
    }
    EXPECT_NEAR(crossings, 880, 10);
    // The RMS of a sine is its peak divided by the square root of two, here 0.125 / 1.414, about
    // 0.088. This catches wrong scaling, which the crossing count would not notice.
    EXPECT_NEAR(std::sqrt(energy / s.size()), 0.125 / std::sqrt(2.0), 0.01);
}

TEST(AudioDecoding, WavFormatsAreRead) {
    const std::vector<float> mono = {0.f, 0.5f, -0.5f, 0.25f};
    // Six interleaved values are three frames of two channels, which is the frame count the stereo
    // cases expect.
    const std::vector<float> stereo = {0.f, 1.f, 0.5f, -1.f, -0.25f, 0.75f};
    struct Case {
        const char* what;
        WavFormat format;
        const std::vector<float>* samples;
        int64_t frames;
    };
    const Case cases[] = {
        {"16-bit mono", {}, &mono, 4},
        {"32-bit float stereo", {.tag = 3, .channels = 2, .rate = 44100, .bits = 32}, &stereo, 3},
        {"extensible 16-bit", {.channels = 2, .extensible = true}, &stereo, 3},
        {"extensible float", {.tag = 3, .channels = 2, .bits = 32, .extensible = true}, &stereo, 3},
        {"odd chunk before data", {.junkBeforeData = true}, &mono, 4},
        {"data chunk cut short", {.dataSizeDelta = 1000}, &mono, 4},
    };
    for (const auto& c : cases) {
        AudioDecodeResult r = DecodeAudio(MakeWav(c.format, *c.samples));
        ASSERT_TRUE(r.ok()) << c.what << ": " << r.error;
        EXPECT_EQ(r.pcm->frames(), c.frames) << c.what;
        EXPECT_EQ(r.pcm->channels, c.format.channels) << c.what;
        EXPECT_EQ(r.pcm->frequency, static_cast<int>(c.format.rate)) << c.what;
        // One 16-bit step is about 0.00003, so the tolerance leaves room for rounding but not for
        // a swapped channel or a shifted sample.
        for (size_t i = 0; i < c.samples->size(); ++i) EXPECT_NEAR(r.pcm->samples[i], (*c.samples)[i], 1e-4) << c.what << " sample " << i;
    }
}

TEST(AudioDecoding, CorruptDataGivesAnErrorNotACrash) {
    std::vector<float> one = {0.5f, 0.5f};
    auto mp3 = ReadAll(TestData("sine440_1s.mp3"));
    std::vector<uint8_t> noise(16 * 1024);
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 gen(7);
    for (auto& b : noise) b = static_cast<uint8_t>(gen());
    auto wavNoFmt = MakeWav({}, one);
    // Offset 12 is where the first chunk begins, after "RIFF", the 4-byte size and "WAVE".
    wavNoFmt[12] = 'x';  // "fmt " becomes an unknown chunk
    auto wavHugeFmt = MakeWav({}, one);
    // These four bytes are the fmt chunk's size, low byte first: 0x7FFFFFFF, the largest signed
    // 32-bit value. Adding an offset to it in that type would overflow.
    wavHugeFmt[16] = 0xFF, wavHugeFmt[17] = 0xFF, wavHugeFmt[18] = 0xFF, wavHugeFmt[19] = 0x7F;
    std::string text = "this is not audio at all, just a text file someone renamed";

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {text.begin(), text.end()}},
        {"random bytes", noise},
        {"MP3 header only", {mp3.begin(), mp3.begin() + 100}},
        {"RIFF header only", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"WAV without fmt", wavNoFmt},
        {"WAV fmt size past the end", wavHugeFmt},
        {"WAV without samples", MakeWav({}, {})},
        {"WAV zero channels", MakeWav({.channels = 0}, one)},
        {"WAV 8-bit (unsupported)", MakeWav({.bits = 8}, one)},
        {"WAV block size mismatch", MakeWav({.blockAlignDelta = 2}, one)},
        {"WAV zero sample rate", MakeWav({.rate = 0}, one)},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so errors from earlier ones are not counted.
        LogCapture log;
        AudioClipLoad load = AudioClipLoader::FromBytes(c.bytes, "bad");
        EXPECT_EQ(load.status, AudioLoadStatus::DataProcessingError) << c.what;
        EXPECT_FALSE(load.clip) << c.what;
        EXPECT_FALSE(load.error.empty()) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.what;
    }
}

class AudioLoading : public testing::EngineTest {
protected:
    std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        auto p = dir / name;
        // Names may contain folders, such as "Audio/broken.mp3", which have to exist before the
        // file can be opened.
        std::filesystem::create_directories(p.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a loader can open it.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    // Frames until the request is done (bounded), as a routine would wait.
    static void RunUntilDone(const AudioClipRequest& r) {
        // Up to 500 rounds with a 2 ms sleep wait for at least a second. Sleeping gives the worker
        // real time, which running frames alone may not. The loop can also give up, so callers
        // still have to check isDone.
        for (int i = 0; i < 500 && !r.isDone(); ++i) {
            Engine::RunFrames(1);
            if (!r.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    TemporaryFolder folder;
    // Refers into folder and must therefore be declared after it.
    const std::filesystem::path& dir = folder.path();
};

TEST_F(AudioLoading, FilesLoadAsynchronouslyAndCompleteOnTheMainThread) {
    auto mp3 = Write("song_Inst.mp3", ReadAll(TestData("sine440_1s.mp3")));
    AudioClipRequest request = AudioClipLoader::FromFileAsync(mp3);
    // Taken before a frame has run, to show that the call itself does not complete the request.
    bool completedInsideCall = request.isDone();
    std::thread::id completedOn;
    request.OnCompleted([&] { completedOn = std::this_thread::get_id(); });
    RunUntilDone(request);
    ASSERT_TRUE(request.isDone());
    EXPECT_FALSE(completedInsideCall);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    AudioClipLoad& load = request.result();
    ASSERT_TRUE(load.ok()) << load.error;
    EXPECT_EQ(load.clip->name, "song_Inst");
    EXPECT_EQ(load.clip->samples(), 44100);
    EXPECT_NEAR(load.clip->length(), 1.f, 1e-6);
}

TEST_F(AudioLoading, FailuresCarryTheirKind) {
    // The file can be read but breaks off inside the first chunk's name, so the failure has to
    // come from decoding, not from reading.
    auto corrupt = Write("broken.wav", {'R', 'I', 'F', 'F', 1, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't'});
    // The name on disk has a real space; one case below reaches it through "%20", so it loads only
    // if escapes are decoded.
    auto good = Write("with space.wav", MakeWav({}, {0.1f, 0.2f}));
    struct Case {
        std::string address;
        AudioLoadStatus status;
    };
    const Case cases[] = {
        {"file://" + (dir / "missing.mp3").string(), AudioLoadStatus::ConnectionError},
        {"file://" + corrupt.string(), AudioLoadStatus::DataProcessingError},
        {"file://" + (dir / "with%20space.wav").string(), AudioLoadStatus::Success},
        {"file://localhost" + good.string(), AudioLoadStatus::Success},
        {"file://otherhost" + good.string(), AudioLoadStatus::ProtocolError},
        {"ftp://example.invalid/a.mp3", AudioLoadStatus::ProtocolError},
        {"http://127.0.0.1:1/a.mp3", AudioLoadStatus::ConnectionError},  // nothing listens there
    };
    for (const auto& c : cases) {
        LogCapture log;
        AudioClipRequest r = AudioClipLoader::FromAddressAsync(c.address);
        RunUntilDone(r);
        ASSERT_TRUE(r.isDone()) << c.address;
        EXPECT_EQ(r.result().status, c.status) << c.address << ": " << r.result().error;
        EXPECT_EQ(static_cast<bool>(r.result().clip), c.status == AudioLoadStatus::Success) << c.address;
        EXPECT_EQ(log.Count(LogLevel::Error), c.status == AudioLoadStatus::Success ? 0 : 1) << c.address;
    }
    // The blocking loader reports a missing file with the same status as the asynchronous one.
    AudioClipLoad missing = AudioClipLoader::FromFile(dir / "missing.wav");
    EXPECT_EQ(missing.status, AudioLoadStatus::ConnectionError);
}

TEST_F(AudioLoading, AddressesGoThroughTheInstalledFetcher) {
    auto wav = MakeWav({}, {0.1f, 0.2f, 0.3f});
    std::vector<std::string> asked;
    AudioClipLoader::SetFetcher([&](const std::string& address, std::function<void(AudioFetchResult)> done) {
        asked.push_back(address);
        if (address.ends_with("404.mp3")) {
            // Answers inside the fetch call, while the other branch answers from a second thread
            // that has ended before the call returns. Both orders have to work.
            done({AudioLoadStatus::ProtocolError, {}, "HTTP 404"});
            return;
        }
        // Answer from another thread, as a network layer may.
        std::thread([done, wav] { done({AudioLoadStatus::Success, wav, {}}); }).join();
    });
    AudioClipRequest ok = AudioClipLoader::FromAddressAsync("https://cdn.example/music/track.wav?v=2");
    AudioClipRequest notFound = AudioClipLoader::FromAddressAsync("http://cdn.example/404.mp3");
    RunUntilDone(ok);
    RunUntilDone(notFound);
    ASSERT_TRUE(ok.result().ok()) << ok.result().error;
    // The query and the extension are both gone from the name.
    EXPECT_EQ(ok.result().clip->name, "track");
    EXPECT_EQ(ok.result().clip->samples(), 3);
    EXPECT_EQ(notFound.result().status, AudioLoadStatus::ProtocolError);
    // The fetcher's own text has to survive inside the longer message built around it.
    EXPECT_NE(notFound.result().error.find("HTTP 404"), std::string::npos);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(AudioLoading, HttpAddressesUseTheEngineWebRequests) {
    auto wav = MakeWav({}, {0.1f, 0.2f});
    testing::LoopbackServer server;
    server.server.set_keep_alive_max_count(1);  // so that stopping it does not wait on an idle connection
    server.server.Get("/song.wav", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(wav.begin(), wav.end()), "audio/wav");
    });
    server.Start();
    AudioClipRequest ok = AudioClipLoader::FromAddressAsync(server.Url("/song.wav"));
    // No handler is registered for this path, so the server answers 404.
    AudioClipRequest missing = AudioClipLoader::FromAddressAsync(server.Url("/none.wav"));
    RunUntilDone(ok);
    RunUntilDone(missing);
    ASSERT_TRUE(ok.result().ok()) << ok.result().error;
    EXPECT_EQ(ok.result().clip->samples(), 2);
    EXPECT_EQ(missing.result().status, AudioLoadStatus::ProtocolError) << "a 404 is the server's answer";
}

TEST_F(AudioLoading, ShuttingDownWithLoadsInFlightIsSafe) {
    auto mp3 = Write("a.mp3", ReadAll(TestData("sine440_1s.mp3")));
    AudioClipRequest pending[4];
    // One worker serves these in turn, and no frame runs before the shutdown, so even a decode
    // that has finished cannot have been delivered.
    for (auto& r : pending) r = AudioClipLoader::FromFileAsync(mp3);
    Engine::Shutdown();  // joins the decoder; its late results are dropped
    // Engine frames are run again so that a result posted by the old world would get its chance to
    // arrive; the requests must still be unfinished afterwards.
    Engine::Init(std::make_shared<ManualClock>());
    Engine::RunFrames(3);
    for (auto& r : pending) EXPECT_FALSE(r.isDone());
}

TEST_F(AudioLoading, PackagedResourcesLoadAsClips) {
    RegisterAudioAssets();
    Write("Audio/confirmMenu.wav", MakeWav({}, {0.5f, -0.5f}));
    Write("Audio/gameOverEnd.mp3", ReadAll(TestData("sine440_1s.mp3")));
    Write("Audio/broken.mp3", {'n', 'o', 'p', 'e'});
    Resources::SetRoot(dir);
    // Resources are asked for without the extension, so both registered file types are found by
    // name alone.
    Ref<AudioClip> wav = Resources::Load<AudioClip>("Audio/confirmMenu");
    Ref<AudioClip> mp3 = Resources::Load<AudioClip>("Audio/gameOverEnd");
    ASSERT_TRUE(wav);
    ASSERT_TRUE(mp3);
    EXPECT_EQ(wav->name, "confirmMenu");
    EXPECT_EQ(wav->samples(), 2);
    EXPECT_EQ(mp3->samples(), 44100);
    {
        LogCapture log;
        EXPECT_FALSE(Resources::Load<AudioClip>("Audio/broken"));
        EXPECT_FALSE(Resources::Load<AudioClip>("Audio/missing"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);  // the broken one; a missing one only warns
    }
    // Resets the shared resource state, so later tests do not look in this temporary folder.
    Resources::UnloadAll();
    Resources::SetRoot({});
}

TEST(AudioAddresses, FileAddressesMapToLocalPaths) {
    struct Case {
        const char* address;
        const char* path;  // "" when rejected
    };
    const Case cases[] = {
        {"file:///data/MusicData/a.mp3", "/data/MusicData/a.mp3"},
        {"FILE:///data/a.mp3", "/data/a.mp3"},
        {"file:/data/a.mp3", "/data/a.mp3"},
        {"file://localhost/data/a.mp3", "/data/a.mp3"},
        {"file:///data/my%20song.mp3", "/data/my song.mp3"},
        {"file:///data/100%_sure.mp3", "/data/100%_sure.mp3"},  // not an escape: kept
        {"file:///data/a.mp3?x=1", "/data/a.mp3"},
        {"file://server/share/a.mp3", ""},
        {"file://data/a.mp3", ""},  // "data" would be a host
        {"file:relative/a.mp3", ""},
        {"file:///data/a%00.mp3", ""},
        {"http://x/a.mp3", ""},
    };
    for (const auto& c : cases) {
        // A rejected address returns an empty path, whose string equals the "" in the table.
        EXPECT_EQ(AudioClipLoader::FileAddressToPath(c.address).string(), c.path) << c.address;
    }
}

}  // namespace
}  // namespace engine
