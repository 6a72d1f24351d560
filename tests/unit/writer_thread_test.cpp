// The writer's thread: order, the two places, what a failure does to the shots behind it, and the
// end of the program.
#include "output/writer_thread.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace tessellum {
namespace {

using namespace std::chrono_literals;

// A write function the test drives: each write reports that it has begun, then waits until the
// test lets its path through. Paths in `failing` fail, the others are written.
class ScriptedWrites {
 public:
  std::set<std::string> failing;

  WriteResult Write(ShotWrite& shot) {
    std::unique_lock lock(mutex_);
    started_.push_back(shot.path);
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_ || released_.count(shot.path) > 0; });
    return {failing.count(shot.path) ? WriteResult::kFailed : WriteResult::kWritten, shot.path};
  }
  void Release(const std::string& path) {
    std::lock_guard lock(mutex_);
    released_.insert(path);
    changed_.notify_all();
  }
  void OpenAll() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  void WaitStarted(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started_.size() >= count; });
  }
  std::vector<std::string> Started() {
    std::lock_guard lock(mutex_);
    return started_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> started_;
  std::set<std::string> released_;
  bool open_ = false;
};

// Counts the writer's calls that a result waits, and lets the test wait for them.
class ResultSignal {
 public:
  void Raise() {
    std::lock_guard lock(mutex_);
    ++raised_;
    changed_.notify_all();
  }
  void WaitFor(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return raised_ >= count; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int raised_ = 0;
};

ShotWrite Shot(const std::string& path) {
  ShotWrite shot;
  shot.image = std::make_shared<const Image>(Image::Allocate(2, 2, 32));
  shot.path = path;
  return shot;
}

std::vector<std::string> Take(WriterThread& writer) {
  std::vector<std::string> taken;
  while (auto result = writer.TakeResult()) {
    static const char* const kOutcomes[] = {"written ", "failed ", "dropped ", "all taken ", "discarded "};
    taken.push_back(kOutcomes[result->outcome] + result->path);
  }
  return taken;
}

struct WriterRig {
  ScriptedWrites writes;
  ResultSignal signal;
  WriterThread writer{[this](ShotWrite& shot) { return writes.Write(shot); }, [this] { signal.Raise(); }};
};

TEST(WriterThreadTest, WritesInTheOrderHandedAndHoldsTwoShotsAtMost) {
  WriterRig rig;
  EXPECT_TRUE(rig.writer.Idle());
  rig.writer.Hand(Shot("a"));
  rig.writes.WaitStarted(1);
  EXPECT_TRUE(rig.writer.HasRoom()) << "one place is still free while the first is written";
  rig.writer.Hand(Shot("b"));
  EXPECT_FALSE(rig.writer.HasRoom());
  EXPECT_FALSE(rig.writer.Idle());

  // A third shot handed now waits for a place: the writer finishes "a" first.
  std::thread third([&] { rig.writer.Hand(Shot("c")); });
  rig.writes.Release("a");
  third.join();
  rig.writes.OpenAll();
  rig.signal.WaitFor(3);
  EXPECT_EQ(rig.writes.Started(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Take(rig.writer), (std::vector<std::string>{"written a", "written b", "written c"}));
  EXPECT_TRUE(rig.writer.Idle());
}

TEST(WriterThreadTest, AFailureDiscardsTheShotsBehindItUntilItIsReported) {
  WriterRig rig;
  rig.writes.failing = {"a"};
  rig.writer.Hand(Shot("a"));
  rig.writes.WaitStarted(1);
  rig.writer.Hand(Shot("b"));
  rig.writes.Release("a");
  rig.signal.WaitFor(1);
  // Handed before the failure was taken note of: part of the series that has ended.
  rig.writer.Hand(Shot("c"));
  EXPECT_TRUE(rig.writer.HasRoom());
  EXPECT_EQ(Take(rig.writer), (std::vector<std::string>{"failed a", "discarded b", "discarded c"}));

  rig.writer.Resume();
  rig.writes.OpenAll();
  rig.writer.Hand(Shot("d"));
  rig.signal.WaitFor(3);
  EXPECT_EQ(Take(rig.writer), (std::vector<std::string>{"written d"}));
  EXPECT_EQ(rig.writes.Started(), (std::vector<std::string>{"a", "d"})) << "b and c were never written";
}

TEST(WriterThreadTest, TheEndWaitsForTheShotsHeld) {
  WriterRig rig;
  rig.writer.Hand(Shot("a"));
  rig.writer.Hand(Shot("b"));
  rig.writes.OpenAll();
  EXPECT_TRUE(rig.writer.Finish(10s));
  EXPECT_EQ(rig.writes.Started(), (std::vector<std::string>{"a", "b"}));
  // Handed after the end: there is no one left to write it.
  rig.writer.Hand(Shot("c"));
  EXPECT_EQ(rig.writes.Started().size(), 2u);
}

TEST(WriterThreadTest, AnEndBeforeTheFirstShotLeavesNoWriterBehind) {
  WriterRig rig;
  EXPECT_TRUE(rig.writer.Finish(10s));
  rig.writes.OpenAll();
  rig.writer.Hand(Shot("a"));
  EXPECT_TRUE(rig.writer.Idle());
  EXPECT_TRUE(rig.writes.Started().empty());
}

TEST(WriterThreadTest, TheEndGivesUpOnShotsNotStartedWhenTheLimitRunsOut) {
  WriterRig rig;
  rig.writer.Hand(Shot("a"));
  rig.writer.Hand(Shot("b"));
  rig.writes.WaitStarted(1);
  // The write under way is completed even so: it is let through once the end has dropped "b",
  // which frees its place.
  std::thread late([&] {
    while (!rig.writer.HasRoom()) std::this_thread::yield();
    rig.writes.OpenAll();
  });
  EXPECT_FALSE(rig.writer.Finish(0ms));
  late.join();
  EXPECT_EQ(rig.writes.Started(), (std::vector<std::string>{"a"}));
}

// A write that hangs (a network share that went away) does not hold the end: the writer goes on
// without it, and the thread it leaves behind finishes on its own once the write returns.
TEST(WriterThreadTest, TheEndDoesNotWaitForAWriteThatHangs) {
  auto writes = std::make_shared<ScriptedWrites>();
  auto signal = std::make_shared<ResultSignal>();
  {
    WriterThread writer([writes](ShotWrite& shot) { return writes->Write(shot); }, [signal] { signal->Raise(); });
    writer.Hand(Shot("hung"));
    writes->WaitStarted(1);
    EXPECT_FALSE(writer.Finish(0ms, 50ms));  // returns while the write still hangs
  }
  // The write returns long after the writer has gone; its result goes nowhere harmful.
  writes->OpenAll();
  signal->WaitFor(1);
}

}  // namespace
}  // namespace tessellum
