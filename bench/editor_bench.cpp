// Kartenwerkstatt on the shipped map gross (17 sites, 255 candidates), offscreen, with
// every layer on: one step of a drag through the real map area to the end of its
// repaint (candidates, minimum, level curves, picture, table and panel recomputed), one
// step of a sweep of a weight on its slider,
// opening and drawing the map, and the level curves beside f evaluated at every pixel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <vector>

#include "editor/editor_window.h"
#include "tools/level_curves.h"
#include "editor/map_area.h"
#include "editor/map_files.h"
#include "editor/sites_table.h"
#include "tools/descent_proof.h"
#include "tools/map_picture.h"
#include "ui/picture_font.h"
#include "tools/weight_range.h"
#include "ui/map_view.h"

namespace {

const char* const GrossPath = DATA_MAPS "/gross.ini";

TEditorWindow* window = nullptr;

QPoint Pixel(TPoint p)
{
  const TPixel pixel = MapToPixel(p);
  return {pixel.px, pixel.py};
}

double Percentile(std::vector<double> values, double p)
{
  std::sort(values.begin(), values.end());
  return values[std::size_t(p * double(values.size() - 1))];
}

// The first site and quarter step after which the map still has at most 255
// candidates, so that each step of the drag ends in the program's verdict.
std::pair<TSite, TPoint> KeptMove(const TMapSource& source)
{
  for (std::size_t i = 0; i < source.sites.size(); ++i)
    for (TPoint step : {TPoint{0.25, 0}, TPoint{-0.25, 0}, TPoint{0, 0.25}, TPoint{0, -0.25}}) {
      std::vector<TSite> moved = source.sites;
      moved[i].x += step.x;
      moved[i].y += step.y;
      if (AnalyseMap(ProblemOf(moved)).refusals.empty())
        return {source.sites[i], step};
    }
  return {source.sites[0], {0.25, 0}};
}

// One step of a drag to the end of its repaint: the move sent to the map area as the
// event loop delivers it, without the test library's waiting, and what it changed
// painted (map area, table cells, panel). A function of its own, so that its instructions
// can be counted alone: valgrind --tool=callgrind --toggle-collect='*::DragStep*' (the
// short pattern also matches BM_DragStep, and the nested toggle cancels itself).
[[gnu::noinline]] void DragStep(TMapArea* area, QPointF at)
{
  QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(area, &move);
  QCoreApplication::processEvents();
}

// Each step moves the site by a quarter to and fro, so that every step changes the map;
// the steps are timed one by one for their median and 95th percentile.
void BM_DragStep(benchmark::State& state)
{
  window->OpenFile(GrossPath);
  auto* area = window->findChild<TMapArea*>("mapArea");
  const auto [a1, step] = KeptMove(window->Source());
  QTest::mousePress(area, Qt::LeftButton, {}, Pixel({a1.x, a1.y}));
  std::vector<double> steps;
  bool away = false;
  for (auto _ : state) {
    away = !away;
    const auto start = std::chrono::steady_clock::now();
    DragStep(area, Pixel({a1.x + (away ? step.x : 0), a1.y + (away ? step.y : 0)}));
    steps.push_back(std::chrono::duration<double, std::milli>(
                      std::chrono::steady_clock::now() - start).count());
  }
  if (!window->State().verdict || window->State().curves.curves.empty())
    state.SkipWithError("gross was not dragged with its verdict and level curves");
  QTest::mouseRelease(area, Qt::LeftButton, {}, Pixel({a1.x, a1.y}));
  state.counters["median_ms"] = Percentile(steps, 0.5);
  state.counters["p95_ms"] = Percentile(steps, 0.95);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->Iterations(200);

// One step of a sweep of A3's weight on its slider, to the end of the repaint: the
// plot's current weight, the proof at the minimum and all a drag step redoes (the
// weight's range is derived when the sweep ends). A function of
// its own, for counting its instructions alone (--toggle-collect='*::SweepStep*').
[[gnu::noinline]] void SweepStep(QSlider* slider, QPointF at)
{
  QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(slider, &move);
  QCoreApplication::processEvents();
}

// The handle is pressed at its middle and moved to and fro by 20 pixels, with the
// proof shown at the map's minimum.
void BM_SweepStep(benchmark::State& state)
{
  window->OpenFile(GrossPath);
  window->findChild<TSitesTable*>("sitesTable")->SelectSite(3);
  auto* area = window->findChild<TMapArea*>("mapArea");
  QTest::mouseClick(area, Qt::LeftButton, Qt::AltModifier, Pixel({4.5, 4}));
  auto* slider = window->findChild<QSlider*>("weightSlider");
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->value();
  const QPoint start = slider->style()
                         ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                          slider)
                         .center();
  QTest::mousePress(slider, Qt::LeftButton, {}, start);
  std::vector<double> steps;
  bool away = false;
  for (auto _ : state) {
    away = !away;
    const auto begin = std::chrono::steady_clock::now();
    SweepStep(slider, start + QPoint(away ? 20 : 0, 0));
    steps.push_back(std::chrono::duration<double, std::milli>(
                      std::chrono::steady_clock::now() - begin).count());
  }
  if (window->UndoStack()->count() > 1 || !window->State().verdict)
    state.SkipWithError("the weight of A3 was not swept with the program's verdict");
  QTest::mouseRelease(slider, Qt::LeftButton, {}, start);
  state.counters["median_ms"] = Percentile(steps, 0.5);
  state.counters["p95_ms"] = Percentile(steps, 0.95);
}
BENCHMARK(BM_SweepStep)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_OpenAndDraw(benchmark::State& state)
{
  for (auto _ : state) {
    window->OpenFile(GrossPath);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_OpenAndDraw)->Unit(benchmark::kMillisecond);

TProblem Gross()
{
  return ProblemOf(OpenMap(GrossPath).source.sites);
}

void BM_LevelCurves(benchmark::State& state)
{
  const TProblem gross = Gross();
  const TBuiltMap map = AnalyseMap(gross).map;
  for (auto _ : state)
    benchmark::DoNotOptimize(LevelCurves(gross, map));
}
BENCHMARK(BM_LevelCurves)->Unit(benchmark::kMillisecond);

// The exact range of A3's weight over gross's 255 candidates, which each sweep step and
// each drag step of a selected site derives anew, and the proof at its minimum.
void BM_WeightRange(benchmark::State& state)
{
  const std::vector<TSite> sites = OpenMap(GrossPath).source.sites;
  const TExactProblem exact = ExactProblem(sites, AnalyseMap(ProblemOf(sites)).map);
  for (auto _ : state)
    benchmark::DoNotOptimize(WeightRange(sites, exact.candidates, 3));
}
BENCHMARK(BM_WeightRange)->Unit(benchmark::kMillisecond);

void BM_ProveAt(benchmark::State& state)
{
  const std::vector<TSite> sites = OpenMap(GrossPath).source.sites;
  for (auto _ : state)
    benchmark::DoNotOptimize(ProveAt(sites, DecimalPoint({4.5, 4})));
}
BENCHMARK(BM_ProveAt)->Unit(benchmark::kMillisecond);

// The exact layer the panels and the analysis ask for once a gesture has ended: gross's
// 255 candidates exactly, f exactly at each, and the note on the program's minima.
void BM_ExactState(benchmark::State& state)
{
  const TMapSource source = OpenMap(GrossPath).source;
  const TMapState floating = AnalyseAndEvaluate(source);
  for (auto _ : state)
    benchmark::DoNotOptimize(ExactState(source, floating));
}
BENCHMARK(BM_ExactState)->Unit(benchmark::kMillisecond);

// What level curves drawn from a raster would cost at the least: f at every pixel.
void BM_ObjectiveAtEveryPixel(benchmark::State& state)
{
  const TProblem gross = Gross();
  for (auto _ : state)
    for (int py = 0; py < MapAreaSize; ++py)
      for (int px = 0; px < MapAreaSize; ++px)
        benchmark::DoNotOptimize(Objective(gross, PixelToMap(px, py)));
}
BENCHMARK(BM_ObjectiveAtEveryPixel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  LoadPictureFont();
  TEditorWindow editor;
  // A school laptop's screen, on which the map is drawn a picture pixel a screen pixel.
  editor.resize(1366, 768);
  editor.show();
  window = &editor;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
