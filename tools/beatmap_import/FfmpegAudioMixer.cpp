#include "tools/beatmap_import/FfmpegAudioMixer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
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

FilterScript FfmpegAudioMixer::BuildFilterScript(const HitSoundMap& hitSounds, int32_t normaliseLevel) {
    FilterScript script;
    std::string chain = "[0]volume=0:precision=fixed[s0];";   // the music, silenced, sets the length
    std::string labels = "[s0]";
    std::map<std::string, std::size_t> inputOf;
    std::size_t stream = 1;
    for (const auto& [time, sample] : hitSounds) {
        auto [found, added] = inputOf.emplace(sample, script.Inputs.size() + 1);
        if (added) script.Inputs.push_back(sample);
        std::string t = std::to_string(time);
        std::string label = "[s" + std::to_string(stream++) + "]";
        chain += "[" + std::to_string(found->second) + "]adelay=" + t + "|" + t + label + ";";
        labels += label;
    }
    script.Text = chain + labels + "amix=" + std::to_string(hitSounds.size() + 1) + "," + AudioNormalizeFilter(normaliseLevel);
    return script;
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
    for (const auto& sample : script.Inputs) {
        if (!IsPlainFileName(sample) || !listedSamples.contains(sample)) {
            throw MixError("refusing the sample \"" + sample + "\": it is not a sample file the beatmap folder holds");
        }
    }
    TemporaryScript scriptFile(script.Text);
    fs::path low = voices;
    low += "_low.ogg";
    PartialOutput output(low);

    std::vector<std::string> arguments = {"-i", FileArgument(music)};
    for (const auto& sample : script.Inputs) {
        arguments.push_back("-i");
        arguments.push_back(FileArgument(folder / sample));
    }
    // "-vn": the track is audio only, also when the music carries a cover picture or a video.
    for (std::string argument : {std::string("-filter_complex_script"), FileArgument(scriptFile.path),
                                 std::string("-vn"), FileArgument(output.part), std::string("-y")}) {
        arguments.push_back(std::move(argument));
    }
    Run(arguments, folder, "mixing the hit sounds into " + low.string());
    output.Commit();
    Normalize(voices, normaliseLevel);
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
