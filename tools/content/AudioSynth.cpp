/*
 * Builds the song and effect sounds as mono float samples and writes them out as WAV or MP3. Short
 * sounds from Kick, NoiseHit and Tone are added into a buffer of the full length by AddAt, and
 * Normalise then sets the peak, so sums may pass 1 in between. WriteWav turns the samples into
 * 16-bit values, and EncodeMp3 passes such a WAV to an ffmpeg child process. Noise starts from
 * fixed seeds and nothing reads a clock, so the same song gives the same samples.
 */
#include "tools/content/AudioSynth.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

// POSIX leaves this declaration to the program; it hands the parent's environment on to ffmpeg.
extern char** environ;

namespace starcue::content {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Note 69 is 440 Hz and 12 steps double the pitch, so 81 gives 880 Hz.
double MidiHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// A fixed noise sequence, the same on every run.
struct Noise {
    // Must never become 0: the shifts and XORs below would keep it 0 and the noise would turn into
    // a constant.
    uint32_t state = 0x2545F491u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state to the range -1 to 1.
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

// Adds to what is there, so sounds may overlap; whatever runs past the end of pcm is cut off. A
// negative time becomes a huge index, and the sound is dropped.
void AddAt(std::vector<float>& pcm, double at, const std::vector<float>& sound, float gain) {
    auto start = static_cast<size_t>(std::llround(at * kSampleRate));
    for (size_t i = 0; i < sound.size() && start + i < pcm.size(); ++i) pcm[start + i] += sound[i] * gain;
}

std::vector<float> Kick() {
    std::vector<float> s(static_cast<size_t>(0.18 * kSampleRate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double hz = 45.0 + 110.0 * std::exp(-t * 30.0);
        // The pitch falls from 155 towards 45 Hz, so the phase is summed sample by sample;
        // computing it as pitch times t would bend the sweep.
        phase += 2 * kPi * hz / kSampleRate;
        s[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 14.0));
    }
    return s;
}

std::vector<float> NoiseHit(double seconds, double decay, uint32_t seed) {
    Noise noise;
    // The seed gives each kind of hit its own sequence. It must differ from the initial state, or
    // the XOR gives 0.
    noise.state ^= seed;
    std::vector<float> s(static_cast<size_t>(seconds * kSampleRate));
    float last = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        float n = noise.Next();
        // The difference of two neighbours reaches from -2 to 2, hence the factor 0.5 below.
        float bright = n - last;  // a crude high-pass
        last = n;
        s[i] = static_cast<float>(bright * 0.5 * std::exp(-t * decay));
    }
    return s;
}

// Attack and release are in seconds and must be above 0, because the envelope divides by them.
// Vibrato is a share of the pitch: 0.006 swings it by 0.6 percent.
std::vector<float> Tone(double hz, double seconds, double attack, double release, int harmonics, double vibrato) {
    std::vector<float> s(static_cast<size_t>(seconds * kSampleRate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The swing grows to its full depth over the first quarter of a second, so a note starts
        // on pitch.
        double f = hz * (1.0 + vibrato * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 4));
        phase += 2 * kPi * f / kSampleRate;
        double v = 0;
        for (int h = 1; h <= harmonics; ++h) v += std::sin(phase * h) / h;
        // The two ramps are multiplied, so a note shorter than attack plus release never reaches
        // full level.
        double env = std::min(1.0, t / attack) * std::min(1.0, (seconds - t) / release);
        s[i] = static_cast<float>(v * 0.6 * std::max(0.0, env));
    }
    return s;
}

void Normalise(std::vector<float>& pcm, float peak) {
    float high = 0;
    for (float v : pcm) high = std::max(high, std::fabs(v));
    // A silent or empty buffer has no peak to divide by and stays as it is.
    if (high <= 0) return;
    for (float& v : pcm) v = v * peak / high;
}

}  // namespace

std::vector<float> RenderInstrumental(const SongSound& song) {
    std::vector<float> pcm(static_cast<size_t>(song.seconds * kSampleRate), 0.f);
    auto kick = Kick();
    auto snare = NoiseHit(0.16, 22.0, 7);
    auto hat = NoiseHit(0.04, 90.0, 11);
    for (size_t s = 0; s < song.sections.size(); ++s) {
        const TempoSection& sec = song.sections[s];
        double beat = 60.0 / sec.bpm;
        int root = s < song.chordRoots.size() ? song.chordRoots[s] : 48;
        // Only whole beats get drums and bass: 3.5 beats give three, while the chord below lasts
        // the full 3.5.
        for (int b = 0; b < static_cast<int>(sec.beats); ++b) {
            double at = sec.startSeconds + b * beat;
            AddAt(pcm, at, kick, 0.9f);
            if (b % 2 == 1) AddAt(pcm, at, snare, 0.5f);
            AddAt(pcm, at, hat, 0.25f);
            AddAt(pcm, at + beat / 2, hat, 0.18f);
            // The bass plays an octave below the root and stops at 0.9 of the beat, which
            // separates repeated notes.
            AddAt(pcm, at, Tone(MidiHz(root - 12), beat * 0.9, 0.005, 0.05, 3, 0), 0.45f);
        }
        // A soft chord over the whole section: root, third, fifth.
        double length = sec.beats * beat;
        // Root 48 gives the notes 60, 64 and 67.
        for (int interval : {0, 4, 7}) AddAt(pcm, sec.startSeconds, Tone(MidiHz(root + 12 + interval), length, 0.05, 0.2, 2, 0), 0.08f);
    }
    Normalise(pcm, 0.8f);
    return pcm;
}

std::vector<float> RenderVoices(const SongSound& song) {
    std::vector<float> pcm(static_cast<size_t>(song.seconds * kSampleRate), 0.f);
    for (const SungNote& n : song.melody) {
        int harmonics = n.ownSide ? 4 : 2;
        AddAt(pcm, n.startSeconds, Tone(MidiHz(n.midi), n.seconds, 0.01, 0.04, harmonics, 0.006), 0.5f);
    }
    Normalise(pcm, 0.7f);
    return pcm;
}

// The result is as long as the longer input. With peaks of 0.8 and 0.7 from the two renderers the
// sum stays within 0.48 + 0.42 = 0.9, so it does not clip.
std::vector<float> Mix(const std::vector<float>& a, const std::vector<float>& b) {
    std::vector<float> out(std::max(a.size(), b.size()), 0.f);
    for (size_t i = 0; i < a.size(); ++i) out[i] += a[i] * 0.6f;
    for (size_t i = 0; i < b.size(); ++i) out[i] += b[i] * 0.6f;
    return out;
}

std::vector<std::pair<std::string, std::vector<float>>> RenderEffects() {
    auto chime = [](std::initializer_list<int> notes, double step, double length) {
        // The last note starts after size - 1 steps and rings for its length: two notes at 0.07
        // and 0.22 take 0.29 s. The list must not be empty, since size() - 1 would wrap.
        std::vector<float> pcm(static_cast<size_t>((step * (notes.size() - 1) + length) * kSampleRate), 0.f);
        double at = 0;
        for (int midi : notes) {
            AddAt(pcm, at, Tone(MidiHz(midi), length, 0.002, length * 0.8, 3, 0), 0.6f);
            at += step;
        }
        Normalise(pcm, 0.7f);
        return pcm;
    };
    std::vector<std::pair<std::string, std::vector<float>>> effects;
    effects.emplace_back("confirmMenu", chime({76, 83}, 0.07, 0.22));
    effects.emplace_back("clickText", chime({88}, 0, 0.05));
    effects.emplace_back("pixelText", chime({93}, 0, 0.03));  // the dialogue box's voice blip
    effects.emplace_back("se_bt", chime({84}, 0, 0.06));
    effects.emplace_back("se_bt_ok", chime({84, 91}, 0.05, 0.1));
    effects.emplace_back("se_bt_cancel", chime({79, 72}, 0.05, 0.1));
    // A dull thud with a short buzz: a missed note.
    std::vector<float> miss = Tone(MidiHz(40), 0.25, 0.002, 0.2, 6, 0.03);
    AddAt(miss, 0, NoiseHit(0.12, 30.0, 3), 0.5f);
    Normalise(miss, 0.7f);
    effects.emplace_back("missnote1", std::move(miss));
    effects.emplace_back("gameOverEnd", chime({67, 63, 60, 55}, 0.18, 0.45));
    // The count-in: three, two, one on one pitch, "go" an octave up.
    effects.emplace_back("intro3", chime({72}, 0, 0.18));
    effects.emplace_back("intro2", chime({72}, 0, 0.18));
    effects.emplace_back("intro1", chime({72}, 0, 0.18));
    effects.emplace_back("intro4", chime({84, 91}, 0.06, 0.3));
    // Applause: bursts of filtered noise.
    std::vector<float> cheer(static_cast<size_t>(1.0 * kSampleRate), 0.f);
    // A burst lasts 60 ms and the next starts after 37, so they overlap; the last ends at about
    // 0.91 s, inside the buffer. A seed per burst keeps them from sounding alike.
    for (int i = 0; i < 24; ++i) AddAt(cheer, i * 0.037, NoiseHit(0.06, 40.0, static_cast<uint32_t>(i * 97 + 5)), 0.5f);
    Normalise(cheer, 0.6f);
    effects.emplace_back("cheeringppl", std::move(cheer));
    return effects;
}

void WriteWav(const std::vector<float>& pcm, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xff)); out.put(static_cast<char>(v >> 8)); };
    uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes of the file: one second has 44100 data bytes and gives
    // 44136.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float v : pcm) {
        // Clamped before the conversion, as a sample of 1.2 would otherwise wrap to a negative
        // value.
        long s = std::lround(std::clamp(v, -1.f, 1.f) * 32767.f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(s)));
    }
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The scratch folder must exist, as only the output's folder is created. The WAV has a fixed name
// there, so encodes that run at the same time need separate folders.
void EncodeMp3(const std::vector<float>& pcm, const std::filesystem::path& out, const std::filesystem::path& scratch) {
    std::filesystem::create_directories(out.parent_path());
    std::filesystem::path wav = scratch / "song.wav";
    WriteWav(pcm, wav);
    // Bit-exact flags keep the encoder's version out of the file, so the bytes depend only on
    // the samples.
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", wav.string(),
                                     "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:a", "+bitexact",
                                     "-ac", "1", "-ar", std::to_string(kSampleRate), "-c:a", "libmp3lame",
                                     "-b:a", "32k", "-id3v2_version", "0", "-write_xing", "0", out.string()};
    // These pointers lead into the strings of args, which must stay unchanged until the spawn; the
    // null marks the end.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start ffmpeg (is it installed?)");
    int status = 0;
    // A child ended by a signal has no exit code, so it is tested for separately and counts as a
    // failure.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("ffmpeg failed on " + out.string());
    std::filesystem::remove(wav);
}

}  // namespace starcue::content
