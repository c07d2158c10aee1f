// The window's handlers on the full map, offscreen, driven as a user drives them: a
// pick in the chooser, presses on the map, clicks on the two buttons. Each measured
// step runs to the end of the repaint that shows its result, what the user waits for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <array>

#include "model/problem.h"
#include "scratch_run.h"
#include "ui/main_window.h"
#include "ui/picture_control.h"

namespace {

TForm1* form = nullptr;

template <class Control>
Control* Find(const char* name)
{
  return form->findChild<Control*>(name);
}

// Paints what the handler changed, as the event loop does before it takes the next
// event. Measured with the handler: the user waits for it, and pausing the timers
// around it would cost more than a press on the map takes.
void Repaint()
{
  QCoreApplication::processEvents();
}

void PickFullMap()
{
  auto* chooser = Find<QComboBox>("ComboBox1");
  chooser->setCurrentIndex(chooser->findText(FullMapName));
  emit chooser->textActivated(chooser->currentText());
}

// The full map evaluated, with its header and one line per candidate; anything else
// means a failure, whose modal box would stall the run.
bool FullMapShown()
{
  return Find<QPlainTextEdit>("Memo1")->blockCount() == 2 + MaxSlots + 1 &&
         QApplication::activeModalWidget() == nullptr;
}

void BM_ComboBox1Change(benchmark::State& state)
{
  for (auto _ : state) {
    PickFullMap();
    Repaint();
  }
  if (!FullMapShown())
    state.SkipWithError("the full map was not shown");
}
BENCHMARK(BM_ComboBox1Change)->Unit(benchmark::kMillisecond);

// Through the platform window, as a real press arrives, at points that change the
// readout every time.
void BM_Image0MouseDown(benchmark::State& state)
{
  PickFullMap();
  Repaint();
  auto* map = Find<TPictureControl>("Image0");
  const std::array<QPoint, 4> pixels = {QPoint(300, 300), QPoint(123, 456), QPoint(600, 50),
                                        QPoint(61, 599)};
  std::size_t k = 0;
  for (auto _ : state) {
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, map->mapTo(form, pixels[k]));
    Repaint();
    k = (k + 1) % pixels.size();
  }
  if (!FullMapShown())
    state.SkipWithError("a press on the map failed");
}
BENCHMARK(BM_Image0MouseDown)->Unit(benchmark::kMicrosecond);

void BM_ButtonClick(benchmark::State& state, const char* button)
{
  PickFullMap();
  Repaint();
  for (auto _ : state) {
    QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    Repaint();
  }
  if (!FullMapShown())
    state.SkipWithError("the full map was not shown");
}
BENCHMARK_CAPTURE(BM_ButtonClick, Button1, "Button1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ButtonClick, Button2, "Button2")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const TScratchRun run;
  TForm1 window;
  form = &window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
