#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MatchGame {

struct FileInfo {
  std::string name;  // Inside the unpack folder, with "/" separators.
  std::string hash;
  int64_t length = 0;

  bool operator==(const FileInfo&) const = default;
};

// The table of contents of a level package, stored as an MS-NRBF record stream.
struct FileCombineHeader {
  std::vector<FileInfo> files;
  // Of the whole package. They are 0 and unset inside it, and are known only once it is written.
  int64_t length = 0;
  std::string hash;

  std::string Serialize() const;
  // Takes any arrangement of the records, but makes no classes other than these two. Throws on anything else.
  static FileCombineHeader Deserialize(std::string_view bytes);
};

// Package integers are little-endian whatever the processor.
void AppendLittleEndian(std::string& bytes, int64_t value, int size);
uint64_t ReadLittleEndian(std::string_view bytes);

}  // namespace MatchGame
