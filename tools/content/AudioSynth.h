#pragma once
// Song audio for the demo content: a drum beat, bass and chords that follow the chart's tempo
// sections, and a melody voice that sings the chart's notes. Mono PCM, encoded to MP3 by the
// ffmpeg command.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace starcue::content {

constexpr int kSampleRate = 22050;

struct TempoSection {
    double startSeconds = 0;
    double beats = 4;
    double bpm = 120;
};

struct SungNote {
    double startSeconds = 0;
    double seconds = 0.2;
    int midi = 60;
    bool ownSide = false;  // the player's singer (brighter voice) or the opponent's
};

struct SongSound {
    std::vector<TempoSection> sections;
    std::vector<int> chordRoots;  // midi root of each section's chord, by section
    std::vector<SungNote> melody;
    double seconds = 0;
};

std::vector<float> RenderInstrumental(const SongSound& song);
std::vector<float> RenderVoices(const SongSound& song);
std::vector<float> Mix(const std::vector<float>& a, const std::vector<float>& b);

// The interface and play effects by clip name. Effects stay uncompressed (WAV) so a click
// starts on its first sample: an MP3 begins with the encoder's silent lead-in.
std::vector<std::pair<std::string, std::vector<float>>> RenderEffects();
void WriteWav(const std::vector<float>& pcm, const std::filesystem::path& file);

// Writes `pcm` as a mono MP3 through the ffmpeg command (run without a shell). Throws with the
// reason when ffmpeg is missing or fails.
void EncodeMp3(const std::vector<float>& pcm, const std::filesystem::path& out, const std::filesystem::path& scratch);

}  // namespace starcue::content
