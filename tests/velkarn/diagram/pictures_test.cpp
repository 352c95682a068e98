/*
 * Checks that a diagram looks the same whether it is drawn straight onto a Qt painter, replayed
 * from its recorded picture, or written out as bitmap, JPEG, metafile, SVG or PDF, and that the Qt
 * painter's arcs and font metrics behave as the layout code expects. Free helpers paint a Picture
 * onto white RGB32 images and compare images by dark-pixel neighbourhoods rather than exact
 * equality, because exported bands can shift diagonal pixels by one. The PicturesTest fixture
 * installs Qt font metrics and the Qt picture backend into the shared diagram. Each test then
 * fills diagram.Circuit from the sample models and calls DrawDiagram before reading sizes,
 * exporting or replaying the recording. Files go to the folder PictureDir picks, and metafiles are
 * cross-checked through the external emf2svg-conv converter only when it is on the path.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/qt/painter_canvas.h"
#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/velkarn_program_fixture.h"
#include "tests/velkarn/diagram/emf_records.h"
#include "tests/velkarn/diagram/sample_models.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/element_symbols.h"
#include "velkarn/diagram/label_clearance.h"
#include "velkarn/diagram/layout.h"
#include "velkarn/diagram/qt/qt_font_metrics.h"
#include "velkarn/diagram/qt/qt_picture_backend.h"
#include "velkarn/diagram/structure_symbols.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/program_parts.h"
#include "velkarn/windows/ui/diagram_view.h"

namespace velkarn::diagram {
namespace {

namespace fs = std::filesystem;

// Pictures go to $VR_DIAGRAM_PICTURES when set (to look at them), else to the test's own
// temporary folder.
fs::path PictureDir(const testing_support::TemporaryFolder& folder) {
  // getenv gives null when the variable is unset; create_directories does nothing and does not
  // throw when the folder already exists.
  const char* chosen = std::getenv("VR_DIAGRAM_PICTURES");
  if (!chosen) return folder.path();
  fs::create_directories(chosen);
  return chosen;
}

QImage Render(const Picture& picture) {
  // A QImage with a zero side is a null image, so an empty picture still gets a 1x1 canvas to
  // paint on.
  QImage image(std::max(picture.width, 1), std::max(picture.height, 1), QImage::Format_RGB32);
  // The white fill means that only painted ink can fall below the grey threshold of 128 used by
  // the comparisons.
  image.fill(Qt::white);
  QPainter painter(&image);
  qt::PaintPicture(painter, picture, Rect{0, 0, image.width(), image.height()});
  return image;
}

int BlackPixels(const QImage& image) {
  int black = 0;
  for (int y = 0; y < image.height(); ++y) {
    // The comparison yields 0 or 1, so every pixel whose grey level is under 128 adds one.
    for (int x = 0; x < image.width(); ++x) black += qGray(image.pixel(x, y)) < 128;
  }
  return black;
}

// The pixels of `a` whose colour (black or white) no pixel of `b` within one pixel
// has. Bands of a raster file clip long diagonal lines at their edges, which moves a
// few of their pixels by one; nothing else may differ.
int PixelsNotNearAnother(const QImage& a, const QImage& b) {
  // Iterates over the size of `a`; neighbours that fall outside `b` never match, so a size
  // difference shows up as unmatched pixels along the edge.
  int far = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const bool black = qGray(a.pixel(x, y)) < 128;
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy) {
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const QPoint q(x + dx, y + dy);
          // A 3x3 window: a black pixel of `a` at (5,5) is matched by a black pixel of `b` at
          // (6,4), and a white one needs only one white neighbour in `b`.
          found = b.rect().contains(q) && (qGray(b.pixel(q)) < 128) == black;
        }
      }
      far += !found;
    }
  }
  return far;
}

// The share of the dark pixels of `a` that have a dark pixel of `b` within two pixels.
double DarkShareNear(const QImage& a, const QImage& b, int darkA, int darkB) {
  // The two thresholds differ so that light grey anti-aliased ink in one image can still count as
  // dark when it is the target; the window is 5x5.
  int dark = 0, near = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (qGray(a.pixel(x, y)) >= darkA) continue;
      ++dark;
      bool found = false;
      for (int dy = -2; dy <= 2 && !found; ++dy) {
        for (int dx = -2; dx <= 2 && !found; ++dx) {
          const QPoint q(x + dx, y + dy);
          found = b.rect().contains(q) && qGray(b.pixel(q)) < darkB;
        }
      }
      near += found;
    }
  }
  // When `a` has no dark pixels the share is 1.0, so an empty image never fails a share check; for
  // example, 196 near out of 200 dark gives 0.98.
  return dark ? static_cast<double>(near) / dark : 1.0;
}

// An SVG drawn at its own size on white.
QImage RenderSvg(const QString& path, QSize size) {
  QSvgRenderer svg(path);
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The SVG is drawn at its own default size, not scaled to `size`, so anything beyond the image
  // is clipped.
  svg.render(&painter, QRectF(0, 0, svg.defaultSize().width(), svg.defaultSize().height()));
  return image;
}

// Each case draws an arc in the 31x31 box from the ray through (x3,y3) to the ray through (x4,y4),
// and expects ink within a pixel of `drawn` but none near `empty`; with y growing downward, going
// counter-clockwise from left to right passes through the bottom point (15,30).
TEST(PainterArcTest, ArcsRunCounterClockwiseFromEveryStartRay) {
  struct Case {
    const char* name;
    int x3, y3, x4, y4;
    QPoint drawn, empty;
  } cases[] = {
      {"left to right: lower half", 0, 15, 31, 15, {15, 30}, {15, 0}},
      {"right to left: upper half", 31, 15, 0, 15, {15, 0}, {15, 30}},
      {"bottom to top: right half", 15, 31, 15, 0, {30, 15}, {0, 15}},
      {"top to bottom: left half", 15, 0, 15, 31, {0, 15}, {30, 15}},
      {"just below left to top", 0, 16, 15, 0, {30, 15}, {0, 10}},
  };
  for (const Case& c : cases) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The braces end the painter before the pixels are read, so the painting is finished by
      // then.
      QPainter painter(&image);
      platform::qt::PainterCanvas canvas(painter);
      // With a clear brush Arc leaves the pie area unfilled, so only the curve itself is tested.
      canvas.SetBrushStyle(platform::BrushStyle::Clear);
      canvas.Arc(0, 0, 31, 31, c.x3, c.y3, c.x4, c.y4);
    }
    // True when any pixel of the 3x3 block around `p` is dark.
    auto near = [&](QPoint p) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          QPoint q = p + QPoint(dx, dy);
          if (image.rect().contains(q) && qGray(image.pixel(q)) < 128) return true;
        }
      }
      return false;
    };
    EXPECT_TRUE(near(c.drawn)) << c.name;
    EXPECT_FALSE(near(c.empty)) << c.name;
  }
}

TEST(QtFontMetricsTest, MatchesTheBundledFont) {
  qt::QtFontMetrics metrics;
  const platform::Font font{"Arial Narrow", 9, platform::FontRegular};
  const QFontMetrics qt(platform::qt::ToQFont(font));
  // Line height must match Qt exactly, while a whole text's width may be one pixel off from Qt's
  // advance.
  EXPECT_EQ(metrics.LineHeight(font), qt.height());
  for (const char* text : {"x3", "A0", "F", "~x3x2"}) {
    EXPECT_NEAR(metrics.TextWidth(font, text), qt.horizontalAdvance(QString::fromLatin1(text)), 1)
        << text;
    const std::vector<int> widths = metrics.CharWidths(font, text);
    int sum = 0;
    for (int w : widths) sum += w;
    // The per-character widths must add up exactly to TextWidth, so layout code can place text
    // piece by piece without drifting.
    EXPECT_EQ(sum, metrics.TextWidth(font, text)) << text;
  }
  // The narrow face is narrower than the regular one.
  EXPECT_LT(metrics.TextWidth(font, "Multiplexer"),
            metrics.TextWidth({"Arial", 9, platform::FontRegular}, "Multiplexer"));
}

class PicturesTest : public ::testing::Test, public velkarn::testing::ProgramFixture {
 protected:
  // The diagram keeps pointers to this fixture's own metrics_ and backend_ members.
  PicturesTest() {
    diagram.SetFontMetrics(&metrics_);
    diagram.SetPictureBackend(&backend_);
  }

  struct Sample {
    const char* name;
    DiagramStructure structure;
    void (*record)(engine::Circuit&);
  };
  // Each sample pairs a structure and gates flag with a function that fills the circuit;
  // captureless lambdas convert to the function pointer and pass the extra arguments (the NOR
  // kind, tree depth 2).
  static std::vector<Sample> Samples() {
    return {
        {"multiplexer", {engine::Multiplexer, false}, samples::SingleMultiplexer},
        {"multiplexer_gates",
         {engine::Multiplexer, true},
         [](engine::Circuit& m) { samples::MultiplexerWithGates(m); }},
        {"multiplexer_nor_gates",
         {engine::Multiplexer, true},
         [](engine::Circuit& m) { samples::MultiplexerWithGates(m, engine::KindNor); }},
        {"demultiplexer", {engine::Demultiplexer, false}, samples::Demultiplexer},
        {"mux_and_dmux",
         {engine::MultiplexerAndDemultiplexer, false},
         samples::MultiplexerAndDemultiplexer},
        {"tree", {engine::MultiplexerTree, false}, [](engine::Circuit& m) { samples::Tree(m, 2); }},
    };
  }

  // The diagram drawn afresh from the circuit straight onto a Qt painter, neither recorded
  // nor replayed: the picture that the recording and every writer must reproduce.
  QImage DrawnAfresh(const DiagramStructure& structure) {
    // The size comes from the diagram's last DrawDiagram, so that call must come first.
    QImage image(diagram.DiagramWidth, diagram.DiagramHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::qt::PainterCanvas canvas(painter);
    RenderDiagram(diagram.Circuit, structure, {diagram.Zoom, diagram.DiagramFont}, canvas);
    return image;
  }

  // Waits up to 20 seconds; it reports success only when the converter exits normally with code 0,
  // and a missing program or a timeout both give false.
  bool RunEmf2Svg(const fs::path& emf, const fs::path& svg) {
    QProcess process;
    process.start(QStringLiteral("emf2svg-conv"),
                  {QStringLiteral("-i"), QString::fromStdString(emf.string()), QStringLiteral("-o"),
                   QString::fromStdString(svg.string())});
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
  }

  qt::QtFontMetrics metrics_;
  qt::QtPictureBackend backend_;
  testing_support::TemporaryFolder folder_;
};

TEST_F(PicturesTest, EveryStructureAtThreeZoomsInEveryFormat) {
  const fs::path dir = PictureDir(folder_);
  // Whether the converter is on the path is checked once, and that decides if the metafile drawing
  // checks run at all.
  const bool haveEmf2Svg =
      !QStandardPaths::findExecutable(QStringLiteral("emf2svg-conv")).isEmpty();
  for (const Sample& sample : Samples()) {
    for (int zoom : {10, 17, 30}) {
      // Clearing first matters because some samples only set demultiplexer parts and would
      // otherwise leave the previous sample's elements in place.
      diagram.Circuit.ClearElements();
      sample.record(diagram.Circuit);
      diagram.Zoom = zoom;
      // DrawDiagram records the picture and sets DiagramWidth and DiagramHeight, which everything
      // below depends on.
      diagram.DrawDiagram(sample.structure);
      const std::string base =
          (dir / (std::string(sample.name) + "_z" + std::to_string(zoom))).string();
      SCOPED_TRACE(base);
      const QImage direct = DrawnAfresh(sample.structure);
      // More than 200 black pixels guards against the comparisons passing on a nearly blank
      // drawing.
      EXPECT_GT(BlackPixels(direct), 200);
      // The recording, replayed through PaintPicture, must match the direct drawing to within one
      // pixel everywhere.
      EXPECT_EQ(PixelsNotNearAnother(Render(diagram.DiagramPicture()), direct), 0);
      direct.save(QString::fromStdString(base + ".png"));

      for (const char* extension : {".bmp", ".jpg", ".wmf", ".svg", ".pdf"}) {
        // ExportDiagramTo reports nothing (nullopt) on success; the format follows the file
        // extension.
        EXPECT_EQ(diagram.ExportDiagramTo(base + extension, DiagramExportOrder()), std::nullopt)
            << extension;
      }
      // The bitmap, read back by Qt, is the picture pixel for pixel.
      QImage bmp(QString::fromStdString(base + ".bmp"));
      // ASSERT rather than EXPECT, because the pixel comparison below reads both images over the
      // size of the bitmap.
      ASSERT_EQ(bmp.size(), direct.size());
      EXPECT_EQ(PixelsNotNearAnother(bmp, direct), 0);
      QImage jpeg(QString::fromStdString(base + ".jpg"));
      // JPEG is lossy, so only its size is compared.
      EXPECT_EQ(jpeg.size(), direct.size());

      std::ifstream in(base + ".wmf", std::ios::binary);
      const std::string emf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // The .wmf file is parsed as EMF records; the first record's fields 2 and 3 must be one less
      // than the diagram's width and height, its inclusive far corner.
      const std::vector<EmfRecordView> records = ParseEmf(emf);
      ASSERT_FALSE(records.empty());
      EXPECT_EQ(records[0].Field(2), diagram.DiagramWidth - 1);
      EXPECT_EQ(records[0].Field(3), diagram.DiagramHeight - 1);
      if (haveEmf2Svg) {
        // An independent reader draws the metafile as the bitmap shows it: nothing
        // missing (no white boxes over lines), nothing added.
        ASSERT_TRUE(RunEmf2Svg(base + ".wmf", base + "_emf.svg"));
        const QImage fromEmf = RenderSvg(QString::fromStdString(base + "_emf.svg"), direct.size());
        fromEmf.save(QString::fromStdString(base + "_emf.png"));
        // In one direction black in the bitmap must lie near the converter's ink, even when that
        // ink is as light as 224. In the other, converter pixels darker than 160 must lie near
        // black in the bitmap. Both shares must be above 97 per cent.
        EXPECT_GT(DarkShareNear(direct, fromEmf, 128, 224), 0.97);
        EXPECT_GT(DarkShareNear(fromEmf, direct, 160, 128), 0.97);
      }
    }
  }
  // The skip comes after all samples, so the structural checks still ran and count; only the
  // outcome is marked skipped.
  if (!haveEmf2Svg)
    GTEST_SKIP() << "emf2svg-conv is not installed; the metafiles were checked structurally";
}

TEST_F(PicturesTest, ProjectPicturesInEveryFormat) {
  const fs::path dir = PictureDir(folder_);
  samples::MultiplexerWithGates(diagram.Circuit);
  diagram.Zoom = 17;
  diagram.DrawDiagram({engine::Multiplexer, true});
  // The third value adds directly to the page height, as the bitmap height check below shows:
  // DiagramHeight + 111 + 250.
  const MainWindowPicture main{"x4x3x2x1x0+~x4x3~x2+x4~x3x2+~x4~x3x1+x4x3~x1x0+~x4x2x1~x0+x4~x2~x0",
                               "Multiplexer and Gates", 111};
  for (const char* extension : {".bmp", ".jpg", ".wmf", ".png", ".svg", ".pdf"}) {
    const std::string path = (dir / (std::string("project") + extension)).string();
    EXPECT_EQ(diagram.ExportProjectTo(path, main, platform::PictureOnPaper::Scaled), std::nullopt)
        << extension;
    // A file of more than 100 bytes shows that something was written in each format.
    EXPECT_GT(fs::file_size(path), 100u) << extension;
  }
  QImage bmp(QString::fromStdString((dir / "project.bmp").string()));
  EXPECT_EQ(bmp.height(), diagram.DiagramHeight + 111 + 250);
  // The first heading line is wider than the diagram: the page widens so that the line
  // ends about one margin (20) before the right edge instead of being cut.
  EXPECT_GT(bmp.width(), diagram.DiagramWidth);
  int inkRight = 0;
  // Only the first 90 rows are scanned, where the heading lines stand; inkRight ends up one past
  // the rightmost dark column.
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < bmp.width(); ++x) {
      if (qGray(bmp.pixel(x, y)) < 128) inkRight = std::max(inkRight, x + 1);
    }
  }
  // The heading must end between 20 and 24 pixels before the right edge of the widened page.
  EXPECT_LE(inkRight, bmp.width() - 20);
  EXPECT_GE(inkRight, bmp.width() - 24);
  // The WMF layout is rendered to a PNG for looking at only; nothing about it is asserted.
  const Picture wmf = diagram.ProjectPicture(main, PictureFormat::Wmf);
  Render(wmf).save(QString::fromStdString((dir / "project_wmf_layout.png").string()));
}

// The pin names of the multiplexers and demultiplexers ("A1", "A0", " 0" … " 15", "0" …
// "15") keep clear of the diagonals of the symbols' marks at every zoom from 14 up, in
// the program's own font: where one would cross a diagonal it moves sideways.
TEST_F(PicturesTest, PinNamesKeepClearOfTheSymbolsDiagonals) {
  const std::array<std::string, 4> labels{"x3", "x2", "x1", "x0"};
  // Draws one symbol into a display list and returns each pin name whose ink box touches a
  // diagonal line, meaning a LineTo whose x and y both change.
  auto crossings = [&](int zoom, const std::function<void(DisplayList&)>& draw) {
    DisplayList list(&metrics_);
    list.SetFont({"Arial Narrow", FontSizeForZoom(zoom), platform::FontRegular});
    draw(list);
    std::vector<Segment> diagonals;
    for (const DisplayList::Op& op : list.Ops()) {
      if (op.kind == DisplayList::OpKind::LineTo && op.a[0] != op.a[2] && op.a[1] != op.a[3])
        diagonals.push_back({{op.a[2], op.a[3]}, {op.a[0], op.a[1]}});
    }
    std::vector<std::string> crossed;
    // This second list follows the Font ops as they occur, so that each text is measured in the
    // font it is actually written in.
    DisplayList measure(&metrics_);  // in the font each text is written in
    measure.SetFont(list.GetFont());
    for (const DisplayList::Op& op : list.Ops()) {
      if (op.kind == DisplayList::OpKind::Font) measure.SetFont(list.FontOf(op));
      if (op.kind != DisplayList::OpKind::Text) continue;
      const std::string& text = list.TextOf(op);
      // Keeps only pin names: leading spaces and A's, then at least one digit and nothing else.
      // "A0" and " 15" pass, while "x3" and a lone space are skipped.
      const std::size_t number = text.find_first_not_of(" A");
      if (number == std::string::npos ||
          text.find_first_not_of("0123456789", number) != std::string::npos)
        continue;
      const Rect ink = InkBox(measure, op.a[0], op.a[1], text);
      for (const Segment& line : diagonals)
        if (Touches(line, ink)) crossed.push_back("\"" + text + "\"");
    }
    return crossed;
  };
  for (int zoom = 14; zoom <= 30; ++zoom) {
    for (int select = 1; select <= 4; ++select) {
      SCOPED_TRACE("zoom " + std::to_string(zoom) + ", " + std::to_string(select) + " select");
      engine::Element mux;
      mux.SelectCount = select;
      // 1 to 4 select inputs give 2, 4, 8 or 16 data inputs, so pin names up to " 15" occur.
      mux.InputCount = 1 << select;
      // Every data input is given a source, which the drawing code reads.
      for (int i = 0; i < mux.InputCount; ++i) mux.InputSource[i] = 1;
      EXPECT_EQ(crossings(zoom,
                          [&](DisplayList& c) {
                            DrawElementMultiplexer(c, zoom, mux, {5 * zoom, 5 * zoom});
                          }),
                std::vector<std::string>())
          << "multiplexer";
      for (bool md : {false, true}) {
        // The same symbol is checked both on its own and as the demultiplexer of the
        // multiplexer-and-demultiplexer structure.
        const DemultiplexerSymbol dmux{select, 1 << select, &labels, md};
        EXPECT_EQ(crossings(zoom,
                            [&](DisplayList& c) {
                              DrawDemultiplexer(c, zoom, 5 * zoom, 5 * zoom, dmux);
                            }),
                  std::vector<std::string>())
            << (md ? "demultiplexer of the multiplexer and demultiplexer" : "demultiplexer");
      }
    }
  }
}

TEST_F(PicturesTest, TheViewPaintsTheExposedAreaFromTheRecording) {
  function.FunctionText = "x2x1+~x2x0";
  mainWindow.StructureName = "Multiplexer Tree";
  samples::Tree(diagram.Circuit, 3);
  // The callback gives the structure the logic draws.
  DiagramViewLogic logic(
      ui, function, mainWindow, diagram,
      [] {
        return DiagramStructure{engine::MultiplexerTree, false};
      },
      &metrics_);
  // RefreshDiagramView fills the logic's label texts and sizes (PictureHeight, DiagramTop) that
  // the view reads in Sync.
  logic.RefreshDiagramView();
  velkarn::ui::DiagramView view(logic, diagram);
  view.Sync();
  EXPECT_EQ(view.height(), logic.PictureHeight);
  // The function text is shown with spaces around each "+".
  EXPECT_EQ(view.Label(1)->text(), QStringLiteral("x2x1 + ~x2x0"));
  EXPECT_EQ(view.Label(3)->text(), QStringLiteral("Multiplexer Tree"));
  const QImage whole = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  whole.save(QString::fromStdString((PictureDir(folder_) / "view_tree.png").string()));
  // A part painted alone is the same as that part of the whole.
  const QRect part(40, logic.DiagramTop + 100, 150, 120);
  const QImage alone = view.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
  // An exposed rectangle painted by itself must equal the same rectangle cut from the full grab
  // exactly, pixel for pixel.
  EXPECT_EQ(alone, whole.copy(part));
  // Below the labels, the view shows the diagram picture.
  EXPECT_EQ(whole.copy(0, logic.DiagramTop, diagram.DiagramWidth, diagram.DiagramHeight),
            Render(diagram.DiagramPicture()));
}

}  // namespace
}  // namespace velkarn::diagram
