#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// MessagePack, value by value. Messages are bare sequences and some of the server's maps are not well formed, so
// neither direction can go through a tree of objects.
namespace CloverPeak {

// A text that may be unset, which on the wire (nil) is not the same as empty.
using Text = std::optional<std::string>;

struct WireError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string ToUpper(std::string text);
std::string ToLower(std::string text);

class WireWriter {
 public:
  template <class... Values>
  void Write(const Values&... values) {
    (Put(values), ...);
  }
  void ArrayHeader(size_t count);
  void MapHeader(size_t count);
  const std::string& Bytes() const { return bytes_; }

 private:
  // The server reads integers only in their fixed-width forms.
  void Put(int32_t value);
  void Put(int64_t value);
  void Put(const std::string& text);
  void Put(const Text& text);  // Throws when unset: requests never hold nil.
  template <class T>
  void Put(const std::vector<T>& list) {
    ArrayHeader(list.size());
    for (const T& item : list) Put(item);
  }
  template <class Entry>
  void Put(const Entry& entry) {
    entry.Serialize(*this);
  }

  std::string bytes_;
};

// Throws WireError on a value of the wrong kind, on data that ends early and on a count that the data cannot hold.
class WireReader {
 public:
  explicit WireReader(std::string_view bytes) : rest_(bytes) {}

  template <class... Values>
  void Read(Values&... values) {
    (Get(values), ...);
  }
  // The fields of a record that travels as an array. The array's count is not compared with their number.
  template <class... Values>
  void ReadRecord(Values&... values) {
    ArrayHeader();
    Read(values...);
  }
  template <class T>
  T Next() {
    T value{};
    Get(value);
    return value;
  }
  size_t ArrayHeader();
  size_t MapHeader();
  // Consumes the next value if it is nil. There must be a next value.
  bool TakeNil();
  void Skip();

 private:
  struct Token;
  Token NextToken();

  void Get(int32_t& value);
  void Get(int64_t& value);
  void Get(Text& text);
  void Get(std::map<std::string, Text>& map);
  template <class T>
  void Get(std::vector<T>& list) {
    for (size_t left = ArrayHeader(); left > 0; --left) Get(list.emplace_back());
  }
  template <class Entry>
  void Get(Entry& entry) {
    entry.Deserialize(*this);
  }

  std::string_view rest_;
};

}  // namespace CloverPeak
