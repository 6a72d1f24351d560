/*
 * Times a writer against one plain write of the bytes that writer produces, into a file and into
 * memory. One template serves both kinds of sink, and each timed run goes through Clear, the
 * writing and Finish, in that order. The reference side first runs the writer untimed to get its
 * bytes, so that both sides store the same amount.
 */
#include "raw_write.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "bench_data.h"

namespace tessellum::bench {

namespace {

// A file rewritten from its start on each run, through the system's own write calls, and flushed
// to the disk at the end as the program does before it moves a picture into place.
class FileSink : public ByteSink {
 public:
  FileSink() {
    const char* folder = std::getenv("TMPDIR");
    // The process id keeps two benchmark processes running at once from sharing a file.
    path_ = std::string(folder && *folder ? folder : "/tmp") + "/tessellum-bench-" + std::to_string(::getpid());
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  ~FileSink() override {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  bool Write(std::span<const std::uint8_t> bytes) override {
    // The system may take fewer bytes than offered: if 60 of 100 are written, the next turn offers
    // the remaining 40.
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written <= 0) return false;
      bytes = bytes.subspan(static_cast<std::size_t>(written));
      size_ += static_cast<std::size_t>(written);
    }
    return true;
  }
  void Finish() { ::fdatasync(fd_); }
  void Clear() {
    ::lseek(fd_, 0, SEEK_SET);
    if (::ftruncate(fd_, 0) != 0) size_ = 0;
    size_ = 0;
  }
  std::size_t Size() const { return size_; }

 private:
  std::string path_;
  int fd_ = -1;
  std::size_t size_ = 0;
};

// Sink is a template parameter because Clear, Finish and Size are called on the concrete type; the
// writer sees only the ByteSink.
template <typename Sink>
void Register(const std::string& writer, const std::string& reference, int index,
              std::function<bool(const Image&, ByteSink&)> write) {
  const std::string screen = ScreenLabel(index);
  benchmark::RegisterBenchmark((writer + "/Ours/" + screen).c_str(), [=](benchmark::State& state) {
    const Image& image = ReferenceScreen(index).image;
    Sink sink;
    for (auto _ : state) {
      sink.Clear();
      if (!write(image, sink)) state.SkipWithError("the writer failed");
      sink.Finish();
    }
    state.counters["bytes"] = static_cast<double>(sink.Size());
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((writer + "/" + reference + "/" + screen).c_str(), [=](benchmark::State& state) {
    BufferSink written;
    // Outside the timed loop, so the encoding is not charged to the reference.
    write(ReferenceScreen(index).image, written);
    const std::vector<std::uint8_t> ready = written.Bytes();
    Sink sink;
    for (auto _ : state) {
      sink.Clear();
      sink.Write(ready);
      sink.Finish();
    }
    state.counters["bytes"] = static_cast<double>(sink.Size());
  })->Unit(benchmark::kMillisecond);
}

}  // namespace

void RegisterAgainstRawWrite(const char* writer, std::function<bool(const Image&, ByteSink&)> write) {
  for (int index : {0, 1}) {
    Register<FileSink>(writer, "RawWrite", index, write);
    Register<BufferSink>(std::string(writer) + "InMemory", "RawCopy", index, write);
  }
}

}  // namespace tessellum::bench
