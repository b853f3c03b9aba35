/*
 * Writes and reads MessagePack one value at a time over flat bytes. The writer appends each value
 * to its buffer; the reader holds a view of the unread bytes and cuts each value off the front
 * once it is taken. NextToken parses one scalar or one container header, and the typed getters
 * built on it check kind and range before they store anything. The caller must keep the bytes
 * alive while reading and ask for values in wire order.
 */
#include "backend/Wire.h"

#include <algorithm>
#include <limits>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>
#include <utility>

namespace CloverPeak {
namespace {

// Deepest nesting that Skip accepts: a container at level 65 makes the parse fail, and Skip then
// throws.
constexpr int kMaxSkippedDepth = 64;
constexpr char kNil = '\xc0';

struct StringStream {
  std::string& bytes;
  void write(const char* data, size_t size) { bytes.append(data, size); }
};

// A container's header and its elements come from separate packers. They still form one value
// because each packer just appends to the same bytes.
template <class Operation>
void Pack(std::string& bytes, Operation operation) {
  StringStream stream{bytes};
  msgpack::packer<StringStream> packer(stream);
  operation(packer);
}

// Moves just the 26 ASCII letters that start at `from`, whatever the locale: 'b' is 98, and 98 -
// 97 + 65 gives 66, 'B'. Other bytes, including those of multi-byte UTF-8 characters, stay as they
// are.
std::string ShiftLetters(std::string text, char from, char to) {
  for (char& c : text) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return text;
}

// Texts from the server end up in JSON saves, which hold only valid UTF-8.
std::string ValidUtf8(std::string_view text) {
  // Pure ASCII is valid already and skips the JSON round trip below.
  if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; })) return std::string(text);
  using nlohmann::json;
  // Dumping replaces invalid sequences with U+FFFD, and parsing then takes off the quotes and
  // escapes that dumping added.
  return json::parse(json(text).dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
}

// Array and map headers are one marker byte plus a count of two bytes (0xdc, 0xde) or four (0xdd,
// 0xdf). The short forms hold the count inside the marker itself.
size_t ContainerHeaderSize(unsigned char marker) {
  if (marker == 0xdc || marker == 0xde) return 3;
  if (marker == 0xdd || marker == 0xdf) return 5;
  return 1;
}

// `depth` is the number of containers open at the moment. Returning false from a start method
// stops the parse.
struct DepthLimit : msgpack::null_visitor {
  int depth = 0;
  bool start_array(uint32_t) { return ++depth <= kMaxSkippedDepth; }
  bool start_map(uint32_t) { return ++depth <= kMaxSkippedDepth; }
  bool end_array() { return depth-- > 0; }
  bool end_map() { return depth-- > 0; }
};

}  // namespace

std::string ToUpper(std::string text) { return ShiftLetters(std::move(text), 'a', 'A'); }
std::string ToLower(std::string text) { return ShiftLetters(std::move(text), 'A', 'a'); }

// Writes the count alone. The caller must follow it with exactly that many values, or for
// MapHeader that many key and value pairs, or the server loses its place in the message.
void WireWriter::ArrayHeader(size_t count) {
  Pack(bytes_, [&](auto& packer) { packer.pack_array(static_cast<uint32_t>(count)); });
}

void WireWriter::MapHeader(size_t count) {
  Pack(bytes_, [&](auto& packer) { packer.pack_map(static_cast<uint32_t>(count)); });
}

void WireWriter::Put(int32_t value) {
  // The fixed form spends five bytes even on the value 1, which plain pack would shrink to one.
  Pack(bytes_, [&](auto& packer) { packer.pack_fix_int32(value); });
}

void WireWriter::Put(int64_t value) {
  Pack(bytes_, [&](auto& packer) { packer.pack_fix_int64(value); });
}

void WireWriter::Put(const std::string& text) {
  Pack(bytes_, [&](auto& packer) { packer.pack(text); });
}

void WireWriter::Put(const Text& text) {
  // Values written before the throw stay in the buffer, so a writer that threw holds an incomplete
  // request.
  if (!text) throw WireError("a text of the request is unset");
  Put(*text);
}

// One scalar, or the header of a container: the parser is stopped before the container's first element.
struct WireReader::Token : msgpack::null_visitor {
  enum class Kind { Other, Nil, Integer, String, Array, Map };
  Kind kind = Kind::Other;
  int64_t number = 0;
  std::string_view text;

  // The true it returns tells the parser to go on. The container methods below negate it to stop
  // the parser.
  bool Found(Kind foundKind, int64_t value) {
    kind = foundKind;
    number = value;
    return true;
  }
  bool visit_nil() { return Found(Kind::Nil, 0); }
  bool visit_negative_integer(int64_t value) { return Found(Kind::Integer, value); }
  bool visit_positive_integer(uint64_t value) {
    // A number above the int64_t maximum returns false, which NextToken reports as a damaged
    // reply.
    return std::in_range<int64_t>(value) && Found(Kind::Integer, static_cast<int64_t>(value));
  }
  bool visit_str(const char* data, uint32_t size) {
    text = {data, size};
    return Found(Kind::String, 0);
  }
  bool start_array(uint32_t count) { return !Found(Kind::Array, count); }
  bool start_map(uint32_t count) { return !Found(Kind::Map, count); }
};

WireReader::Token WireReader::NextToken() {
  Token token;
  size_t size = 0;
  const bool isScalar = msgpack::parse(rest_.data(), rest_.size(), size, token);
  // The kind is tested before the parse result, because stopping at a container also makes parse
  // return false. The length of the header then comes from its marker, since a stopped parse gives
  // no end position.
  if (token.kind == Token::Kind::Array || token.kind == Token::Kind::Map) {
    size = ContainerHeaderSize(rest_.front());
  } else if (!isScalar) {
    throw WireError("the reply ends early or is damaged");
  }
  rest_.remove_prefix(size);
  return token;
}

size_t WireReader::ArrayHeader() {
  const Token token = NextToken();
  if (token.kind != Token::Kind::Array) throw WireError("expected an array");
  // An element takes at least one byte, so a larger count cannot be true. Refusing it here keeps
  // callers from looping on it.
  if (std::cmp_greater(token.number, rest_.size())) throw WireError("an array is longer than the reply");
  return token.number;
}

size_t WireReader::MapHeader() {
  const Token token = NextToken();
  if (token.kind != Token::Kind::Map) throw WireError("expected a map");
  // A pair takes at least two bytes: with 7 bytes left, a count of 3 passes and 4 is refused.
  if (std::cmp_greater(token.number, rest_.size() / 2)) throw WireError("a map is longer than the reply");
  return token.number;
}

bool WireReader::TakeNil() {
  if (rest_.empty()) throw WireError("the reply ends early");
  // Nothing is consumed in this case, so the caller can go on to read the value normally.
  if (rest_.front() != kNil) return false;
  rest_.remove_prefix(1);
  return true;
}

void WireReader::Skip() {
  DepthLimit limit;
  size_t size = 0;
  // On success `size` covers the whole value, with everything nested in it.
  if (!msgpack::parse(rest_.data(), rest_.size(), size, limit)) throw WireError("a value cannot be skipped");
  rest_.remove_prefix(size);
}

void WireReader::Get(int64_t& value) {
  const Token token = NextToken();
  if (token.kind != Token::Kind::Integer) throw WireError("expected an integer");
  value = token.number;
}

void WireReader::Get(int32_t& value) {
  // Reads at full width first, so 3000000000 is refused instead of wrapping to a negative number.
  const auto wide = Next<int64_t>();
  if (!std::in_range<int32_t>(wide)) throw WireError("an integer does not fit 32 bits");
  value = static_cast<int32_t>(wide);
}

void WireReader::Get(Text& text) {
  const Token token = NextToken();
  if (token.kind != Token::Kind::String && token.kind != Token::Kind::Nil) throw WireError("expected a text");
  // Nil gives an unset Text and a zero-length string gives a set, empty one. ValidUtf8 returns its
  // own string, so the result does not depend on the reply's bytes.
  text = token.kind == Token::Kind::Nil ? Text() : ValidUtf8(token.text);
}

void WireReader::Get(std::map<std::string, Text>& map) {
  for (size_t left = MapHeader(); left > 0; --left) {
    const auto key = Next<Text>();
    if (!key) throw WireError("a map key is nil");
    // A key that occurs twice keeps its later value, and entries already in `map` are not cleared.
    Get(map[*key]);
  }
}

}  // namespace CloverPeak
