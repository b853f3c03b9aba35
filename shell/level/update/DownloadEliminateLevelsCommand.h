#pragma once

#include "shell/level/update/LevelUpdater.h"

namespace MatchGame {

// For development: fetches the packages that the online parameter lists from the debug settings' server and unpacks
// them into the level folder, without recording them as applied. Destroying the command abandons it.
class DownloadEliminateLevelsCommand : public Object {
 public:
  void Execute(LevelUpdater::OnFinished onCompleted);

 private:
  void Unpack(size_t index, const std::string& error);

  std::vector<std::filesystem::path> packages_;
  LevelUpdater::OnFinished onCompleted_;
};

}  // namespace MatchGame
