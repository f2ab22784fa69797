/*
 * Decodes a video on a worker thread and hands RGBA frames, with its sound beside them, to a
 * player that asks by media time. Run opens the source and then loops: a pending seek comes first,
 * then keeping some frames decoded past `target`, then reading on for sound. The public methods
 * lock `mutex`, read or change the shared fields and wake the worker through `changed`; decoding
 * itself runs unlocked. Seeks are numbered, which lets results from before a seek be told from
 * those after it.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/audio/AudioStream.h"
#include "engine/core/AsciiText.h"

namespace engine {
namespace {

// FutureFrames does the counting and leaves out the frame showing now; at 25 frames a second,
// three are 0.12 s.
constexpr int kLookahead = 3;        // frames decoded ahead of the player's time
constexpr double kEpsilon = 1e-6;    // seconds; absorbs rounding of frame times
constexpr const char* kNetworkTimeoutMicros = "15000000";
constexpr int kMaxFailuresInARow = 500;  // damaged frames in a row before the stream counts as broken
constexpr double kSoundAhead = 1.0;      // seconds of sound decoded ahead of the mixer
// 32 MiB. At this size SoundWanted stops asking for more until the video side has used up some
// held packets.
constexpr size_t kMaxHeldVideoBytes = 32 << 20;  // compressed video read past while looking for sound
// The worker also wakes this often, in case a reader's wake-up came between its check and its wait.
constexpr auto kWorkerPoll = std::chrono::milliseconds(20);

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// -1 marks a character that is no hex digit, by which the path decoding below tells a real escape
// from a stray percent sign.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Turns an address into a location for FFmpeg and the list of protocols it may use, or into an
// error. Web addresses pass through unchanged; file addresses are decoded; anything else is a
// plain path unless it looks like a scheme.
VideoSource ResolveVideoSource(const std::string& url) {
    VideoSource out;
    if (url.empty()) {
        out.error = "no video address set";
        return out;
    }
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) {
        out.location = url;
        // FFmpeg holds nested protocols to the same list, so tcp and tls must stand beside https.
        out.protocols = "http,https,tcp,tls,crypto";
        return out;
    }
    std::string path = url;
    if (StartsWithNoCase(url, "file:")) {
        std::string rest = url.substr(5);
        if (rest.starts_with("//")) {
            size_t slash = rest.find('/', 2);
            std::string host = slash == std::string::npos ? rest.substr(2) : rest.substr(2, slash - 2);
            if (slash == std::string::npos || (!host.empty() && host != "localhost")) {
                out.error = "file address on another host";
                return out;
            }
            rest = rest.substr(slash);
        }
        path.clear();
        for (size_t i = 0; i < rest.size(); ++i) {
            // "%20" becomes 2 * 16 + 0 = 32, a space. An escape cut short or with other
            // characters, such as "%2" at the end, is kept as written.
            if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 && HexValue(rest[i + 2]) >= 0) {
                path += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
                i += 2;
            } else {
                path += rest[i];
            }
        }
    } else {
        // Any other "scheme:" (rtmp:, concat:, pipe:, ...) would reach FFmpeg's other protocols.
        size_t colon = url.find(':');
        size_t slash = url.find('/');
        // A colon at index 1 is taken for a drive letter, as in "C:/a.mp4", and one after a slash
        // belongs to a file name, as in "clips/a:b.mp4". Neither makes a scheme.
        bool looksLikeScheme = colon != std::string::npos && colon > 1 && (slash == std::string::npos || colon < slash) &&
                               std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
                                   return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
                               });
        if (looksLikeScheme) {
            out.error = "unsupported address (only files, http and https)";
            return out;
        }
    }
    // A decoded "%00" would end the C string early and open a different path from the one checked.
    if (path.empty() || path.find('\0') != std::string::npos) {
        out.error = "bad path";
        return out;
    }
    out.location = "file:" + path;  // never read as another protocol, whatever the name
    out.protocols = "file";
    return out;
}

struct VideoDecoder::Impl {
    Impl(std::string s, int rate) : source(std::move(s)), soundRate(rate) {}

    // Shared with the main thread, under `mutex`.
    mutable std::mutex mutex;
    // Used both ways: the worker waits on it for work, and WaitOpened and WaitForFrame wait on it
    // for results, hence notify_all.
    std::condition_variable changed;
    State state = State::Opening;
    VideoInfo info;
    std::string error;
    // The media time last asked for by the player; lookahead and trimming are measured from it.
    double target = 0;
    bool seekPending = false;
    double seekTime = 0;
    // Number of the latest seek asked for and of the latest one finished. They are equal when no
    // seek is outstanding.
    uint64_t seekRequested = 0, seekDone = 0;
    std::deque<DecodedFrame> queue;
    // No more frames will be decoded, whether from the end or an error; a seek clears it.
    bool eof = false;
    double lastEnd = 0;        // end of the last frame decoded
    // Lets WaitForFrame see that the frame for a time has already been taken. -1 after a seek:
    // nothing taken since.
    double takenEnd = -1;      // end of the last frame handed out
    bool quit = false;
    std::vector<std::pair<bool, std::string>> messages;  // (is error, text) for the main thread to log
    std::shared_ptr<AudioStream> soundStream;  // set before Ready, then never changed
    // Atomic because Interrupt reads it from inside FFmpeg calls, where the mutex is not held.
    std::atomic<bool> abort{false};
    std::thread worker;

    // The worker's own.
    std::string source;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    AVRational timeBase{1, 1};
    // In units of `timeBase`; subtracted from timestamps so that media time begins at 0.
    int64_t startPts = 0;
    double frameDuration = 0.04;
    // Negative means no frame has been converted since opening or the last seek.
    double lastPts = -1;
    // Set once the decoder has been sent its end marker. It takes no further packets until SeekTo
    // flushes it.
    bool draining = false;
    bool loggedBadPacket = false;
    int failuresInARow = 0;
    // The sound track.
    int soundRate = 0;             // wanted output rate; 0: no sound
    int audio = -1;                // stream index
    AVCodecContext* audioCodec = nullptr;
    SwrContext* resampler = nullptr;
    AVFrame* audioFrame = nullptr;
    AVRational audioTimeBase{1, 1};
    double origin = 0;             // seconds of the video stream's start time: media time 0
    double nextAudioTime = 0;      // media time after the last audio frame, for frames without one
    uint64_t audioEpoch = 0;       // the seek the sound being decoded belongs to
    std::vector<float> converted;
    std::deque<AVPacket*> heldVideo;  // video packets read past while looking for sound
    size_t heldVideoBytes = 0;
    // Reading has finished. Not the same as `eof`: held packets and the decoder may still yield
    // frames after this.
    bool demuxEnded = false;

    // Runs after the worker has been joined. These free functions accept null, so an Open that
    // stopped halfway is released the same way.
    ~Impl() {
        DropHeldVideo();
        swr_free(&resampler);
        av_frame_free(&audioFrame);
        avcodec_free_context(&audioCodec);
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // FFmpeg polls this during blocking reads; a nonzero answer makes them give up, so closing
    // need not sit out the network timeout.
    static int Interrupt(void* self) { return static_cast<Impl*>(self)->abort.load() ? 1 : 0; }

    int FutureFrames() const {
        // With `target` at 1.0 and frames at 1.0, 1.04 and 1.08 this gives 2, one short of the
        // lookahead, so another is decoded.
        return static_cast<int>(std::count_if(queue.begin(), queue.end(), [&](const DecodedFrame& f) { return f.pts > target + kEpsilon; }));
    }
    bool SoundWanted() const {
        // Four conditions: there is a sound track, the file has more, the held video is below its
        // limit, and less than a second is buffered.
        return soundStream && !demuxEnded && heldVideoBytes < kMaxHeldVideoBytes && soundStream->bufferedSeconds() < kSoundAhead;
    }
    // Frames older than the one showing at `target` can never be shown.
    void Trim() {
        while (queue.size() >= 2 && queue[1].pts <= target + kEpsilon) queue.pop_front();
    }

    // Runs on the worker before the state becomes Ready. On false, `why` holds the reason, and
    // whatever was allocated is left for the destructor.
    bool Open(std::string& why) {
        VideoSource resolved = ResolveVideoSource(source);
        if (!resolved.error.empty()) {
            why = resolved.error;
            return false;
        }
        format = avformat_alloc_context();
        if (!format) {
            why = "out of memory";
            return false;
        }
        // Must be in place before opening, since connecting can already block.
        format->interrupt_callback = {&Impl::Interrupt, this};
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", resolved.protocols.c_str(), 0);
        if (resolved.protocols != "file") {
            av_dict_set(&options, "tls_verify", "1", 0);  // never talk to an unverified server
            av_dict_set(&options, "rw_timeout", kNetworkTimeoutMicros, 0);
        }
        int rc = avformat_open_input(&format, resolved.location.c_str(), nullptr, &options);
        // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success
        // and failure alike.
        av_dict_free(&options);
        if (rc < 0) {
            format = nullptr;  // freed by FFmpeg on failure
            why = "cannot open: " + AvError(rc);
            return false;
        }
        if ((rc = avformat_find_stream_info(format, nullptr)) < 0) {
            why = "cannot read stream info: " + AvError(rc);
            return false;
        }
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) {
            why = "no video stream it can decode";
            return false;
        }
        AVStream* st = format->streams[stream];
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, st->codecpar) < 0) {
            why = "cannot set up the decoder";
            return false;
        }
        codec->thread_count = 0;  // FFmpeg picks
        if ((rc = avcodec_open2(codec, decoder, nullptr)) < 0) {
            why = "cannot open the decoder: " + AvError(rc);
            return false;
        }
        // The upper limit bounds the memory for a picture: 16384 x 16384 x 4 bytes is 1 GiB.
        // Convert tests again, as a frame can differ in size from what the header said.
        if (codec->width <= 0 || codec->height <= 0 || codec->width > 16384 || codec->height > 16384) {
            why = "bad picture size";
            return false;
        }
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        if (!packet || !frame) {
            why = "out of memory";
            return false;
        }
        timeBase = st->time_base;
        startPts = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
        // Prefers the average rate, then FFmpeg's base rate, then 25. A rate of 30000/1001 gives
        // about 29.97 frames a second.
        AVRational rate = st->avg_frame_rate.num > 0 && st->avg_frame_rate.den > 0 ? st->avg_frame_rate : st->r_frame_rate;
        double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
        // Written as a negation so that a NaN also falls back to 25.
        if (!(fps > 0.5 && fps < 1000)) fps = 25.0;
        frameDuration = 1.0 / fps;

        VideoInfo i;
        i.width = codec->width;
        i.height = codec->height;
        i.frameRate = fps;
        // The stream's own duration counts in `timeBase` units, the container's in AV_TIME_BASE
        // units. 128000 units of 1/12800 s make 10 s.
        if (st->duration != AV_NOPTS_VALUE && st->duration > 0) i.length = static_cast<double>(st->duration) * av_q2d(timeBase);
        else if (format->duration != AV_NOPTS_VALUE && format->duration > 0) i.length = static_cast<double>(format->duration) / AV_TIME_BASE;
        // Without a count in the file it is estimated: 10 s at 25 frames a second gives 250. An
        // unknown length gives 0.
        i.frameCount = st->nb_frames > 0 ? st->nb_frames : std::llround(i.length * fps);
        origin = static_cast<double>(startPts) * av_q2d(timeBase);
        if (soundRate > 0) i.hasSound = OpenSound();
        info = i;
        return true;
    }

    // A sound track that cannot be decoded leaves the video silent, with a warning.
    bool OpenSound() {
        const AVCodec* decoder = nullptr;
        // Passing the video stream makes FFmpeg favour the sound that belongs to the same
        // programme.
        audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, stream, &decoder, 0);
        if (audio < 0) return false;  // a silent video
        std::string why;
        AVStream* st = format->streams[audio];
        // Each failing step of this chain puts its reason in `why` and falls through to the shared
        // clean-up at the end.
        if (!decoder || !(audioCodec = avcodec_alloc_context3(decoder)) || avcodec_parameters_to_context(audioCodec, st->codecpar) < 0) {
            why = "no decoder for it";
        } else if (int opened = avcodec_open2(audioCodec, decoder, nullptr); opened < 0) {
            why = "cannot open its decoder: " + AvError(opened);
        } else if (audioCodec->ch_layout.nb_channels <= 0 || audioCodec->sample_rate <= 0) {
            why = "no channels or sample rate";
        } else {
            // Such a layout gives a channel count without saying which speaker each channel is
            // for, so the default layout for that count replaces it before the resampler is set
            // up.
            if (audioCodec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
                const int n = audioCodec->ch_layout.nb_channels;
                av_channel_layout_uninit(&audioCodec->ch_layout);
                av_channel_layout_default(&audioCodec->ch_layout, n);
            }
            // Mono stays mono (the mixer spreads it); anything wider is mixed down to stereo.
            const int channels = std::min(2, audioCodec->ch_layout.nb_channels);
            AVChannelLayout out;
            av_channel_layout_default(&out, channels);
            // Interleaved float at the wanted rate, so ConvertSound needs just one output buffer.
            int rc = swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_FLT, soundRate, &audioCodec->ch_layout, audioCodec->sample_fmt,
                                         audioCodec->sample_rate, 0, nullptr);
            if (rc < 0 || (rc = swr_init(resampler)) < 0) why = "cannot convert its samples: " + AvError(rc);
            audioFrame = av_frame_alloc();
            if (why.empty() && !audioFrame) why = "out of memory";
            if (why.empty()) {
                audioTimeBase = st->time_base;
                soundStream = std::make_shared<AudioStream>(soundRate, channels);
                // The listener captures this object, so it has to be removed before the object
                // goes; VideoDecoder's destructor does that.
                soundStream->SetDemandListener([this] { changed.notify_all(); });
                return true;
            }
        }
        {
            std::lock_guard lock(mutex);
            messages.emplace_back(false, "sound track not played: " + why);
        }
        avcodec_free_context(&audioCodec);
        swr_free(&resampler);
        // With no index set, packets of the sound track match neither stream and are skipped while
        // reading.
        audio = -1;
        return false;
    }

    void DecodeSound(const AVPacket* p) {
        // A null packet tells the decoder that no more input follows, and the loop below then
        // collects what it held back.
        int rc = avcodec_send_packet(audioCodec, p);
        if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) NoteDamage(rc);
        while (avcodec_receive_frame(audioCodec, audioFrame) == 0) {
            const int64_t ts = audioFrame->best_effort_timestamp;
            // The video's start is subtracted, not the sound's own, which keeps both tracks on one
            // clock: a stamp of 3.0 s with the video starting at 0.5 s is media time 2.5.
            const double time = ts == AV_NOPTS_VALUE ? nextAudioTime : static_cast<double>(ts) * av_q2d(audioTimeBase) - origin;
            // 1024 samples at 48000 Hz move it on by about 21.3 ms.
            nextAudioTime = time + static_cast<double>(audioFrame->nb_samples) / audioCodec->sample_rate;
            ConvertSound(time, const_cast<const uint8_t**>(audioFrame->extended_data), audioFrame->nb_samples);
            av_frame_unref(audioFrame);
        }
    }

    // `input` null: what the resampler still holds.
    void ConvertSound(double time, const uint8_t** input, int samples) {
        // The resampler's output starts with what it held back from before.
        const double held = static_cast<double>(swr_get_delay(resampler, soundRate)) / soundRate;
        // An upper bound in samples per channel; the count really written comes back from
        // swr_convert.
        const int room = swr_get_out_samples(resampler, samples);
        if (room <= 0) return;
        converted.resize(static_cast<size_t>(room) * soundStream->channels());
        auto* out = reinterpret_cast<uint8_t*>(converted.data());
        const int got = swr_convert(resampler, &out, room, input, samples);
        // Stamped earlier by what was held back: with 48 samples held at 48000 Hz, the block
        // starts 1 ms before `time`. The epoch tells the stream which seek the sound belongs to.
        if (got > 0) soundStream->Append(audioEpoch, time - held, converted.data(), got);
    }

    // Acts once until a seek clears `demuxEnded`. The order matters: the decoder is emptied into
    // the resampler, then the resampler into the stream, and End comes last.
    void EndOfFile() {
        if (demuxEnded) return;
        demuxEnded = true;
        if (!soundStream) return;
        DecodeSound(nullptr);  // what the decoder still holds
        ConvertSound(nextAudioTime, nullptr, 0);
        soundStream->End(audioEpoch);
    }

    void DropHeldVideo() {
        for (AVPacket* p : heldVideo) av_packet_free(&p);
        heldVideo.clear();
        heldVideoBytes = 0;
    }

    // The next packet of the video stream into `packet`; sound met on the way is decoded. False
    // at the end of the file.
    bool NextVideoPacket() {
        // Held packets come before anything still unread, so they must go first to keep the
        // decoding order.
        if (!heldVideo.empty()) {
            AVPacket* held = heldVideo.front();
            heldVideo.pop_front();
            // Making room here lets SoundWanted ask for more sound again.
            heldVideoBytes -= static_cast<size_t>(held->size);
            av_packet_move_ref(packet, held);
            av_packet_free(&held);
            return true;
        }
        // Packets of the other streams are released as they pass, until a video packet turns up.
        while (!demuxEnded && !abort) {
            if (av_read_frame(format, packet) < 0) {
                EndOfFile();
                return false;
            }
            if (packet->stream_index == stream) return true;
            if (packet->stream_index == audio) DecodeSound(packet);
            av_packet_unref(packet);
        }
        return false;
    }

    // Reads one packet further for the sound; video met on the way is held for later.
    void ReadForSound() {
        if (av_read_frame(format, packet) < 0) {
            EndOfFile();
            return;
        }
        // With sound wanted but enough frames queued, video packets are set aside rather than
        // decoded, which keeps the large RGBA pictures from piling up.
        if (packet->stream_index == audio) {
            DecodeSound(packet);
        } else if (packet->stream_index == stream) {
            AVPacket* held = av_packet_alloc();
            if (held) {
                // Moves the data and leaves `packet` blank, so the unref below does no harm to the
                // held copy.
                av_packet_move_ref(held, packet);
                heldVideoBytes += static_cast<size_t>(held->size);
                heldVideo.push_back(held);
            }
        }
        av_packet_unref(packet);
    }

    // 1: a frame, 0: end of stream, -1: error (logged by the caller).
    int DecodeNext(DecodedFrame& out, std::string& why) {
        for (;;) {
            if (abort) return 0;
            // Asks for a frame before feeding, since one packet may yield several frames or none.
            // AVERROR(EAGAIN) means the decoder needs more input.
            int rc = avcodec_receive_frame(codec, frame);
            if (rc == 0) {
                // Only an unbroken run of failures counts as a broken stream; one good frame
                // starts the count over.
                failuresInARow = 0;
                bool ok = Convert(out, why);
                av_frame_unref(frame);
                if (!ok) return -1;
                return 1;
            }
            if (rc == AVERROR_EOF) return 0;
            if (rc != AVERROR(EAGAIN)) {
                // A damaged frame: skip it and go on, unless nothing decodes any more.
                if (++failuresInARow > kMaxFailuresInARow) {
                    why = "decoding failed: " + AvError(rc);
                    return -1;
                }
                NoteDamage(rc);
                // No packets are left to feed, so the decoder is simply asked again.
                if (draining) continue;
            }
            if (draining) return 0;
            if (!NextVideoPacket()) {
                // Frames are held back for reordering, so the last ones come out only after this
                // end marker.
                avcodec_send_packet(codec, nullptr);  // flush what the decoder still holds
                draining = true;
                continue;
            }
            int sent = avcodec_send_packet(codec, packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) NoteDamage(sent);
            av_packet_unref(packet);
        }
    }

    void NoteDamage(int code) {
        // Limits the log to one message per decoder, sound and video together. It takes the mutex,
        // so the caller must not hold it.
        if (loggedBadPacket) return;
        loggedBadPacket = true;
        std::lock_guard lock(mutex);
        messages.emplace_back(false, "skipping damaged data (" + AvError(code) + ")");
    }

    bool Convert(DecodedFrame& out, std::string& why) {
        int w = frame->width, h = frame->height;
        if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
            why = "bad frame size";
            return false;
        }
        // Reuses the scaler while size and format stay the same and makes a new one when they
        // change in mid-stream.
        scaler = sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                                      nullptr, nullptr, nullptr);
        if (!scaler) {
            why = "cannot convert the picture format";
            return false;
        }
        out.width = w;
        out.height = h;
        // Rows are packed without padding: 1920 x 1080 takes 8,294,400 bytes.
        out.rgba.resize(static_cast<size_t>(w) * h * 4);
        uint8_t* dst[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
        int stride[4] = {w * 4, 0, 0, 0};
        sws_scale(scaler, frame->data, frame->linesize, 0, h, dst, stride);
        int64_t ts = frame->best_effort_timestamp;
        // A frame without a timestamp is placed one frame duration after the previous one, or at 0
        // when there is none.
        if (ts == AV_NOPTS_VALUE) out.pts = lastPts < 0 ? 0 : lastPts + frameDuration;
        else out.pts = std::max(0.0, static_cast<double>(ts - startPts) * av_q2d(timeBase));
        lastPts = out.pts;
        return true;
    }

    // Decodes from the key frame before `time` up to the frame showing at `time`.
    int SeekTo(double time, DecodedFrame& out, std::string& why) {
        // Converts to stream units: 2.0 s at 1/12800 s a unit is 25600 past the start. Rounding
        // down avoids aiming beyond the wanted time.
        int64_t ts = startPts + static_cast<int64_t>(std::floor(time / av_q2d(timeBase)));
        // If the seek fails, it goes back to the start, from where the loop below can still decode
        // forward to `time`.
        if (av_seek_frame(format, stream, ts, AVSEEK_FLAG_BACKWARD) < 0) av_seek_frame(format, stream, startPts, AVSEEK_FLAG_BACKWARD);
        // Discards frames from the old position and lets a drained decoder take packets again.
        avcodec_flush_buffers(codec);
        draining = false;
        lastPts = -1;
        DropHeldVideo();
        demuxEnded = false;
        if (soundStream) {
            avcodec_flush_buffers(audioCodec);
            // Closing and initialising again drops the samples held from before the jump, which
            // would otherwise lead the new sound.
            swr_close(resampler);
            swr_init(resampler);
            nextAudioTime = time;
        }
        for (;;) {
            int r = DecodeNext(out, why);
            if (r != 1) return r;
            // At 25 frames a second and time 1.0, the frame at 0.96 ends at 1.0 and is passed
            // over; the one at 1.0 ends at 1.04 and is returned.
            if (out.pts + frameDuration > time + kEpsilon) return 1;
        }
    }

    void Run() {
        std::string why;
        if (!Open(why)) {
            // Waking the waiters matters here too: WaitOpened returns on failure as well as
            // success.
            std::lock_guard lock(mutex);
            state = State::Failed;
            error = why;
            changed.notify_all();
            return;
        }
        {
            std::lock_guard lock(mutex);
            state = State::Ready;
            changed.notify_all();
        }
        // Held from here on, except around reading and decoding, so the player's calls do not wait
        // for FFmpeg.
        std::unique_lock lock(mutex);
        for (;;) {
            const auto due = [&] { return quit || seekPending || (!eof && FutureFrames() < kLookahead) || SoundWanted(); };
            if (!changed.wait_for(lock, kWorkerPoll, due)) continue;
            if (quit) return;
            // Sound alone is wanted. One packet is read and the conditions are tested again, so a
            // seek or quit is noticed soon.
            if (!seekPending && (eof || FutureFrames() >= kLookahead)) {
                lock.unlock();
                ReadForSound();
                lock.lock();
                continue;
            }
            DecodedFrame f;
            int r;
            if (seekPending) {
                double t = seekTime;
                uint64_t number = seekRequested;
                // Cleared before unlocking, so if it is set again afterwards a newer seek has
                // arrived.
                seekPending = false;
                queue.clear();
                eof = false;
                // Sound decoded from here on carries this seek's number.
                audioEpoch = number;
                lock.unlock();
                r = SeekTo(t, f, why);
                lock.lock();
                // `seekDone` stays behind in this case, so WaitForFrame keeps waiting for the
                // newer seek.
                if (seekPending) continue;  // overtaken by a newer seek
                seekDone = number;
            } else {
                lock.unlock();
                r = DecodeNext(f, why);
                lock.lock();
                if (seekPending) continue;  // belongs before a seek that came meanwhile
            }
            if (r == 1) {
                lastEnd = f.pts + frameDuration;
                queue.push_back(std::move(f));
                Trim();
            } else {
                if (r < 0) {
                    messages.emplace_back(true, why);
                    // Stops reading for sound after a failure as well; a later seek allows it
                    // again.
                    demuxEnded = true;
                    if (soundStream) soundStream->End(audioEpoch);  // nothing more will come: no reader waits for it
                }
                // Reached at the end and on errors alike, so the worker stops asking for frames
                // and waiters are released.
                eof = true;
            }
            changed.notify_all();
        }
    }
};

VideoDecoder::VideoDecoder(std::string source, int soundRate) : impl(std::make_unique<Impl>(std::move(source), soundRate)) {
    static std::once_flag quiet;
    // The log level belongs to the whole process, so it is set once, however many decoders are
    // made.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });  // failures reach our log as errors instead
    // Started last, when the Impl is complete. The bare pointer stays valid because the destructor
    // joins the thread.
    impl->worker = std::thread([i = impl.get()] { i->Run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        // Two flags for two kinds of waiting: `quit` ends the loop, and `abort` breaks off a
        // blocking FFmpeg call. The join must come before the Impl is destroyed.
        std::lock_guard lock(impl->mutex);
        impl->quit = true;
        impl->abort = true;
    }
    impl->changed.notify_all();
    if (impl->worker.joinable()) impl->worker.join();
    if (impl->soundStream) impl->soundStream->SetDemandListener(nullptr);  // the stream may outlive us
}

std::shared_ptr<AudioStream> VideoDecoder::sound() const {
    std::lock_guard lock(impl->mutex);
    // Null until Ready: the worker fills the field while opening, and the state tells when it may
    // be read.
    return impl->state == State::Ready ? impl->soundStream : nullptr;
}

VideoDecoder::State VideoDecoder::state() const {
    std::lock_guard lock(impl->mutex);
    return impl->state;
}

VideoInfo VideoDecoder::info() const {
    std::lock_guard lock(impl->mutex);
    return impl->info;
}

std::string VideoDecoder::error() const {
    std::lock_guard lock(impl->mutex);
    return impl->error;
}

bool VideoDecoder::WaitOpened(double timeoutSeconds) {
    std::unique_lock lock(impl->mutex);
    // True means opening has ended, which includes failure; false means the time ran out.
    return impl->changed.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] { return impl->state != State::Opening; });
}

// Records the request and returns its number at once; the worker does the jump. The caller can
// compare the number with seeksDone. A negative time becomes 0, and a newer call replaces one not
// yet begun.
uint64_t VideoDecoder::Seek(double time) {
    std::lock_guard lock(impl->mutex);
    impl->seekPending = true;
    impl->seekTime = std::max(0.0, time);
    impl->target = impl->seekTime;
    impl->takenEnd = -1;
    // Frames from the old position must not be handed out while the seek is under way.
    impl->queue.clear();
    impl->eof = false;
    impl->changed.notify_all();
    const uint64_t number = ++impl->seekRequested;
    // Before the worker can see the seek, so none of its sound is dropped as older.
    if (impl->state == State::Ready && impl->soundStream) impl->soundStream->Restart(number, impl->seekTime);
    return number;
}

uint64_t VideoDecoder::seeksDone() const {
    std::lock_guard lock(impl->mutex);
    return impl->seekDone;
}

bool VideoDecoder::TakeFrame(double time, DecodedFrame& out) {
    std::lock_guard lock(impl->mutex);
    impl->target = time;
    // At time 1.05 with frames at 1.0, 1.04 and 1.08, the first is dropped and 1.04 is handed out.
    // A slow player thus skips frames instead of falling behind.
    impl->Trim();
    bool taken = false;
    // A frame that lies in the future stays queued; false tells the caller to keep showing the one
    // it has.
    if (!impl->seekPending && !impl->queue.empty() && impl->queue.front().pts <= time + kEpsilon) {
        out = std::move(impl->queue.front());
        impl->queue.pop_front();
        impl->takenEnd = out.pts + impl->frameDuration;
        taken = true;
    }
    // Moving `target` or taking a frame may leave the lookahead short, so the worker is woken.
    impl->changed.notify_all();
    return taken;
}

bool VideoDecoder::WaitForFrame(double time, double timeoutSeconds) {
    std::unique_lock lock(impl->mutex);
    impl->target = time;
    impl->changed.notify_all();
    return impl->changed.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] {
        Impl& i = *impl;
        // True means that waiting longer would not help, so it does not promise a frame: failure
        // and the end of the stream count as well.
        if (i.quit || i.state == State::Failed) return true;
        if (i.state == State::Opening) return false;
        // Until the latest seek is finished, the queue says nothing about the new position.
        if (i.seekPending || i.seekDone != i.seekRequested) return false;
        if (i.eof || i.takenEnd > time + kEpsilon) return true;
        // The newest queued frame must reach past `time`; with a frame duration of 0.04, one at
        // 1.0 answers for 1.03 but not for 1.04.
        return !i.queue.empty() && i.queue.back().pts + i.frameDuration > time + kEpsilon;
    });
}

std::vector<std::pair<bool, std::string>> VideoDecoder::TakeMessages() {
    std::lock_guard lock(impl->mutex);
    // Takes the list and leaves an empty one, so a message is handed over once.
    return std::exchange(impl->messages, {});
}

bool VideoDecoder::endOfStream() const {
    std::lock_guard lock(impl->mutex);
    // The worker finishes ahead of the player, so frames still queued mean the end has not been
    // reached yet.
    return impl->eof && impl->queue.empty() && !impl->seekPending;
}

double VideoDecoder::lastFrameEnd() const {
    std::lock_guard lock(impl->mutex);
    // Follows the decoder rather than the player, so during playback it can lie ahead of the frame
    // being shown.
    return impl->lastEnd;
}

}  // namespace engine
