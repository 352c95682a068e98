// Drawing a six-variable Karnaugh map: the layout, the recording with its loops and legend,
// and the recording painted at its full size, as the window and the exports do.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "velkarn/diagram/karnaugh_drawing.h"
#include "velkarn/diagram/qt/qt_font_metrics.h"
#include "velkarn/diagram/qt/qt_picture_backend.h"
#include "velkarn/engine/minimization.h"

namespace {

using namespace velkarn;

// Six-variable parity: 32 products of single cells, the most loops a six-variable cover has.
engine::Function Parity() {
  engine::Function function{6, {}, {}};
  for (int term = 0; term < 64; ++term) {
    if (__builtin_popcount(term) % 2 == 1) function.ones.push_back(term);
  }
  return function;
}

void BM_DrawSixVariableMap(benchmark::State& state) {
  const engine::Function function = Parity();
  const engine::Cover cover = engine::Minimize(function).cover;
  diagram::qt::QtFontMetrics metrics;
  diagram::MapRecording recording;
  recording.list.SetMetrics(&metrics);
  for (auto _ : state) {
    const std::optional<engine::KarnaughMap> map = engine::LayOutKarnaughMap(function, cover);
    diagram::MapDrawingOptions options;
    for (const engine::MapLoop& loop : map->loops) {
      options.productTexts.push_back(engine::WriteSumOfProducts(engine::Cover{{loop.product}}));
    }
    options.termNumbers = true;
    diagram::RecordKarnaughMap(*map, options, recording);
    const diagram::Picture picture = recording.AsPicture();
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    diagram::qt::PaintPicture(painter, picture, diagram::Rect{0, 0, picture.width, picture.height});
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawSixVariableMap)->Unit(benchmark::kMillisecond);

}  // namespace
