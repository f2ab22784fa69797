/*
 * Turns the words of the command line into an AppOptions and holds the help text that describes
 * them. The parser walks the words from left to right, and a small lambda takes the word after a
 * flag as its value and steps the index past it. Branches that take a value check it before
 * storing it, so a rejected value stays out of the options. The first error ends the walk, and the
 * caller learns of it through the error string, since nothing is printed here.
 */
#include "app/AppOptions.h"

#include <charconv>

#include "foundation/HttpRequestSender.h"

namespace starcue {
namespace {

// Succeeds only when the whole text is one number: from_chars must report no error and stop
// exactly at the end. "1x" fails because it stops at the x, and empty text fails for lack of
// digits. Leading spaces and a plus sign are refused, a number too large for T fails as out of
// range, and an unsigned T refuses a minus sign too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string AppUsage() {
    return "usage: starcue [options]\n"
           "  --help              show this text\n"
           "  --headless          run without a window (also the default when there is no display)\n"
           "  --frames N          stop after N frames (headless default: at the end of the song)\n"
           "  --song ID           play the song ID of the catalogue in its game scene (default: tutorial);\n"
           "                      a headless run plays to the end and prints a \"result:\" line\n"
           "  --difficulty D      easy, normal (default), hard or hell\n"
           "  --bot               the song plays itself (always so headless without --song)\n"
           "  --scene NAME        start in scene NAME instead (Home, ModeSelect4, StagePreview, Start, ...);\n"
           "                      default: Home in a window without --song, else the song\n"
           "  --size WxH          the window's size in pixels (headless: the screen's), e.g. 1280x720\n"
           "  --data-dir DIR      keep saves and downloads in DIR (default: the XDG data folder)\n"
           "  --seed N            seed the random source, for repeatable runs\n"
           "  --screenshot FILE   write the last frame as a PNG file\n"
           "  --remote-config URL fetch the remote configuration from URL (https; http only to this\n"
           "                      machine); default: remote_config.json in the data folder, if any\n"
           "The exit status is 0 when the run did what was asked, 1 when it could not (no song to\n"
           "play, a screenshot not written), 2 for a command line it does not understand.\n";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    ParseResult r;
    // Moves the loop's index onto the value, so that the loop's own ++i then lands on the next
    // flag. The word is taken even if it looks like a flag: "--scene --bot" makes "--bot" the
    // scene name. The pointer leads into args, and null means that the error is already set.
    auto value = [&](size_t& i, const std::string& flag) -> const std::string* {
        if (i + 1 >= args.size()) {
            r.error = flag + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    // Options stored before an error stay in the result, so a caller has to test the error first.
    // When a flag is given twice, the later value replaces the earlier one.
    for (size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--frames") {
            if (auto* v = value(i, a)) {
                int n = 0;
                // An int parse accepts a minus sign, so the range is tested apart. 0 passes and is
                // stored, which differs from leaving --frames out.
                if (!ParseNumber(*v, n) || n < 0) r.error = "--frames needs a whole number of frames, not '" + *v + "'";
                else r.options.frames = n;
            }
        } else if (a == "--data-dir") {
            if (auto* v = value(i, a)) {
                if (v->empty()) r.error = "--data-dir needs a folder";
                else r.options.dataDir = *v;
            }
        } else if (a == "--seed") {
            if (auto* v = value(i, a)) {
                unsigned long long s = 0;
                if (!ParseNumber(*v, s)) r.error = "--seed needs a whole number, not '" + *v + "'";
                else r.options.seed = s;
            }
        } else if (a == "--scene") {
            if (auto* v = value(i, a)) {
                if (v->empty()) r.error = "--scene needs a scene name";
                else r.options.scene = *v;
            }
        } else if (a == "--remote-config") {
            if (auto* v = value(i, a)) {
                // The check also lets plain http to this machine through, which the tests expect.
                if (!HttpRequestSender::IsSecureAddress(*v)) r.error = "--remote-config needs an https address, not '" + *v + "'";
                else r.options.remoteConfig = *v;
            }
        } else if (a == "--song") {
            if (auto* v = value(i, a)) {
                if (v->empty()) r.error = "--song needs a song id";
                else r.options.song = *v;
            }
        } else if (a == "--difficulty") {
            if (auto* v = value(i, a)) {
                if (*v != "easy" && *v != "normal" && *v != "hard" && *v != "hell") {
                    r.error = "--difficulty needs easy, normal, hard or hell, not '" + *v + "'";
                } else {
                    r.options.difficulty = *v;
                }
            }
        } else if (a == "--size") {
            if (auto* v = value(i, a)) {
                const size_t x = v->find('x');
                int w = 0, h = 0;
                // "1280x720" splits at index 4 into "1280" and "720"; "1280x720x2" fails because
                // its second part stops at the second x. The npos test has to come first, as the
                // substr calls need a real position. Width and height are stored only after both
                // pass, so they are set together or not at all.
                if (x == std::string::npos || !ParseNumber(v->substr(0, x), w) || !ParseNumber(v->substr(x + 1), h) || w < 64 ||
                    h < 64 || w > 8192 || h > 8192) {
                    r.error = "--size needs WIDTHxHEIGHT in pixels (64 to 8192), not '" + *v + "'";
                } else {
                    r.options.width = w;
                    r.options.height = h;
                }
            }
        } else if (a == "--bot") {
            r.options.bot = true;
        } else if (a == "--screenshot") {
            if (auto* v = value(i, a)) {
                if (v->empty()) r.error = "--screenshot needs a file name";
                else r.options.screenshot = *v;
            }
        } else {
            r.error = "unknown option '" + a + "'";
        }
    }
    return r;
}

}  // namespace starcue
