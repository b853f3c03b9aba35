/*
 * Turns version text and manifest files into lists of package headers, and reads, writes and
 * prints the manifests themselves. A header list is split on "$" into entries and on "#" into
 * fields, and both header lists built here leave oldest first. Two orderings live side by side:
 * CompareTo sorts upwards and ties when one version is the beginning of the other, whereas
 * SortVersion tells such versions apart and puts the higher one first.
 */
#include "shell/level/update/LevelManifest.h"

#include "platform/base/Parsing.h"
#include "platform/io/Files.h"

namespace MatchGame {
namespace {

constexpr size_t kHashLength = 8;

// Moves each header back while it is strictly older than its neighbour, so ties keep their
// incoming order. "1.2" ties with both "1.2.1" and "1.2.3", though those two differ.
void SortOldestFirst(std::vector<LevelUpdateHeader>& headers) {
  // Ties are not transitive here, which an insertion sort can live with and std::sort cannot.
  for (size_t i = 1; i < headers.size(); ++i) {
    for (size_t j = i; j > 0 && headers[j].CompareTo(headers[j - 1]) < 0; --j) std::swap(headers[j], headers[j - 1]);
  }
}

// A part that is not a number counts as 0 and keeps its place, so the parts after it still line
// up.
std::vector<int> VersionNumbers(std::string_view version) {
  std::vector<int> numbers;
  for (const std::string_view part : Split(version, '.')) numbers.push_back(ParseNumber<int>(part).value_or(0));
  return numbers;
}

}  // namespace

bool LevelUpdateHeader::IsValid() const {
  for (const std::string_view part : Split(version, '.')) {
    // An empty part needs its own test, since find_first_not_of answers npos for it too. This
    // turns down "1..2".
    if (part.empty() || part.find_first_not_of("0123456789") != part.npos) return false;
  }
  return hash.size() == kHashLength && hash.find_first_not_of("0123456789abcdefABCDEF") == hash.npos && length >= 0;
}

int LevelUpdateHeader::CompareTo(const LevelUpdateHeader& other) const {
  const auto mine = Split(version, '.'), theirs = Split(other.version, '.');
  for (size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i) {
    const auto a = ParseNumber<int>(mine[i]), b = ParseNumber<int>(theirs[i]);
    if (!a || !b) return 0;
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

std::optional<LevelUpdateHeader> LevelUpdateHeader::TryParseString(std::string_view text) {
  const auto parts = Split(text, '#');
  if (parts.size() != 3) return std::nullopt;
  // An unreadable length becomes -1, which IsValid then refuses.
  const LevelUpdateHeader header{std::string(parts[0]), std::string(parts[1]),
                                 ParseNumber<int64_t>(parts[2]).value_or(-1)};
  return header.IsValid() ? std::optional(header) : std::nullopt;
}

std::string LevelManifest::Version() const { return fmt::format("{}.{}.{}.{}", major, minor, revision, build); }

// The first entry with this number wins, whatever its branch. The pointer leads into levelInfos,
// so it must not be kept once that vector changes or the manifest is gone.
const LevelInfo* LevelManifest::GetLevelInfo(int level) const {
  for (const LevelInfo& info : levelInfos) {
    if (info.level == level) return &info;
  }
  return nullptr;
}

OrderedMap<std::string, std::vector<LevelInfo>> LevelManifest::GetDict() const {
  OrderedMap<std::string, std::vector<LevelInfo>> branches;
  for (const LevelInfo& info : levelInfos) branches[info.branch].push_back(info);
  return branches;
}

std::string LevelManifest::ToString() const {
  constexpr size_t kLevelsPerLine = 10;
  const std::string rule = std::string(54, '-') + "\n";
  std::string text = fmt::format("关卡版本号:\t{}\n云更关卡总数:\t{}\n", Version(), levelInfos.size());
  if (header) text += fmt::format("hash:{}\nlength:{}\n", header->hash, header->length);
  text += fmt::format("覆盖最大关卡数:\t{}\n{}", overrideMaxLevelCount ? std::to_string(maxLevelCount) : "无", rule);
  for (const auto& [branch, infos] : GetDict()) {
    text += fmt::format("分支[{}]\t数量：{}\n", branch, infos.size());
    for (size_t i = 1; i <= infos.size(); ++i) {
      // With 12 levels, the tenth is followed by ", " and a line break, the twelfth by neither.
      text += fmt::format("{}{}{}", infos[i - 1].level, i < infos.size() ? ", " : "", i % kLevelsPerLine ? "" : "\n");
    }
    text += "\n" + rule;
  }
  return text;
}

bool LevelManifest::Save(const std::filesystem::path& path) const {
  return ReplaceFile(path, JsonOut::Write([this](JsonOut out) {
                       WriteValue(out, *this);
                       // The text is derived from the four numbers and is not among the FIELDS, so
                       // it has to be added here.
                       out.Member("Version").SetString(Version());
                     }));
}

std::optional<LevelManifest> LevelManifest::Load(const std::filesystem::path& path) {
  return FromJson<LevelManifest>(ReadFile(path).value_or(""));
}

std::string LevelUpdateUtils::SubVersionLastNum(std::string_view version) {
  // Without a dot rfind gives npos and the whole text comes back: "7" stays "7".
  return std::string(version.substr(0, version.rfind('.')));
}

int LevelUpdateUtils::SortVersion(std::string_view a, std::string_view b) {
  const std::vector<int> first = VersionNumbers(a), second = VersionNumbers(b);
  // Vectors compare part by part and then by length: {1, 2, 1} against {1, 2} gives 0 - 1 = -1, so
  // the longer one comes first.
  return (first < second) - (first > second);
}

std::optional<std::vector<LevelUpdateHeader>> LevelUpdateUtils::ParseHeaderList(std::string_view text) {
  std::vector<LevelUpdateHeader> headers;
  for (const std::string_view entry : Split(text, '$')) {
    const auto header = LevelUpdateHeader::TryParseString(entry);
    if (!header) return std::nullopt;
    headers.push_back(*header);
  }
  SortOldestFirst(headers);
  return headers;
}

std::vector<LevelUpdateHeader> LevelUpdateUtils::GetVersionHistoryList(std::string_view version,
                                                                       const std::filesystem::path& folder) {
  std::vector<LevelUpdateHeader> headers;
  std::error_code missing;
  // With the error code, a folder that does not exist gives an empty range instead of an
  // exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".json" || !file.stem().string().starts_with(SubVersionLastNum(version))) continue;
    if (const auto manifest = LevelManifest::Load(file); manifest && manifest->header)
      headers.push_back(*manifest->header);
  }
  SortOldestFirst(headers);
  return headers;
}

}  // namespace MatchGame
