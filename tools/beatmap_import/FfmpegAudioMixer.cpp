#include "tools/beatmap_import/FfmpegAudioMixer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <system_error>

#include "tools/beatmap_import/AtomicFile.h"
#include "tools/beatmap_import/ExternalProgram.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;

bool IsExecutableFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
    auto [folderEnd, pathEnd] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    (void)pathEnd;
    return folderEnd == folder.end();
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string FileArgument(const fs::path& path) { return "file:" + path.string(); }

std::string AudioNormalizeFilter(int32_t normaliseLevel) {
    return "dynaudnorm=p=" + FfmpegAudioMixer::LevelText(normaliseLevel) + ":m=100:s=12:g=15";
}

// The filter script lives in a private file of its own (mode 0600) for exactly one run.
class TemporaryScript {
public:
    explicit TemporaryScript(const std::string& text) {
        std::string pattern = (fs::temp_directory_path() / "starcue-filter-XXXXXX").string();
        int fd = ::mkstemp(pattern.data());
        if (fd < 0) throw MixError("cannot create the filter script: " + std::generic_category().message(errno));
        path = pattern;
        std::size_t written = 0;
        while (written < text.size()) {
            ssize_t n = ::write(fd, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ::close(fd);
                throw MixError("cannot write the filter script " + path.string());
            }
            written += static_cast<std::size_t>(n);
        }
        if (::close(fd) != 0) throw MixError("cannot write the filter script " + path.string());
    }
    ~TemporaryScript() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    TemporaryScript(const TemporaryScript&) = delete;
    TemporaryScript& operator=(const TemporaryScript&) = delete;

    fs::path path;
};

// A private folder (mode 0700) for the parts of a large mix, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "starcue-mix-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw MixError("cannot create a folder for the mix: " + std::generic_category().message(errno));
        path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    fs::path path;
};

// Removes a run's unfinished output unless the run succeeded and it was moved into place.
class PartialOutput {
public:
    explicit PartialOutput(fs::path target_) : target(std::move(target_)), part(TemporarySibling(target)) {}
    ~PartialOutput() {
        std::error_code ignored;
        fs::remove(part, ignored);
    }
    PartialOutput(const PartialOutput&) = delete;
    PartialOutput& operator=(const PartialOutput&) = delete;

    void Commit() {
        std::error_code error;
        fs::rename(part, target, error);
        if (error) throw MixError("cannot move " + part.string() + " to " + target.string() + ": " + error.message());
    }

    fs::path target;
    fs::path part;
};

}  // namespace

FfmpegAudioMixer::FfmpegAudioMixer(std::filesystem::path program_, const std::vector<std::string>& listed)
    : program(std::move(program_)), listedSamples(listed.begin(), listed.end()) {}

std::string FfmpegAudioMixer::LevelText(int32_t normaliseLevel) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(static_cast<float>(normaliseLevel) / 100.f));
    return text;
}

namespace {

struct Sound {
    int64_t time;        // ms
    std::size_t input;   // the FFmpeg input that holds its sample, 1 upwards
};

// Appends to `chain` a pairwise mix of sounds[from, to), sorted by time, in a balanced tree, each
// subtree delayed only from its own first sound; gives the label of the mix, which starts at the
// first sound. Every level of the tree spans the sounds' time about once, so the work grows with
// the sounds times the depth of the tree; one mixer input per sound, each delayed from the start
// of the track, makes it grow with their square.
std::string MixTree(const std::vector<Sound>& sounds, std::size_t from, std::size_t to, std::string& chain,
                    std::size_t& label) {
    if (to - from == 1) return "[" + std::to_string(sounds[from].input) + "]";
    std::size_t middle = from + (to - from) / 2;
    std::string left = MixTree(sounds, from, middle, chain, label);
    std::string right = MixTree(sounds, middle, to, chain, label);
    if (int64_t delay = sounds[middle].time - sounds[from].time; delay != 0) {
        std::string delayed = "[d" + std::to_string(++label) + "]";
        chain += right + "adelay=" + std::to_string(delay) + "|" + std::to_string(delay) + delayed + ";";
        right = delayed;
    }
    std::string out = "[m" + std::to_string(++label) + "]";
    chain += left + right + "amix=inputs=2:normalize=0" + out + ";";
    return out;
}

// The sounds of a map in time order, with their samples numbered as inputs in first-use order.
std::vector<Sound> SortedSounds(const HitSoundMap& hitSounds, std::vector<std::string>& inputs) {
    std::map<std::string, std::size_t> inputOf;
    std::vector<Sound> sounds;
    sounds.reserve(hitSounds.size());
    for (const auto& [time, sample] : hitSounds) {
        auto [found, added] = inputOf.emplace(sample, inputs.size() + 1);
        if (added) inputs.push_back(sample);
        sounds.push_back({time, found->second});
    }
    std::stable_sort(sounds.begin(), sounds.end(), [](const Sound& a, const Sound& b) { return a.time < b.time; });
    return sounds;
}

// The filter of a run that lays `sounds` (delayed from their first) over the silenced music.
std::string OverMusic(const std::vector<Sound>& sounds, int32_t normaliseLevel) {
    std::string chain = "[0]volume=0:precision=fixed[s0];";   // the music, silenced, sets the length
    if (sounds.empty()) return "[0]volume=0:precision=fixed," + AudioNormalizeFilter(normaliseLevel);
    std::size_t label = 0;
    std::string all = MixTree(sounds, 0, sounds.size(), chain, label);
    if (int64_t start = sounds.front().time; start != 0) {
        std::string s = std::to_string(start);
        chain += all + "adelay=" + s + "|" + s + "[h];";
        all = "[h]";
    }
    return chain + "[s0]" + all + "amix=inputs=2:normalize=0," + AudioNormalizeFilter(normaliseLevel);
}

}  // namespace

FilterScript FfmpegAudioMixer::BuildFilterScript(const HitSoundMap& hitSounds, int32_t normaliseLevel) {
    FilterScript script;
    std::vector<Sound> sounds = SortedSounds(hitSounds, script.Inputs);
    script.Text = OverMusic(sounds, normaliseLevel);
    return script;
}

std::vector<FilterScript> FfmpegAudioMixer::BuildPartScripts(const HitSoundMap& hitSounds, std::vector<int64_t>& starts) {
    std::vector<std::string> inputs;
    std::vector<Sound> sounds = SortedSounds(hitSounds, inputs);
    std::vector<FilterScript> parts;
    starts.clear();
    for (std::size_t from = 0; from < sounds.size(); from += SoundsPerPart) {
        std::size_t to = std::min(from + SoundsPerPart, sounds.size());
        FilterScript part;
        std::map<std::size_t, std::size_t> local;   // input of the whole map -> input of the part
        std::vector<Sound> own;
        for (std::size_t i = from; i < to; ++i) {
            auto [found, added] = local.emplace(sounds[i].input, part.Inputs.size());
            if (added) part.Inputs.push_back(inputs[sounds[i].input - 1]);
            own.push_back({sounds[i].time, found->second});   // inputs of a part start at 0
        }
        std::string chain;
        std::size_t label = 0;
        std::string all = MixTree(own, 0, own.size(), chain, label);
        part.Text = chain + all + "anull";
        parts.push_back(std::move(part));
        starts.push_back(sounds[from].time);
    }
    return parts;
}

void FfmpegAudioMixer::EchoErrorLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

std::filesystem::path FfmpegAudioMixer::FindProgram(std::string_view setting, const std::filesystem::path& beatmapFolder) {
    if (setting.empty()) throw MixError("no FFmpeg program was named");
    fs::path candidate;
    if (setting.find('/') != std::string_view::npos) {
        candidate = fs::absolute(fs::path(setting));
    } else {
        // Relative PATH entries (an empty one means the working folder) are skipped: they could
        // point into the beatmap folder.
        std::string_view path = std::getenv("PATH") ? std::getenv("PATH") : "";
        while (candidate.empty() && !path.empty()) {
            std::size_t colon = path.find(':');
            fs::path folder(path.substr(0, colon));
            path = colon == std::string_view::npos ? std::string_view() : path.substr(colon + 1);
            if (folder.is_absolute() && IsExecutableFile(folder / setting)) candidate = folder / setting;
        }
        if (candidate.empty()) throw MixError("cannot find the FFmpeg program \"" + std::string(setting) + "\" on PATH");
    }
    if (!IsExecutableFile(candidate)) throw MixError("the FFmpeg program " + candidate.string() + " is not an executable file");

    fs::path resolved = fs::weakly_canonical(candidate);
    if (IsInside(resolved, fs::weakly_canonical(fs::absolute(beatmapFolder)))) {
        throw MixError("refusing to run " + resolved.string() + ": it lies inside the beatmap folder");
    }
    return resolved;
}

void FfmpegAudioMixer::Run(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
                           std::string_view what) const {
    ProgramExit exit;
    try {
        exit = RunProgram(program, arguments, workingFolder, EchoErrorLine);
    } catch (const std::system_error& e) {
        throw MixError("cannot run FFmpeg " + std::string(what) + ": " + e.what());
    }
    if (!exit.Succeeded()) throw MixError("FFmpeg failed " + std::string(what) + " (" + exit.Describe() + ")");
}

void FfmpegAudioMixer::MixHitSounds(const std::filesystem::path& musicFile, const HitSoundMap& hitSounds,
                                    const std::filesystem::path& voicesFile, const std::filesystem::path& beatmapFolder,
                                    int32_t normaliseLevel) const {
    fs::path music = fs::absolute(musicFile);
    fs::path voices = fs::absolute(voicesFile);
    fs::path folder = fs::absolute(beatmapFolder);

    FilterScript script = BuildFilterScript(hitSounds, normaliseLevel);
    for (const auto& sample : script.Inputs) CheckSample(folder, sample);
    fs::path low = voices;
    low += "_low.ogg";
    PartialOutput output(low);

    std::vector<std::string> arguments = {"-i", FileArgument(music)};
    std::optional<TemporaryFolder> scratch;
    if (hitSounds.size() <= SoundsPerPart) {
        for (const auto& sample : script.Inputs) {
            arguments.push_back("-i");
            arguments.push_back(FileArgument(folder / sample));
        }
    } else {
        // Many sounds: FFmpeg's work per frame grows with the filters of its graph, so the sounds are
        // mixed in parts of a bounded size, each its own run into a lossless file, and the parts are
        // then laid over the music like sounds of their own.
        scratch.emplace();
        std::vector<int64_t> starts;
        std::vector<FilterScript> parts = BuildPartScripts(hitSounds, starts);
        std::vector<Sound> partSounds;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            fs::path partScript = scratch->path / ("part" + std::to_string(i) + ".txt");
            fs::path partFile = scratch->path / ("part" + std::to_string(i) + ".wav");
            WriteFileAtomically(partScript, parts[i].Text);
            std::vector<std::string> partArguments;
            for (const auto& sample : parts[i].Inputs) {
                partArguments.push_back("-i");
                partArguments.push_back(FileArgument(folder / sample));
            }
            for (std::string argument : {std::string("-filter_complex_script"), FileArgument(partScript), std::string("-vn"),
                                         std::string("-c:a"), std::string("pcm_f32le"), FileArgument(partFile),
                                         std::string("-y")}) {
                partArguments.push_back(std::move(argument));
            }
            Run(partArguments, folder, "mixing part " + std::to_string(i + 1) + " of the hit sounds");
            arguments.push_back("-i");
            arguments.push_back(FileArgument(partFile));
            partSounds.push_back({starts[i], i + 1});
        }
        script.Text = OverMusic(partSounds, normaliseLevel);
    }
    TemporaryScript scriptFile(script.Text);
    // "-vn": the track is audio only, also when the music carries a cover picture or a video.
    for (std::string argument : {std::string("-filter_complex_script"), FileArgument(scriptFile.path),
                                 std::string("-vn"), FileArgument(output.part), std::string("-y")}) {
        arguments.push_back(std::move(argument));
    }
    Run(arguments, folder, "mixing the hit sounds into " + low.string());
    output.Commit();
    Normalize(voices, normaliseLevel);
}

void FfmpegAudioMixer::CheckSample(const std::filesystem::path& folder, const std::string& sample) const {
    if (!IsPlainFileName(sample) || !listedSamples.contains(sample)) {
        throw MixError("refusing the sample \"" + sample + "\": it is not a sample file the beatmap folder holds");
    }
    // Checked again as FFmpeg is about to open it: the folder may have changed since it was listed.
    std::error_code error;
    auto status = fs::symlink_status(folder / sample, error);
    if (error || !fs::is_regular_file(status)) {
        throw MixError("refusing the sample \"" + sample + "\": it is " +
                       (fs::is_symlink(status) ? "a symbolic link" : "no longer a plain file") + " in the beatmap folder");
    }
}

void FfmpegAudioMixer::Normalize(const std::filesystem::path& file, int32_t normaliseLevel) const {
    fs::path target = fs::absolute(file);
    fs::path low = target;
    low += "_low.ogg";
    PartialOutput output(target);
    Run({"-i", FileArgument(low), "-af", AudioNormalizeFilter(normaliseLevel), FileArgument(output.part), "-y"},
        target.parent_path(), "normalising " + target.string());
    output.Commit();
}

}  // namespace starcue
