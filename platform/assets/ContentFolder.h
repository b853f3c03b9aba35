#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/assets/ArtLibrary.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/base/Json.h"

// One folder of content, with what has been parsed of it. It knows nothing of a world, so worlds can share it.
class ContentFolder {
 public:
  explicit ContentFolder(std::filesystem::path root);

  // The folders beside the program: the authored data, then what the build generated.
  static const std::vector<std::shared_ptr<ContentFolder>>& Shipped();

  // The file `path`.json, or else that member of the file above; as written. Null when there is none.
  const Json* FindJson(std::string_view path);
  // The paths of the files at any depth below a folder, from the root.
  std::vector<std::string> ListFiles(std::string_view folder) const;

  const std::filesystem::path root;
  ArtLibrary art;
  SoundLibrary sounds;

 private:
  const Json* FindJsonFile(std::string_view path);

  std::map<std::string, std::shared_ptr<const Json>, std::less<>> jsonFiles_;
};
