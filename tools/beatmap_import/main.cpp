// starcue-beatmap-import: converts one osu! beatmap file into a duel chart.
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/beatmap_import/ExternalProgram.h"
#include "tools/beatmap_import/OsuChartConverter.h"

namespace {

namespace fs = std::filesystem;
using starcue::OsuChartConverter;

// The defaults named here are only text. Those for the loudness level and the FFmpeg program are
// set in Options, so both places have to change together.
constexpr const char* Usage = R"(Usage: starcue-beatmap-import INPUT.osu OUTPUT_FOLDER [options]

Converts an osu! beatmap into a duel chart, OUTPUT_FOLDER/<name>.json (the name in lower case).
With --mix-hit-sounds it also renders the hit-sound samples of the beatmap's folder into the
voices track OUTPUT_FOLDER/music/<Name>_Voices.ogg, laid over the instrumental
OUTPUT_FOLDER/music/<Name>_Inst.ogg, which must be there already. <Name> is the name with its
first letter in upper case.

Options:
  --song TEXT                the chart's song value (default: the beatmap's title)
  --name TEXT                base of the file names (default: the beatmap's title)
  --player-character TEXT    the chart's player1 (default: bf)
  --opponent-character TEXT  the chart's player2 (default: gf)
  --speed-scale NUMBER       factor of the chart's speed, above 0 (default: 1)
  --separate-folder          write into a new folder OUTPUT_FOLDER/<Name>_<n> instead, with the
                             track names Inst.ogg and Voices.ogg (not with --mix-hit-sounds)
  --mix-hit-sounds           render the voices track with FFmpeg
  --normalise-level PERCENT  loudness target of the voices track, 0 to 100 (default: 90)
  --ffmpeg PROGRAM           the FFmpeg program: a path, or a name looked up on PATH
                             (default: ffmpeg)
  --append-to-song-list      add the name as a line to OUTPUT_FOLDER/freeplaySonglist.txt
  --help                     show this text and stop

Exit status: 0 on success, 1 when the conversion fails, 2 for a bad command line.
)";

// Marks errors of the command line, which end with status 2; main reports other exceptions with
// status 1.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    fs::path input;
    fs::path outputFolder;
    // Song and name stay unset when not given, because their defaults come from the beatmap's
    // title, which is known only once Run has loaded it.
    std::optional<std::string> song;
    std::optional<std::string> name;
    starcue::ConvertCharacterOptions characters;
    bool mixHitSounds = false;
    int32_t normaliseLevel = 90;
    std::string ffmpeg = "ffmpeg";
    bool appendToSongList = false;
    bool help = false;
};

float ParseSpeedScale(const std::string& text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, so "1.5x" is refused. from_chars also accepts "inf" and "nan",
    // which is why the value is tested for being finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0) {
        throw UsageError("--speed-scale needs a number above 0, not \"" + text + "\"");
    }
    return value;
}

int32_t ParseLevel(const std::string& text) {
    int32_t value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not a digit, so "85.5" and "90%" fail the end
    // test and are not cut down to 85 and 90.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 100) {
        throw UsageError("--normalise-level needs a whole percentage from 0 to 100, not \"" + text + "\"");
    }
    return value;
}

// Sorts the arguments into options and positional ones first, then checks them together, and looks
// at the file system last. Whatever is wrong throws UsageError.
Options ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only two dashes start an option, so "-x" counts as a file name. After a bare "--" even
        // names that begin with two dashes are taken as positional.
        if (optionsEnded || !arg.starts_with("--")) {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string option = arg;
        std::optional<std::string> inlineValue;
        // Splits at the first equals sign, so "--name=a=b" gives the value "a=b", and "--name="
        // gives an empty value, which differs from none.
        if (auto equals = arg.find('='); equals != std::string::npos) {
            option = arg.substr(0, equals);
            inlineValue = arg.substr(equals + 1);
        }
        auto flag = [&]() {
            if (inlineValue) throw UsageError(option + " takes no value");
            return true;
        };
        // Takes the text after the equals sign or else the next argument, moving i so that the
        // loop does not read that argument again. The next argument is taken as it is, even if it
        // begins with two dashes.
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw UsageError(option + " needs a value");
            return args[++i];
        };
        if (option == "--help") options.help = flag();
        else if (option == "--song") options.song = value();
        else if (option == "--name") options.name = value();
        else if (option == "--player-character") options.characters.PlayerCharacter = value();
        else if (option == "--opponent-character") options.characters.OpponentCharacter = value();
        else if (option == "--speed-scale") options.characters.SpeedScale = ParseSpeedScale(value());
        else if (option == "--separate-folder") options.characters.SeparateFolder = flag();
        else if (option == "--mix-hit-sounds") options.mixHitSounds = flag();
        else if (option == "--normalise-level") options.normaliseLevel = ParseLevel(value());
        else if (option == "--ffmpeg") options.ffmpeg = value();
        else if (option == "--append-to-song-list") options.appendToSongList = flag();
        else throw UsageError("unknown option " + option);
    }
    // Help needs no files, so it returns before the checks below. An unknown option still fails,
    // because the loop has read all arguments by now.
    if (options.help) return options;
    if (positional.size() != 2) {
        throw UsageError(positional.size() < 2 ? "INPUT.osu and OUTPUT_FOLDER are both needed"
                                               : "unexpected argument \"" + positional[2] + "\"");
    }
    if (options.name && options.name->empty()) throw UsageError("--name needs a name that is not empty");
    options.input = positional[0];
    options.outputFolder = positional[1];
    if (options.characters.SeparateFolder && options.mixHitSounds) {
        throw UsageError("--mix-hit-sounds needs the instrumental in the output folder, and --separate-folder makes "
                         "that folder anew; use them one at a time");
    }
    // The error code keeps these queries from throwing; a path that cannot be examined ends as a
    // usage error for the input. An output folder that does not exist yet passes.
    std::error_code error;
    if (!fs::is_regular_file(options.input, error)) {
        throw UsageError(options.input.string() + (fs::exists(options.input, error) ? " is not a file" : " does not exist"));
    }
    if (fs::exists(options.outputFolder, error) && !fs::is_directory(options.outputFolder, error)) {
        throw UsageError(options.outputFolder.string() + " exists and is not a folder");
    }
    return options;
}

// A file name from a beatmap's title: separators and control characters become "_".
std::string FileNameFrom(std::string text) {
    for (char& c : text) {
        // UTF-8 bytes from 0x80 up are negative where char is signed and would pass for control
        // characters without this cast.
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) c = '_';
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    // These two would name a folder, so they are emptied and Run goes on to its next choice of
    // name.
    if (text == "." || text == "..") text.clear();
    return text;
}

int Run(const Options& options) {
    OsuChartConverter converter(options.input, options.outputFolder);
    converter.FfmpegProgram = options.ffmpeg;
    const std::string& title = converter.Beatmap->Title;
    // The first name that is not empty wins: --name as given, the cleaned title, the cleaned stem
    // of the input file, then "chart". With the title " Up/Down " the files are named after
    // "Up_Down".
    std::string name = options.name.value_or(FileNameFrom(title));
    if (name.empty()) name = FileNameFrom(options.input.stem().string());
    if (name.empty()) name = "chart";
    // The song value is not a file name, so it keeps the title as written, slashes included.
    std::string song = options.song.value_or(title.empty() ? name : title);

    if (!converter.Convert(song, name, options.mixHitSounds, options.normaliseLevel, options.characters)) return 1;
    std::cout << "wrote " << converter.ChartPath.string() << '\n';
    // Comes after a successful conversion, so a failed one adds no line to the list.
    if (options.appendToSongList) OsuChartConverter::AppendToSongList(options.outputFolder, name);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    try {
        options = ParseCommandLine(args);
    } catch (const UsageError& e) {
        std::cerr << "starcue-beatmap-import: " << e.what() << "\nTry 'starcue-beatmap-import --help'.\n";
        return 2;
    }
    if (options.help) {
        std::cout << Usage;
        return 0;
    }
    // A stop during the mix ends FFmpeg and removes what the mix left half done; then the tool
    // ends by the same signal, so that whoever started it sees that it was stopped.
    std::optional<starcue::StopSignals> stop;
    if (options.mixHitSounds) stop.emplace();
    // Stays 1 when Run throws, since the handlers below only print the reason.
    int status = 1;
    try {
        status = Run(options);
    } catch (const starcue::ProgramInterrupted& stopped) {
        std::cerr << "starcue-beatmap-import: stopped by signal " << stopped.signal << "; the voices track was not made\n";
    } catch (const std::exception& e) {
        std::cerr << "starcue-beatmap-import: " << e.what() << '\n';
    }
    // The signal is read before the handling is taken down and raised again afterwards. With the
    // default action restored the raise normally ends the process, so the return serves runs that
    // were not stopped.
    int signal = starcue::StopSignals::Received();
    stop.reset();
    if (signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return status;
}
