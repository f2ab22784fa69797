/*
 * Reads and writes whole files through POSIX descriptors and reports failed reads and writes
 * through the log and the return value. Both public readers go through ReadAll and both writers
 * through WriteAll, which fills a temporary sibling, syncs and closes it, then renames it over the
 * target. TemporaryFor puts the process id into the temporary name and WriterOf takes it back out,
 * so that SweepAbandonedWrites can ask whether the writer still runs. A change to the name format
 * has to be made in both.
 */
#include "engine/storage/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Errno() { return std::strerror(errno); }

class Descriptor {
public:
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int get() const { return fd; }
    // The descriptor becomes -1 whatever close returned, so the destructor cannot close the same
    // number again after another open has been given it. A second call reports true.
    bool Close() {
        if (fd < 0) return true;
        int rc = ::close(fd);
        fd = -1;
        return rc == 0;
    }

private:
    int fd;
};

template <class Buffer>
std::optional<Buffer> ReadAll(const fs::path& file) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        Log::Error("cannot read " + file.string() + ": " + Errno());
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Error("cannot read " + file.string() + ": not a regular file");
        return std::nullopt;
    }
    Buffer data;
    data.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    for (;;) {
        // Keeps room for at least one byte, since a read of zero bytes returns 0 and would pass
        // for the end of the file. A 10-byte file fills the buffer, which grows to 4106; the next
        // read returns 0 and ends the loop.
        if (done == data.size()) data.resize(data.size() + 4096);  // the file may have grown
        ssize_t n = ::read(fd.get(), data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::Error("cannot read " + file.string() + ": " + Errno());
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    // Drops the spare room added above, and also fits the buffer to a file that shrank after
    // fstat.
    data.resize(done);
    return data;
}

constexpr std::string_view kTempMark = ".tmp-";

// For "/data/a.txt", process 812 and serial 3 this gives "/data/.a.txt.tmp-812-3". Staying in the
// same folder matters because rename cannot cross file systems.
fs::path TemporaryFor(const fs::path& file, unsigned serial) {
    return file.parent_path() /
           ("." + file.filename().string() + std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(serial));
}

// The writer's process id of a name TemporaryFor made; 0 when the name is not one.
pid_t WriterOf(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    // The last mark counts, as the file's own name may contain one too: ".x.tmp-1-2.tmp-812-3"
    // yields 812.
    size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark < 2) return 0;
    std::string_view numbers = name.substr(mark + kTempMark.size());
    size_t dash = numbers.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == numbers.size()) return 0;
    auto digits = [](std::string_view d) { return d.find_first_not_of("0123456789") == std::string_view::npos; };
    std::string_view pid = numbers.substr(0, dash);
    // Nine digits at most keep the value below 1,000,000,000, so the loop below cannot overflow a
    // 32-bit pid_t.
    if (!digits(pid) || !digits(numbers.substr(dash + 1)) || pid.size() > 9) return 0;
    pid_t value = 0;
    for (char c : pid) value = value * 10 + (c - '0');
    return value;
}

bool WriteAll(const fs::path& file, const void* bytes, size_t size) {
    // Gives simultaneous writes of one file within this process different temporary names; the
    // process id separates processes.
    static std::atomic<unsigned> counter{0};
    auto fail = [&](const std::string& why) {
        Log::Error("cannot write " + file.string() + ": " + why);
        return false;
    };
    if (file.filename().empty()) return fail("no file name");
    fs::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return fail("cannot create its folder: " + ec.message());
    }
    fs::path temp = TemporaryFor(file, counter++);
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) return fail(Errno());
    // Callers pass Errno() as an argument, so the message is built before close and unlink can
    // overwrite errno.
    auto abandon = [&](const std::string& why) {
        fd.Close();
        ::unlink(temp.c_str());
        return fail(why);
    };
    const auto* p = static_cast<const char*>(bytes);
    // write may accept fewer bytes than asked, so each turn continues at done. A size of 0 skips
    // the loop and produces an empty file.
    for (size_t done = 0; done < size;) {
        ssize_t n = ::write(fd.get(), p + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return abandon(Errno());
        done += static_cast<size_t>(n);
    }
    // The data has to be on disk before the rename, or a power cut could leave the final name on
    // incomplete contents.
    if (::fsync(fd.get()) != 0) return abandon(Errno());
    if (!fd.Close()) return abandon(Errno());
    if (::rename(temp.c_str(), file.c_str()) != 0) return abandon(Errno());
    // Make the rename itself durable.
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

}  // namespace

bool File::Exists(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

std::optional<std::string> File::ReadText(const fs::path& file) { return ReadAll<std::string>(file); }

std::optional<std::vector<std::uint8_t>> File::ReadBytes(const fs::path& file) {
    return ReadAll<std::vector<std::uint8_t>>(file);
}

bool File::WriteText(const fs::path& file, std::string_view text) { return WriteAll(file, text.data(), text.size()); }

bool File::WriteBytes(const fs::path& file, std::span<const std::uint8_t> bytes) {
    return WriteAll(file, bytes.data(), bytes.size());
}

bool File::Delete(const fs::path& file) {
    std::error_code ec;
    // remove returns false without an error for a missing path, which is why the result comes from
    // ec and not from the return value.
    fs::remove(file, ec);
    if (ec) Log::Error("cannot delete " + file.string() + ": " + ec.message());
    return !ec;
}

int File::SweepAbandonedWrites(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    int removed = 0;
    // Temporary files with this process's own id are kept, since another thread may be in the
    // middle of writing one.
    const pid_t self = ::getpid();
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        pid_t writer = WriterOf(it->path().filename().string());
        // A writer that still runs (or that we may not signal) keeps its file.
        if (writer <= 0 || writer == self || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
        else if (removeError) Log::Warning("cannot remove the abandoned write " + it->path().string() + ": " + removeError.message());
    }
    if (ec) Log::Warning("cannot look through " + folder.string() + " for abandoned writes: " + ec.message());
    if (removed) Log::Info("removed " + std::to_string(removed) + " abandoned temporary files in " + folder.string());
    return removed;
}

bool File::IsSafeRelativePath(std::string_view path, std::string* why) {
    auto reject = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty()) return reject("empty path");
    if (path.find('\0') != std::string_view::npos) return reject("NUL in path");
    if (path.front() == '/' || path.front() == '\\') return reject("absolute path");
    if (path.size() >= 2 && path[1] == ':') return reject("absolute path");
    size_t start = 0;
    // Compares whole parts, so "..hidden" passes. For "Level/.." the parts are "Level" and, from
    // index 6, ".."; the <= also lets the empty part after a trailing separator take its turn
    // before start passes the size.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return reject("\"..\" in path");
        start = end + 1;
    }
    return true;
}

}  // namespace engine
