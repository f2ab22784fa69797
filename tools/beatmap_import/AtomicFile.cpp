#include "tools/beatmap_import/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace starcue {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// How much of a file is written before its start is handed to the disk.
constexpr off_t WritebackStep = off_t{4} << 20;

// Longer extensions are dropped from the temporary name rather than let it grow.
constexpr std::size_t MaxKeptExtension = 16;

}  // namespace

std::filesystem::path TemporarySibling(const std::filesystem::path& path) {
    static std::mt19937_64 random{std::random_device{}()};
    char name[32];
    std::snprintf(name, sizeof name, ".starcue-%016llx", static_cast<unsigned long long>(random()));
    std::string extension = path.extension().string();
    if (extension.size() > MaxKeptExtension) extension.clear();
    return path.parent_path() / (name + extension);
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    WriteFileAtomically(path, [&](const std::function<void(std::string_view)>& sink) { sink(bytes); });
}

void WriteFileAtomically(const std::filesystem::path& path,
                         const std::function<void(const std::function<void(std::string_view)>&)>& produce) {
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = TemporarySibling(path);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) ThrowErrno("cannot create " + temporary.string());
    }
    if (fd < 0) ThrowErrno("cannot create a temporary file beside " + path.string());

    auto discard = [&] {
        if (fd < 0) return;   // already done
        ::close(fd);
        fd = -1;
        ::unlink(temporary.c_str());
    };
    auto abandon = [&](const std::string& what) {
        int saved = errno;
        discard();
        errno = saved;
        ThrowErrno(what);
    };
    off_t total = 0, handedToDisk = 0;
    auto sink = [&](std::string_view bytes) {
        std::size_t written = 0;
        while (written < bytes.size()) {
            ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (n < 0) {
                if (errno == EINTR) continue;
                abandon("cannot write " + temporary.string());
            }
            written += static_cast<std::size_t>(n);
        }
        total += static_cast<off_t>(bytes.size());
        // Large files go to the disk while the rest is still being made, so that the final sync
        // has little left to wait for. Only a hint: the sync below is what counts.
        if (total - handedToDisk >= WritebackStep) {
            ::sync_file_range(fd, handedToDisk, total - handedToDisk, SYNC_FILE_RANGE_WRITE);
            handedToDisk = total;
        }
    };
    try {
        produce(sink);
    } catch (...) {
        discard();
        throw;
    }
    if (::fsync(fd) != 0) abandon("cannot write " + temporary.string());
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) abandon("cannot write " + temporary.string());
    if (::rename(temporary.c_str(), path.c_str()) != 0) abandon("cannot move " + temporary.string() + " to " + path.string());
}

}  // namespace starcue
