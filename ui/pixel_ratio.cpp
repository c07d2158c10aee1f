#include "ui/pixel_ratio.h"

#include <QGuiApplication>
#include <QWindow>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <qpa/qplatformwindow.h>

namespace {

// Qt's WebAssembly platform paints a window at the ratio in force, but sizes the
// window's canvas only when its geometry is set; a picture for 1.5 device pixels a CSS
// pixel, copied pixel for pixel into the canvas still sized for 1, comes out 1.5 times
// too large, and is then shown 1.5 times larger again. Setting each window's unchanged
// geometry on its platform window sizes the canvas and repaints the whole window
// (QWindow::setGeometry ignores a rectangle it already has).
void PixelRatioChanged()
{
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (window->isVisible() && window->handle())
      window->handle()->setGeometry(window->geometry());
}

} // namespace

EMSCRIPTEN_BINDINGS(pixel_ratio)
{
  emscripten::function("pixelRatioChanged", &PixelRatioChanged);
}

void FollowPixelRatio()
{
  // The browser tells a change of the ratio only as a resolution query that stops
  // matching, one query for each ratio: a new one is asked after every change.
  EM_ASM({
    const follow = () => matchMedia('(resolution: ' + devicePixelRatio + 'dppx)')
      .addEventListener('change', () => { Module.pixelRatioChanged(); follow(); }, { once: true });
    follow();
  });
}
