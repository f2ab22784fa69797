/*
 * Resolves mixer volumes: a group stores only its own decibels, and gains are multiplied up the
 * parent chain whenever they are asked for, so a change to one group needs no pass over its
 * children. Groups are appended, with Master first, and a group's parent is set once as it is
 * added, so the chain ends at Master. Exposed parameters are names bound to groups; they hold no
 * value of their own except the volume to return to.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixerGroup::SetVolume(float decibels) {
    volumeDb = std::clamp(decibels, AudioMixer::kMinDecibels, AudioMixer::kMaxDecibels);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.f;
    for (const AudioMixerGroup* g = this; g; g = g->parentGroup) gain *= AudioMixer::DecibelsToGain(g->volumeDb);
    return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The floor is exact silence; the formula alone would still give 0.0001 at -80 dB. Above it,
    // -6.0206 dB gives 0.5 and 20 dB gives 10.
    if (decibels <= kMinDecibels) return 0.f;
    return std::pow(10.f, std::min(decibels, kMaxDecibels) / 20.f);
}

AudioMixer::AudioMixer(std::string mixerName) {
    name = std::move(mixerName);
    auto master = std::make_unique<AudioMixerGroup>();
    master->name = "Master";
    master->owner = this;
    groups.push_back(std::move(master));
}

// Sources holding a group read none once the groups are gone with the mixer.
AudioMixer::~AudioMixer() = default;

AudioMixerGroup* AudioMixer::AddGroup(std::string groupName, AudioMixerGroup* parent) {
    if (!parent || parent->owner != this) parent = master();
    auto g = std::make_unique<AudioMixerGroup>();
    g->name = std::move(groupName);
    g->owner = this;
    g->parentGroup = parent;
    // The vector holds owning pointers, so growing it leaves earlier group addresses valid.
    groups.push_back(std::move(g));
    return groups.back().get();
}

std::string AudioMixer::PathOf(const AudioMixerGroup* group) const {
    std::string path = group->name;
    for (const AudioMixerGroup* g = group->parentGroup; g; g = g->parentGroup) path = g->name + "/" + path;
    return path;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : groups) {
        std::string path = PathOf(g.get());
        // A match has to begin at a path segment: for "Master/Music/Voices", "Music/Voices"
        // matches but "oices" does not, as a 'V' precedes it. The equal-size test comes first so
        // the index never goes below zero.
        bool match = subPath.empty() ||
                     (path.size() >= subPath.size() && path.compare(path.size() - subPath.size(), subPath.size(), subPath) == 0 &&
                      (path.size() == subPath.size() || path[path.size() - subPath.size() - 1] == '/'));
        if (match) out.push_back(g.get());
    }
    return out;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view subPath) const {
    auto found = FindMatchingGroups(subPath);
    return found.empty() ? nullptr : found.front();
}

bool AudioMixer::ExposeParameter(std::string parameter, AudioMixerGroup* group) {
    if (!group || group->owner != this || parameter.empty() || Find(parameter)) return false;
    parameters.push_back({std::move(parameter), group, group->volumeDb});
    return true;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
    std::vector<std::string> out;
    for (auto& p : parameters) out.push_back(p.name);
    return out;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view parameter) const {
    for (auto& p : parameters) {
        if (p.name == parameter) return &p;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const Parameter* p = Find(parameter);
    // std::clamp passes NaN through, so non-finite values are refused before they reach the gain
    // chain.
    if (!p || !std::isfinite(value)) return false;
    p->group->SetVolume(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const Parameter* p = Find(parameter);
    if (!p) return false;
    value = p->group->volumeDb;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    const Parameter* p = Find(parameter);
    if (!p) return false;
    p->group->SetVolume(p->defaultDb);
    return true;
}

}  // namespace engine
