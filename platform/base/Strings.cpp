/*
 * Cuts text at separators, reads and writes UTF-8 a character at a time, and makes short class
 * names. The two Take functions move the front of the caller's view forward and copy nothing, so a
 * loop over either can run until the view is empty.
 */
#include "platform/base/Strings.h"

#include <cxxabi.h>

#include <bit>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

std::string_view TakeUntil(std::string_view& text, char separator) {
  const size_t end = text.find(separator);
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return taken;
}

char32_t TakeCodePoint(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = uint8_t(text.front());
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // The mask drops the length bits. The euro sign, E2 82 AC, has length 3: 0xE2 & 0x0F gives 2,
  // and the next bytes make that 0x82 and then 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read as the next lead.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

void AppendCodePoint(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += char(code);
  } else if (code < 0x800) {
    text += char(0xC0 | code >> 6);
    text += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += char(0xE0 | code >> 12);
    text += char(0x80 | (code >> 6 & 0x3F));
    text += char(0x80 | (code & 0x3F));
  } else {
    text += char(0xF0 | code >> 18);
    text += char(0x80 | (code >> 12 & 0x3F));
    text += char(0x80 | (code >> 6 & 0x3F));
    text += char(0x80 | (code & 0x3F));
  }
}

const std::string& ClassName(const std::type_info& type) {
  thread_local std::unordered_map<std::type_index, std::string> names;
  std::string& name = names[type];
  if (name.empty()) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    name = readable ? readable : type.name();
    std::free(readable);
    // Searching back from the first '<' ignores scopes inside template arguments: a::Box<b::Item>
    // becomes Box<b::Item>.
    const size_t scopeEnd = name.rfind("::", name.find('<'));
    if (scopeEnd != std::string::npos) name.erase(0, scopeEnd + 2);
  }
  return name;
}
