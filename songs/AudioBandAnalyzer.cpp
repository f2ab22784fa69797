/*
 * Turns the music being played into beats and band levels, and moves a row of bars with them. On
 * each frame the analyser copies a window of the clip, mixes it to mono, tests its energy for a
 * beat and then sends its bands to the spectrum listeners. The average energy and the threshold
 * flag carry over from window to window. SpectrumEffects subscribes in Start and unsubscribes in
 * OnDestroy.
 */
#include "songs/AudioBandAnalyzer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"

namespace starcue {

namespace {

// Quieter windows (mean square) are silence: no beat however they rise.
constexpr float kSilentEnergy = 1e-6f;
// Share of each new window in the running energy average.
constexpr float kAverageWeight = 0.1f;
// Share of the way to its target a bar moves on each spectrum.
constexpr float kFollow = 0.2f;

// In place, radix 2; the length is a power of two.
void Fft(std::vector<std::complex<float>>& x) {
    const size_t n = x.size();
    // Puts the input in bit-reversed order, which the passes below need; j counts with its bits
    // mirrored. For n = 8 it swaps 1 with 4 and 3 with 6, and i < j keeps a pair from being
    // swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 values into one of len, so w has to
    // restart at 1 for every block.
    for (size_t len = 2; len <= n; len <<= 1) {
        const float angle = -2.f * std::numbers::pi_v<float> / static_cast<float>(len);
        const std::complex<float> step(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += len) {
            std::complex<float> w(1.f, 0.f);
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<float> even = x[start + k];
                const std::complex<float> odd = x[start + k + len / 2] * w;
                x[start + k] = even + odd;
                x[start + k + len / 2] = even - odd;
                w *= step;
            }
        }
    }
}

}  // namespace

std::vector<float> AudioBandAnalyzer::ComputeBands(std::span<const float> window, int bandCount) {
    std::vector<float> bands(static_cast<size_t>(std::max(bandCount, 0)), 0.f);
    const size_t n = window.size();
    // Fft works only on power-of-two lengths, so any other window gives all zeros. A bandCount of
    // 0 or less gives an empty vector.
    if (bands.empty() || n < 2 || !std::has_single_bit(n)) return bands;

    // A Hann window keeps a tone from leaking into the neighbouring bands.
    std::vector<std::complex<float>> spectrum(n);
    for (size_t i = 0; i < n; ++i) {
        const float hann = 0.5f - 0.5f * std::cos(2.f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n));
        spectrum[i] = window[i] * hann;
    }
    Fft(spectrum);

    // Band b spans bins [half >> (count - b), half >> (count - b - 1)); the lowest starts above DC.
    const size_t half = n / 2;
    const size_t count = bands.size();
    // With n = 1024 and 8 bands, half is 512: band 0 takes bins 1 to 3, band 1 bins 4 to 7 and
    // band 7 bins 256 to 511. The test on shift avoids shifting by 64 or more, which is undefined.
    auto edge = [&](size_t b) -> size_t {
        const size_t shift = count - b;
        return shift >= 64 ? 0 : half >> shift;
    };
    const float scale = 4.f / static_cast<float>(n);  // undoes the Hann window's halving: a full-scale tone reads 1
    for (size_t b = 0; b < count; ++b) {
        const size_t lo = std::max<size_t>(b == 0 ? 1 : edge(b), 1);
        // With more bands than octaves the lowest edges fall to 0; lo + 1 still gives such a band
        // one bin, so several may share bin 1.
        const size_t hi = std::min(std::max(edge(b + 1), lo + 1), half);
        float peak = 0.f;
        for (size_t k = lo; k < hi; ++k) peak = std::max(peak, std::abs(spectrum[k]) * scale);
        bands[b] = peak;
    }
    return bands;
}

void AudioBandAnalyzer::Update() {
    std::vector<float> window;
    // Without a window the average and the flag stay as they were, so a pause does not count as
    // silence.
    if (!TakeWindow(window)) return;
    DetectBeat(window);
    onSpectrum.Invoke(ComputeBands(window, bandCount));
}

bool AudioBandAnalyzer::TakeWindow(std::vector<float>& window) const {
    engine::AudioSource* source = audioSource.get();
    engine::AudioClip* clip = source ? source->clip() : nullptr;
    if (!clip || !clip->isLoaded() || !source->isPlaying()) return false;
    // Rounds down to a power of two, as ComputeBands requires: 1000 becomes 512.
    const int frames = static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(windowSize, 2))));
    const int channels = std::max(clip->channels(), 1);
    if (clip->samples() < frames) return false;
    // Near the end of the clip the window is pulled back to fit whole. The length check above
    // keeps the upper bound from going negative.
    const int start = std::clamp(source->timeSamples(), 0, clip->samples() - frames);
    std::vector<float> interleaved(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    if (!clip->GetData(interleaved, start)) return false;
    window.assign(static_cast<size_t>(frames), 0.f);
    for (size_t i = 0; i < window.size(); ++i) {
        float sum = 0.f;
        for (int c = 0; c < channels; ++c) sum += interleaved[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        window[i] = sum / static_cast<float>(channels);
    }
    return true;
}

void AudioBandAnalyzer::DetectBeat(std::span<const float> window) {
    float energy = 0.f;
    for (float s : window) energy += s * s;
    energy /= static_cast<float>(window.size());
    // Compared with the average before this window joins it. With an average of 0.10 and a
    // threshold of 1.5, an energy of 0.20 is a beat and lifts the average to 0.11; another 0.20 is
    // still above 0.165, so no second beat is raised.
    const bool above = energy > kSilentEnergy && energy > beatThreshold * averageEnergy;
    averageEnergy += (energy - averageEnergy) * kAverageWeight;
    const bool rose = above && !aboveThreshold;
    aboveThreshold = above;
    if (rose) onBeat.Invoke();
}

void AudioBandAnalyzer::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("audioSource", audioSource);
    r.Field("bandCount", bandCount);
    r.Field("windowSize", windowSize);
    r.Field("beatThreshold", beatThreshold);
}


void SpectrumEffects::Start() {
    analyzer.Reset(engine::FindObjectOfType<AudioBandAnalyzer>());
    if (!analyzer) {
        engine::Log::Warning("SpectrumEffects " + gameObject()->name + ": no audio analyser in the scene");
        return;
    }
    beatListener = analyzer->onBeat.AddListener([] { engine::Log::Info("Beat!!!"); });
    engine::Ref<SpectrumEffects> self(this);
    spectrumListener = analyzer->onSpectrum.AddListener([self](const std::vector<float>& values) {
        if (self) self->OnSpectrum(values);
    });
}

void SpectrumEffects::OnDestroy() {
    if (!analyzer) return;
    analyzer->onBeat.RemoveListener(beatListener);
    analyzer->onSpectrum.RemoveListener(spectrumListener);
}

void SpectrumEffects::OnSpectrum(std::span<const float> values) {
    // Bands beyond the last bar have nowhere to show.
    const size_t count = std::min(values.size(), cubeList.size());
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* bar = cubeList[i].get();
        if (!bar) continue;
        engine::Transform* t = bar->transform();
        const float y = t->localScale().y;
        // The step is per spectrum, not per second: a bar at 1 with a target of 2 goes to 1.2,
        // then 1.36.
        t->SetLocalScale({width, y + (values[i] * height - y) * kFollow, width});
    }
}

void SpectrumEffects::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("cubeList", cubeList);
    r.Field("height", height);
    r.Field("width", width);
}

}  // namespace starcue
