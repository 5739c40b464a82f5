/*
 * Plays a square-wave tone on the default ALSA device from a background thread, or does nothing
 * when built without ALSA. on and off only store the frequency under the mutex and wake the
 * thread. The first nonzero request starts the thread, which opens the device itself and then
 * loops: it waits until a frequency is set, writes chunks while the frequency stays nonzero, then
 * drops whatever is buffered. The destructor sets quit and joins the thread, so the thread has
 * ended before the other members are destroyed.
 */
#include "console/tone_output.h"

#ifdef ZT_HAVE_ALSA

#include <alsa/asoundlib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kRate = 44100;
constexpr unsigned kLatencyUs = 30000;
constexpr snd_pcm_uframes_t kChunk = 220;  // 5 ms
constexpr std::int16_t kAmplitude = 6000;

// The library would otherwise print its complaints over the game's screen.
void silentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

struct ToneOutput::Impl {
    std::mutex mutex;
    std::condition_variable wake;
    // Atomic because the playback loop reads it without holding the mutex.
    std::atomic<unsigned> hertz{0};
    bool quit = false;
    bool started = false;
    std::thread thread;

    ~Impl() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }

    void request(unsigned hz) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            hertz.store(hz);
            // The device is opened by the thread at the first tone, so a slow or missing
            // device never holds up the game.
            if (hz && !started) {
                started = true;
                thread = std::thread([this] { run(); });
            }
        }
        wake.notify_all();
    }

    bool stopping() {
        std::lock_guard<std::mutex> lock(mutex);
        return quit;
    }

    void run() {
        snd_lib_error_set_handler(silentAlsaErrors);
        snd_pcm_t* pcm = nullptr;
        // A device that cannot be opened or configured ends the thread at once.
        if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return;
        if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                               kLatencyUs) < 0) {
            snd_pcm_close(pcm);
            return;
        }
        std::vector<std::int16_t> samples(kChunk);
        double phase = 0;
        bool healthy = true;
        std::unique_lock<std::mutex> lock(mutex);
        while (healthy && !quit) {
            // The predicate guards against spurious wakeups: the thread sleeps while the frequency
            // is 0.
            wake.wait(lock, [this] { return quit || hertz.load() != 0; });
            if (quit) break;
            // The mutex is released during playback so that request() is not held up; stopping()
            // takes it only briefly for each chunk.
            lock.unlock();
            if (snd_pcm_prepare(pcm) < 0) healthy = false;
            // Never more than the wall clock plus the latency ahead, even on a device that
            // takes samples as fast as they come.
            const auto began = std::chrono::steady_clock::now();
            std::uint64_t framesWritten = 0;
            unsigned hz;
            while (healthy && (hz = hertz.load()) != 0 && !stopping()) {
                const auto elapsedUs = std::chrono::duration_cast<std::chrono::microseconds>(
                                           std::chrono::steady_clock::now() - began)
                                           .count();
                // Example: 10 ms after playback began, the limit is (10000 + 30000) * 44100 /
                // 1000000 = 1764 frames; anything beyond that waits 2 ms.
                if (framesWritten > static_cast<std::uint64_t>(elapsedUs + kLatencyUs) * kRate / 1000000) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    continue;
                }
                snd_pcm_sframes_t avail = snd_pcm_avail_update(pcm);
                if (avail < 0) {
                    // The last argument keeps recovery silent; if recovery fails, playback stops
                    // and the thread closes the device.
                    healthy = snd_pcm_recover(pcm, static_cast<int>(avail), 1) >= 0;
                    continue;
                }
                if (static_cast<snd_pcm_uframes_t>(avail) < kChunk) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    continue;
                }
                // Fraction of a period per sample: 441 Hz gives 0.01, so 50 samples are high and
                // 50 low.
                const double step = static_cast<double>(hz) / kRate;
                for (auto& s : samples) {
                    s = phase < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
                    phase += step;
                    // Removing the whole part keeps phase in [0, 1), even when step is 1 or more.
                    if (phase >= 1) phase -= static_cast<int>(phase);
                }
                snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples.data(), kChunk);
                if (written > 0) framesWritten += static_cast<std::uint64_t>(written);
                if (written == -EAGAIN) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                } else if (written < 0) {
                    healthy = snd_pcm_recover(pcm, static_cast<int>(written), 1) >= 0;
                }
            }
            snd_pcm_drop(pcm);  // silence at once, whatever is still buffered
            lock.lock();
        }
        if (lock.owns_lock()) lock.unlock();
        snd_pcm_close(pcm);
    }
};

ToneOutput::ToneOutput() : impl_(std::make_unique<Impl>()) {}
ToneOutput::~ToneOutput() = default;
void ToneOutput::on(unsigned hertz) { impl_->request(hertz); }
void ToneOutput::off() { impl_->request(0); }

#else

// Without ALSA every call does nothing.
struct ToneOutput::Impl {};
ToneOutput::ToneOutput() = default;
ToneOutput::~ToneOutput() = default;
void ToneOutput::on(unsigned) {}
void ToneOutput::off() {}

#endif
