/*
 * Checks the three picture writers byte by byte. BMP and JPEG output come from rendering a Picture
 * through DiagonalBackend, while EMF output comes from replaying DisplayList layers measured by
 * FixedFontMetrics. Small little-endian readers pull header fields out of the BMP bytes, libjpeg
 * decodes the JPEG written into a temporary folder, and ParseEmf splits the EMF into typed records
 * whose fields are compared. Each test builds its own backend or display list, so no state is
 * shared between tests.
 */
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/temporary_folder.h"
#include "tests/velkarn/diagram/emf_records.h"
#include "tests/velkarn/diagram/fixed_metrics.h"
#include "velkarn/diagram/bmp_writer.h"
#include "velkarn/diagram/emf_writer.h"
#include "velkarn/diagram/geometry.h"
#include "velkarn/diagram/jpeg_writer.h"

namespace velkarn::diagram {

// Writes one fixed line for any format and reports success from the stream's state afterwards, so
// a stream that has failed makes it return false.
bool DiagonalBackend::WriteOther(const Picture&, PictureFormat, std::ostream& out) {
  out << "other\n";
  return static_cast<bool>(out);
}

namespace {

// Reads four bytes at `at` as a little-endian value. The loop starts at the highest byte so it
// ends up most significant: bytes 3E 00 00 00 give 62. The caller must keep at + 3 inside the
// string.
std::uint32_t U32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}
// Little-endian 16-bit counterpart of U32, which needs at + 1 inside the string.
std::uint16_t U16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// A picture of the given size with no layers, which is enough for the writers that draw through a
// backend.
Picture Blank(int width, int height) { return Picture{width, height, {}}; }

TEST(BmpWriterTest, OneBitBottomUpBitmapWithBlackAndWhitePalette) {
  DiagonalBackend backend;
  std::ostringstream out;
  ASSERT_TRUE(WriteBmp(Blank(37, 600), backend, out));
  const std::string bmp = out.str();
  const std::uint32_t stride = 8;  // 37 bits in 32-bit words
  // 62 is the 14-byte file header plus the 40-byte info header plus two 4-byte palette entries,
  // followed by 600 rows of 8 bytes each.
  ASSERT_EQ(bmp.size(), 62u + stride * 600);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  // The offsets follow the BMP layout: file size at 2, pixel-data offset at 10, info header size
  // at 14, width and height at 18 and 22, and planes and bits per pixel at 26 and 28.
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 10), 62u);
  EXPECT_EQ(U32(bmp, 14), 40u);
  EXPECT_EQ(static_cast<int>(U32(bmp, 18)), 37);
  // A positive height marks the rows as stored bottom up, which is why picture row 5 is found near
  // the end of the file.
  EXPECT_EQ(static_cast<int>(U32(bmp, 22)), 600);
  EXPECT_EQ(U16(bmp, 26), 1);
  EXPECT_EQ(U16(bmp, 28), 1);
  // Palette entry 0 is black and entry 1 is white, so a clear bit draws black.
  EXPECT_EQ(U32(bmp, 54), 0x000000u);
  EXPECT_EQ(U32(bmp, 58), 0xFFFFFFu);
  // Picture row 5 is file row 594; its pixel 5 is black (bit clear), pixel 6 white.
  const std::size_t row = 62 + stride * (600 - 1 - 5);
  // The most significant bit of a row's first byte is pixel 0, so pixel n is tested with 0x80 >>
  // n.
  EXPECT_EQ(static_cast<unsigned char>(bmp[row]) & (0x80 >> 5), 0);
  EXPECT_NE(static_cast<unsigned char>(bmp[row]) & (0x80 >> 6), 0);
  // Rendered in bands from the bottom up, never the whole picture at once.
  ASSERT_EQ(backend.bands.size(), 3u);
  // The pairs fit (first row, row count): 344 + 256 = 600, so the first band covers the bottom 256
  // rows, and the last band holds the 600 - 2 * 256 = 88 rows left at the top.
  EXPECT_EQ(backend.bands[0], std::make_pair(344, 256));
  EXPECT_EQ(backend.bands[2], std::make_pair(0, 88));
}

TEST(JpegWriterTest, BaselineColourQuality90ThatLibjpegDecodes) {
  DiagonalBackend backend;
  testing_support::TemporaryFolder folder;
  const std::string path = folder.PathOf("writer_test.jpg");
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(file);
  ASSERT_TRUE(WriteJpeg(Blank(300, 520), backend, file));
  std::fclose(file);

  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 4u);
  // FF D8 is the JPEG start-of-image marker that must open the file.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
  EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos);  // baseline frame
  EXPECT_EQ(bytes.find("\xFF\xC2"), std::string::npos);  // not progressive

  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager must be set before jpeg_create_decompress. libjpeg's standard handler exits
  // the process on a fatal error.
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  // Decodes from the bytes already read rather than reopening the file.
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  ASSERT_EQ(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
  EXPECT_EQ(info.image_width, 300u);
  EXPECT_EQ(info.image_height, 520u);
  EXPECT_EQ(info.num_components, 3);
  EXPECT_FALSE(info.progressive_mode);
  // Quality 90 gives a luminance table whose first entry is 3 (50 scaled by 20 %).
  ASSERT_NE(info.quant_tbl_ptrs[0], nullptr);
  EXPECT_EQ(info.quant_tbl_ptrs[0]->quantval[0], 3);
  jpeg_start_decompress(&info);
  // One decoded scanline: 300 pixels of three samples each.
  std::vector<unsigned char> line(300 * 3);
  int darkOnDiagonal = 0;
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    unsigned char* row = line.data();
    jpeg_read_scanlines(&info, &row, 1);
    // Only rows 0 to 299 have a diagonal pixel inside the 300-pixel width. line[3 * y] is the
    // first sample of pixel y, and a value below 128 counts as dark.
    if (y < 300 && line[3 * y] < 128) ++darkOnDiagonal;
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // Allows up to 9 of the 300 diagonal pixels to be lightened by lossy compression.
  EXPECT_GT(darkOnDiagonal, 290);
}

TEST(JpegWriterTest, AFailingFileIsReportedNotFatal) {
  DiagonalBackend backend;
  // Writes to /dev/full fail for lack of space, so WriteJpeg must return false and keep the
  // process running. Where the device does not exist, the test is skipped.
  std::FILE* file = std::fopen("/dev/full", "wb");
  if (!file) GTEST_SKIP() << "no /dev/full";
  EXPECT_FALSE(WriteJpeg(Blank(2000, 2000), backend, file));
  std::fclose(file);
}

TEST(EmfWriterTest, HeaderRecordsAndTextWidths) {
  FixedFontMetrics metrics;
  DisplayList list(&metrics);
  list.SetFont({"Arial Narrow", 9, 0});
  BrushSolid(list);
  list.Rectangle(0, 0, 200, 100);
  BrushClear(list);
  list.MoveTo(10, 10);
  list.LineTo(50, 10);
  list.Pie(20, 20, 40, 40, 30, 40, 30, 20);
  list.TextOut(60, 50, "x3");
  list.SetSize(200, 100);
  std::ostringstream out;
  ASSERT_TRUE(WriteEmf(Picture{200, 100, {{&list}}}, metrics, out));
  const std::string emf = out.str();
  const std::vector<EmfRecordView> records = ParseEmf(emf);
  ASSERT_FALSE(records.empty());

  // ParseEmf returns records in file order. The first must be the header (type 1) and the last the
  // end-of-file record (type 14).
  const EmfRecordView& header = records.front();
  EXPECT_EQ(header.type, 1u);
  EXPECT_EQ(header.Field(0), 0);  // bounds: the whole canvas in pixels
  // Bounds are inclusive, so a 200 x 100 canvas ends at 199 and 99.
  EXPECT_EQ(header.Field(2), 199);
  EXPECT_EQ(header.Field(3), 99);
  EXPECT_EQ(header.Field(6), 5291);  // frame: 200 px at 96 dpi = 5291.67 hundredths of a mm
  // 100 px at 96 dpi is 2645.83 hundredths of a mm, likewise cut down to 2645.
  EXPECT_EQ(header.Field(7), 2645);
  // The fixed signature every EMF header carries.
  EXPECT_EQ(header.Field(8), 0x464D4520);
  // The total byte size and the record count stored in the header must match what was actually
  // parsed.
  EXPECT_EQ(static_cast<std::size_t>(header.Field(10)), emf.size());
  EXPECT_EQ(static_cast<std::size_t>(header.Field(11)), records.size());
  // 9600 px over 2540 mm, which is 100 inches, gives 96 dpi, the same resolution the frame uses.
  EXPECT_EQ(header.Field(16), 9600);  // reference device: 9600 px on 2540 mm
  EXPECT_EQ(header.Field(18), 2540);
  EXPECT_EQ(records.back().type, 14u);

  std::vector<std::uint32_t> types;
  // types runs parallel to records, so an iterator offset into types indexes records.
  for (const EmfRecordView& r : records) types.push_back(r.type);
  // Transparent background before anything is drawn.
  const auto bk = std::find(types.begin(), types.end(), 18u);
  ASSERT_NE(bk, types.end());
  // Background mode 1 is transparent, and it must come before the first rectangle record (type
  // 43).
  EXPECT_EQ(records[bk - types.begin()].Field(0), 1);
  EXPECT_LT(bk - types.begin(), std::find(types.begin(), types.end(), 43u) - types.begin());
  // The clear brush selects the stock null brush before the pie.
  const std::size_t pie = std::find(types.begin(), types.end(), 47u) - types.begin();
  ASSERT_LT(pie, records.size());
  EXPECT_EQ(records[pie].Field(0), 20);
  EXPECT_EQ(records[pie].Field(5), 40);
  bool nullBrush = false;
  // Any select-object record (type 37) before the pie counts, not only the one just before it.
  for (std::size_t i = 0; i < pie; ++i) {
    if (records[i].type == 37 && static_cast<std::uint32_t>(records[i].Field(0)) == 0x80000005u)
      nullBrush = true;
  }
  EXPECT_TRUE(nullBrush);
  // Text: Unicode, reference point at its top-left corner, widths adding up to the text width.
  const auto text = std::find(types.begin(), types.end(), 84u);
  ASSERT_NE(text, types.end());
  const EmfRecordView& t = records[text - types.begin()];
  EXPECT_EQ(t.Field(7), 60);
  EXPECT_EQ(t.Field(8), 50);
  EXPECT_EQ(t.Field(9), 2);
  // Field 10 is the string's offset in the record, and the two characters are read back as UTF-16.
  EXPECT_EQ(t.Utf16(static_cast<std::size_t>(t.Field(10)), 2), "x3");
  const std::size_t offDx = static_cast<std::size_t>(t.Field(16));
  // Field 16 is the offset of the per-character advances, and each advance is 6 px here.
  EXPECT_EQ(t.Word(offDx), 6);
  EXPECT_EQ(t.Word(offDx + 4), 6);
}

TEST(EmfWriterTest, ScaledLayerRoundsCumulativeCharacterPositions) {
  FixedFontMetrics metrics;
  DisplayList list(&metrics);
  list.SetFont({"Arial Narrow", 9, 0});
  list.TextOut(10, 10, "abc");
  std::ostringstream out;
  // The layer values as the expected results below use them: scale 0.5 in x and y, then offsets 4
  // and 100.
  PictureLayer layer{&list, 0.5, 0.5, 4, 100};
  ASSERT_TRUE(WriteEmf(Picture{100, 200, {layer}}, metrics, out));
  std::vector<EmfRecordView> texts;
  for (const EmfRecordView& r : ParseEmf(out.str())) {
    if (r.type == 84) texts.push_back(r);
  }
  ASSERT_EQ(texts.size(), 1u);  // the one text, written once
  const EmfRecordView& r = texts[0];
  EXPECT_EQ(r.Field(7), 9);    // 10 * 0.5 + 4
  EXPECT_EQ(r.Field(8), 105);  // 10 * 0.5 + 100
  EXPECT_EQ(r.Field(9), 3);
  // Summing the three advances checks that rounding the cumulative positions keeps the total at
  // the scaled text width rather than drifting.
  const std::size_t offDx = static_cast<std::size_t>(r.Field(16));
  EXPECT_EQ(r.Word(offDx) + r.Word(offDx + 4) + r.Word(offDx + 8), 9);  // 3 * 6 px * 0.5
}

}  // namespace
}  // namespace velkarn::diagram
