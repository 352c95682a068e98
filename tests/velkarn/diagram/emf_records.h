#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An independent reading of an EMF file: the record sequence with its fields, as a
// reader walks it (type, size, then 32-bit fields).
struct EmfRecordView {
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  std::string bytes;  // the whole record

  std::int32_t Word(std::size_t offset) const {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return static_cast<std::int32_t>(v);
  }
  // Field n after type and size.
  std::int32_t Field(std::size_t n) const { return Word(8 + 4 * n); }
  std::string Utf16(std::size_t offset, std::size_t chars) const {
    std::string text;
    for (std::size_t i = 0; i < chars; ++i) text += bytes[offset + 2 * i];
    return text;
  }
};

// The records of an EMF, or an empty list when the sizes do not chain up to the end.
inline std::vector<EmfRecordView> ParseEmf(const std::string& emf) {
  std::vector<EmfRecordView> records;
  std::size_t at = 0;
  while (at + 8 <= emf.size()) {
    EmfRecordView r;
    r.bytes = emf.substr(at, 8);
    r.type = static_cast<std::uint32_t>(r.Word(0));
    r.size = static_cast<std::uint32_t>(r.Word(4));
    if (r.size < 8 || r.size % 4 != 0 || at + r.size > emf.size()) return {};
    r.bytes = emf.substr(at, r.size);
    records.push_back(r);
    at += r.size;
    if (r.type == 14) break;
  }
  if (at != emf.size()) return {};
  return records;
}
