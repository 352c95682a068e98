/*
 * Serializes a recorded picture into Enhanced Metafile bytes held in memory. Build writes a header
 * whose totals are left as placeholders, sets the drawing state, and creates two pens and two
 * brushes at fixed handles. It then replays each layer's display list as GDI records, creating
 * each font on first use at handles from 5 upward. At the end it selects stock objects, deletes
 * every created handle, closes with an EOF record and patches the header's byte size, record count
 * and handle count.
 */
#include "velkarn/diagram/emf_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace velkarn::diagram {

namespace {

using platform::Color;

// Stock objects carry the high bit, so they can never clash with the handles created here, which
// count up from 1.
constexpr std::uint32_t kNullBrush = 0x80000005;  // stock object
// Handles of the objects created once at the start; fonts follow.
constexpr std::uint32_t kBlackPen = 1, kWhitePen = 2, kWhiteBrush = 3, kBlackBrush = 4,
                        kFirstFont = 5;

// Swaps the red and blue bytes of a 0xRRGGBB colour; for example 0x0072B2 becomes 0xB27200.
std::uint32_t ColorRef(Color c) {  // 0x00BBGGRR
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

class EmfBuilder {
 public:
  explicit EmfBuilder(FontMetrics& metrics) : metrics_(metrics) {}

  std::vector<std::uint8_t> Build(const Picture& picture) {
    // An empty picture still gets a 1×1 extent, so the inclusive bounds below never go negative.
    const int w = std::max(picture.width, 1), h = std::max(picture.height, 1);
    Header(w, h);
    Record(EMR_SETMAPMODE, {1});    // MM_TEXT
    Record(EMR_SETBKMODE, {1});     // TRANSPARENT
    Record(EMR_SETTEXTALIGN, {0});  // TA_LEFT | TA_TOP | TA_NOUPDATECP
    Record(EMR_SETTEXTCOLOR, {ColorRef(platform::kBlack)});
    Record(EMR_CREATEPEN, {kBlackPen, 0, 1, 0, ColorRef(platform::kBlack)});
    Record(EMR_CREATEPEN, {kWhitePen, 0, 1, 0, ColorRef(platform::kWhite)});
    Record(EMR_CREATEBRUSHINDIRECT, {kWhiteBrush, 0, ColorRef(platform::kWhite), 0});
    Record(EMR_CREATEBRUSHINDIRECT, {kBlackBrush, 0, ColorRef(platform::kBlack), 0});
    for (const PictureLayer& layer : picture.layers) {
      if (layer.list) Layer(layer);
    }
    // Stock objects in, so that no selected object is deleted.
    Record(EMR_SELECTOBJECT, {0x80000007});  // BLACK_PEN
    Record(EMR_SELECTOBJECT, {kNullBrush});
    Record(EMR_SELECTOBJECT, {0x8000000D});  // SYSTEM_FONT
    // Handles 1 to 4 are the pens and brushes and the rest are fonts; nextHandle_ is one past the
    // last handle created.
    for (std::uint32_t handle = kBlackPen; handle < nextHandle_; ++handle)
      Record(EMR_DELETEOBJECT, {handle});
    // No palette entries, their offset 16, and a last size of 20, which is this record's own
    // length (8 + 3 fields × 4).
    Record(EMR_EOF, {0, 16, 20});
    // Offsets 48, 52 and 56 are the placeholders the header left; records_ by now counts every
    // record, the header and EOF included.
    Patch(48, static_cast<std::uint32_t>(bytes_.size()));
    Patch(52, records_);
    Patch(56, nextHandle_);  // handles used, plus the reserved index 0
    return std::move(bytes_);
  }

 private:
  void Put32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
  }
  void Patch(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
  }
  // Writes the type, a size of 8 bytes plus 4 per field, then each field as its low 32 bits, so -1
  // becomes 0xFFFFFFFF; the int64 list lets signed coordinates and unsigned handles share one
  // call.
  void Record(std::uint32_t type, std::initializer_list<std::int64_t> fields) {
    Put32(type);
    Put32(static_cast<std::uint32_t>(8 + 4 * fields.size()));
    for (std::int64_t f : fields) Put32(static_cast<std::uint32_t>(f));
    ++records_;
  }

  // The header has 25 fields after type and size, 108 bytes in all; the three zeros after the
  // version sit at offsets 48, 52 and 56 for Build to patch.
  void Header(int w, int h) {
    // Bounds in device pixels and frame in 0.01 mm, both inclusive, on a reference
    // device of 9600 pixels to 2540 mm: exactly 96 dpi.
    const auto frame = [](int pixels) {
      // For example 96 pixels give 2540 hundredths of a millimetre, so the inclusive frame ends at
      // 2539.
      return static_cast<std::int64_t>(std::lround(pixels * 2540.0 / 96.0));
    };
    Record(EMR_HEADER,
           {0,          0,      w - 1, h - 1, 0, 0, frame(w) - 1, frame(h) - 1,
            0x464D4520,                       // " EMF"
            0x00010000, 0,      0,     0,     // version; size, records and handles patched later
            0,          0,      0,            // no description, no palette
            9600,       9600,   2540,  2540,  // reference device: pixels, millimetres
            0,          0,      0,            // no pixel format, no OpenGL
            2540000,    2540000});            // micrometres
  }

  int X(double x) const { return static_cast<int>(std::lround(layer_.dx + layer_.sx * x)); }
  int Y(double y) const { return static_cast<int>(std::lround(layer_.dy + layer_.sy * y)); }

  // A clear brush style selects the null brush; a solid brush is black only for exactly black, and
  // any other colour selects the white brush.
  void SelectBrush() {
    Record(EMR_SELECTOBJECT,
           {!solid_ ? kNullBrush : (brush_ == platform::kBlack ? kBlackBrush : kWhiteBrush)});
  }

  // Fonts are cached by name, bold and italic flags and scaled pixel height; a miss writes the
  // create record at once and returns the new handle. Both callers pass the result inside a Record
  // argument list, which is evaluated before Record writes anything, so the create record lands
  // before the select that uses it.
  std::uint32_t FontHandle(const platform::Font& font) {
    const int height =
        std::max(1, static_cast<int>(std::lround(FontPixelSize(font.size) * layer_.sy)));
    const auto key = std::make_pair(font.name + (font.style & platform::FontBold ? "/b" : "") +
                                        (font.style & platform::FontItalic ? "/i" : ""),
                                    height);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    const std::uint32_t handle = nextHandle_++;
    fonts_[key] = handle;
    // EMR_EXTCREATEFONTINDIRECTW with a plain LOGFONTW.
    Put32(EMR_EXTCREATEFONTINDIRECTW);
    // The handle index plus a 92-byte LOGFONTW: five 32-bit fields, eight flag bytes and a 32-unit
    // UTF-16 face name.
    Put32(8 + 4 + 92);
    Put32(handle);
    Put32(static_cast<std::uint32_t>(-height));  // character height: the em size
    Put32(0);
    Put32(0);
    Put32(0);
    Put32((font.style & platform::FontBold) ? 700 : 400);
    bytes_.push_back((font.style & platform::FontItalic) ? 1 : 0);
    bytes_.push_back((font.style & platform::FontUnderline) ? 1 : 0);
    bytes_.push_back(0);  // strike-out
    bytes_.push_back(1);  // DEFAULT_CHARSET
    bytes_.push_back(0);  // OUT_DEFAULT_PRECIS
    bytes_.push_back(0);  // CLIP_DEFAULT_PRECIS
    bytes_.push_back(3);  // NONANTIALIASED_QUALITY
    bytes_.push_back(0);  // DEFAULT_PITCH | FF_DONTCARE
    // At most 31 name bytes are copied, each widened as Latin-1, so the 32nd unit is always a
    // terminating zero.
    for (int i = 0; i < 32; ++i) {
      const char16_t c = i < static_cast<int>(font.name.size()) && i < 31
                             ? static_cast<unsigned char>(font.name[i])
                             : 0;
      bytes_.push_back(static_cast<std::uint8_t>(c & 0xFF));
      bytes_.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    ++records_;
    return handle;
  }

  void Text(const DisplayList& list, const DisplayList::Op& op) {
    const std::string& text = list.TextOf(op);
    if (text.empty()) return;
    const int n = static_cast<int>(text.size());
    // Character cells from our metrics, scaled with the layer, cumulative positions rounded.
    const std::vector<int> widths = metrics_.CharWidths(font_, text);
    std::vector<int> dx(n);
    double sum = 0;
    long previous = 0;
    for (int i = 0; i < n; ++i) {
      sum += widths[i] * layer_.sx;
      const long position = std::lround(sum);
      dx[i] = static_cast<int>(position - previous);
      previous = position;
    }
    const int x = X(op.a[0]), y = Y(op.a[1]);
    // The UTF-16 string padded to a multiple of four bytes: 3 characters take 6 bytes, padded to
    // 8.
    const std::uint32_t stringBytes = (2 * n + 3) / 4 * 4;
    // 76 bytes is the fixed part: type, size, bounds, graphics mode, two scales and the text
    // header up to its advance offset; the advance array follows the padded string.
    const std::uint32_t offString = 76, offDx = offString + stringBytes;
    Put32(EMR_EXTTEXTOUTW);
    Put32(offDx + 4 * n);
    for (int v : {x, y, x + static_cast<int>(previous), Y(op.a[1] + op.a[3])})
      Put32(static_cast<std::uint32_t>(v));
    Put32(1);  // GM_COMPATIBLE
    Put32(0);  // exScale, eyScale (unused in this mode)
    Put32(0);
    Put32(static_cast<std::uint32_t>(x));
    Put32(static_cast<std::uint32_t>(y));
    Put32(static_cast<std::uint32_t>(n));
    Put32(offString);
    Put32(0);  // no options: neither opaque nor clipped
    for (int v : {0, 0, -1, -1}) Put32(static_cast<std::uint32_t>(v));
    Put32(offDx);
    for (unsigned char c : text) {  // the texts are Latin-1
      bytes_.push_back(c);
      bytes_.push_back(0);
    }
    for (std::uint32_t i = 2 * n; i < stringBytes; ++i) bytes_.push_back(0);
    for (int v : dx) Put32(static_cast<std::uint32_t>(v));
    ++records_;
  }

  // Each layer starts from the same pen, brush and font, so no state carries over from an earlier
  // layer.
  void Layer(const PictureLayer& layer) {
    layer_ = layer;
    const DisplayList& list = *layer.list;
    pen_ = platform::kBlack;
    brush_ = platform::kWhite;
    solid_ = true;
    font_ = platform::Font{"Arial Narrow", 9, platform::FontRegular};
    Record(EMR_SELECTOBJECT, {kBlackPen});
    SelectBrush();
    Record(EMR_SELECTOBJECT, {FontHandle(font_)});
    using K = DisplayList::OpKind;
    for (const DisplayList::Op& op : list.Ops()) {
      const int* a = op.a;
      switch (op.kind) {
        case K::MoveTo:
          Record(EMR_MOVETOEX, {X(a[0]), Y(a[1])});
          break;
        case K::LineTo:
          Record(EMR_LINETO, {X(a[0]), Y(a[1])});
          break;
        case K::Rectangle:
          Record(EMR_RECTANGLE, {X(a[0]), Y(a[1]), X(a[2]), Y(a[3])});
          break;
        case K::Ellipse:
          Record(EMR_ELLIPSE, {X(a[0]), Y(a[1]), X(a[2]), Y(a[3])});
          break;
        case K::Arc:
        case K::Pie:
          Record(op.kind == K::Arc ? EMR_ARC : EMR_PIE,
                 {X(a[0]), Y(a[1]), X(a[2]), Y(a[3]), X(a[4]), Y(a[5]), X(a[6]), Y(a[7])});
          break;
        case K::Text:
          Text(list, op);
          break;
        case K::Pen:
          pen_ = static_cast<Color>(a[0]);
          Record(EMR_SELECTOBJECT, {pen_ == platform::kWhite ? kWhitePen : kBlackPen});
          break;
        case K::Brush:
          brush_ = static_cast<Color>(a[0]);
          SelectBrush();
          break;
        case K::BrushStyle:
          solid_ = a[0] != 0;
          SelectBrush();
          break;
        case K::Font:
          font_ = list.FontOf(op);
          Record(EMR_SELECTOBJECT, {FontHandle(font_)});
          break;
      }
    }
  }

  FontMetrics& metrics_;
  std::vector<std::uint8_t> bytes_;
  std::uint32_t records_ = 0;
  std::uint32_t nextHandle_ = kFirstFont;
  std::map<std::pair<std::string, int>, std::uint32_t> fonts_;
  PictureLayer layer_;
  Color pen_ = platform::kBlack, brush_ = platform::kWhite;
  bool solid_ = true;
  platform::Font font_;
};

}  // namespace

bool WriteEmf(const Picture& picture, FontMetrics& metrics, std::ostream& out) {
  const std::vector<std::uint8_t> bytes = EmfBuilder(metrics).Build(picture);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace velkarn::diagram
