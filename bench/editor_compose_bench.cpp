// Composing the editor's final picture on the reference screens: 200 objects of every kind (lines,
// arrows, outline and filled boxes and ellipses, pen and highlighter strokes, every width; then
// with redactions and steps among them) drawn into a copy of the shot, against the plain copy of
// the shot that any composition starts with; and a 1000 x 1000 pixelate and blur alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "bench_data.h"
#include "editor/composition.h"
#include "editor/redaction.h"

namespace tessellum::bench {

namespace {

std::vector<Object> Annotations(int width, int height, int count) {
  std::mt19937 random(38);
  std::uniform_real_distribution<double> x(0, width), y(0, height), size(40, 600), unit(0, 1);
  std::vector<Object> objects;
  for (int i = 0; i < count; ++i) {
    const PointF a{x(random), y(random)};
    const PointF b{a.x + size(random) * (unit(random) < 0.5 ? -1 : 1), a.y + size(random) * (unit(random) < 0.5 ? -1 : 1)};
    const Style style{{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()), 0}, 1 + i % 20,
                      static_cast<Fill>(i % 3)};
    std::vector<PointF> points;
    for (int k = 0; k < 100; ++k) {
      const double t = k / 99.0;
      points.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + 30 * std::sin(t * 12)});
    }
    switch (i % 6) {
      case 0: objects.push_back({Line{a, b}, style}); break;
      case 1: objects.push_back({Arrow{a, b}, style}); break;
      case 2: objects.push_back({Box{a, b}, style}); break;
      case 3: objects.push_back({Ellipse{a, b}, style}); break;
      case 4: objects.push_back({PenStroke{points}, style}); break;
      default: objects.push_back({HighlighterStroke{points}, style}); break;
    }
  }
  return objects;
}

// A 1000 x 1000 area of each redaction, at the default block and at radius 12.
Object Redacted(Redaction kind, int strength) {
  return {RedactedArea{{1400, 600}, {2400, 1600}, kind, strength}, {}};
}

void Register(int index) {
  const std::string screen = ScreenLabel(index);
  benchmark::RegisterBenchmark(("Compose/Ours/" + screen).c_str(), [=](benchmark::State& state) {
    const Image& shot = ReferenceScreen(index).image;
    Document document = OpenDocument(shot);
    document.objects = Annotations(shot.Width(), shot.Height(), 200);
    for (auto _ : state) benchmark::DoNotOptimize(Compose(document));
  })->Unit(benchmark::kMillisecond);
  // The 200 objects with a 1000 x 1000 pixelated area and two numbered steps among them; and with
  // a blurred area of that size as well.
  for (const bool blurred : {false, true}) {
    const std::string name = blurred ? "Compose/WithPixelateAndBlur/" : "Compose/WithPixelate/";
    benchmark::RegisterBenchmark((name + screen).c_str(), [=](benchmark::State& state) {
      const Image& shot = ReferenceScreen(index).image;
      Document document = OpenDocument(shot);
      document.objects = Annotations(shot.Width(), shot.Height(), blurred ? 195 : 196);
      document.objects.insert(document.objects.begin() + 50, Redacted(Redaction::kPixelate, kDefaultBlock));
      if (blurred) document.objects.insert(document.objects.begin() + 100, Redacted(Redaction::kBlur, 12));
      document.objects.push_back({Step{{300, 300}, {300, 300}}, {}});
      document.objects.push_back({Step{{500, 300}, {700, 500}}, {}});
      for (auto _ : state) benchmark::DoNotOptimize(Compose(document));
    })->Unit(benchmark::kMillisecond);
  }
  for (const Redaction kind : {Redaction::kPixelate, Redaction::kBlur}) {
    const std::string name = kind == Redaction::kPixelate ? "Pixelate1000x1000/" : "Blur1000x1000Radius12/";
    benchmark::RegisterBenchmark(("Redaction/" + name + screen).c_str(), [=](benchmark::State& state) {
      const Image& shot = ReferenceScreen(index).image;
      Image target = Image::Allocate(shot.Width(), shot.Height(), 32);
      const Object area = Redacted(kind, kind == Redaction::kPixelate ? kDefaultBlock : 12);
      for (auto _ : state) {
        DrawRedaction(std::get<RedactedArea>(area.shape), shot, target, {0, 0});
        benchmark::DoNotOptimize(target.Bits().data());
      }
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark(("Compose/Copy/" + screen).c_str(), [=](benchmark::State& state) {
    const Image& shot = ReferenceScreen(index).image;
    for (auto _ : state) {
      Image copy = Image::Allocate(shot.Width(), shot.Height(), 32);
      std::memcpy(copy.Bits().data(), shot.Bits().data(), shot.SizeInBytes());
      benchmark::DoNotOptimize(copy);
    }
  })->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
  Register(0);
  Register(1);
  return true;
}();

}  // namespace

}  // namespace tessellum::bench
