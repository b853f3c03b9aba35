/*
 * Parses by cutting pieces off the front of one view: ParseCsv handles rows and commas, TakeCell
 * the text of one cell.
 */
#include "shell/foundation/Csv.h"

#include "platform/base/Json.h"

namespace {

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string TakeCell(std::string_view& text) {
  std::string cell;
  for (bool isFirst = true; Skip(text, "\""); isFirst = false) {
    // A doubled quote reads as one quoted stretch ending where the next begins.
    const size_t end = text.find('"');
    if (end == text.npos) throw DataError("a quote is never closed");
    // For "a""b" the first round yields a, and the second puts back one quote before b.
    cell.append(isFirst ? "" : "\"").append(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  const std::string_view plain = text.substr(0, text.find_first_of(",\r\n"));
  text.remove_prefix(plain.size());
  return cell.append(plain);
}

}  // namespace

std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  Skip(text, "\xEF\xBB\xBF");
  while (!text.empty()) {
    if (Skip(text, "\r") || Skip(text, "\n")) continue;
    auto& row = rows.emplace_back();
    // A comma calls for another cell, so a row that ends in one gets an empty last cell.
    do row.push_back(TakeCell(text));
    while (Skip(text, ","));
  }
  return rows;
}
