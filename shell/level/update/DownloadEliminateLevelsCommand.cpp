/*
 * Downloads the listed level packages as one batch, then unpacks them one after another in the
 * order of the list. Execute reports a missing or unreadable parameter at once; otherwise the
 * batch's end leads into Unpack, which calls itself for each next package. The caller's callback
 * gets an empty string on success, or the first error.
 */
#include "shell/level/update/DownloadEliminateLevelsCommand.h"

#include "platform/assets/Assets.h"
#include "platform/scene/World.h"
#include "shell/level/update/Downloader.h"
#include "shell/level/update/DownloaderUpdater.h"
#include "shell/level/update/FileCombine.h"
#include "shell/online/SdkUtils.h"

namespace MatchGame {

void DownloadEliminateLevelsCommand::Execute(LevelUpdater::OnFinished onCompleted) {
  onCompleted_ = std::move(onCompleted);
  const std::string parameter = SdkUtils::GetOnlineParameters(LevelUpdater::LevelUpdateKey);
  if (parameter.empty()) return onCompleted_(LevelUpdater::ERROR_NO_UPDATE_CONTENT);
  const auto headers = LevelUpdateUtils::ParseHeaderList(parameter);
  if (!headers) return onCompleted_(LevelUpdater::ERROR_PARSE_ERROR);

  const std::string server = Assets::LoadRecord<LevelUpdateSettings>("settings/DebugSettings").downloadURL;
  const auto batch = std::make_shared<Downloader>();
  packages_.clear();
  for (const LevelUpdateHeader& header : *headers) {
    // Kept in list order, because Unpack finds its package by index.
    packages_.push_back(World::Current().Settings().dataFolder / ("levels" + header.version));
    batch->AddDownload(LevelUpdater::JoinUrl(server, LevelUpdater::GetLevelFilePath(header.version)), packages_.back(),
                       header.hash, header.length);
  }
  // Added before Start, so that the end of the batch cannot be missed.
  batch->onFinished.Add(this, [this](const std::string& error) { Unpack(0, error); });
  DownloaderUpdater::AddDownloader(batch);
  batch->Start();
}

// `index` is the package to unpack next and `error` the result of the step before. With two
// packages the calls run 0, 1, 2, and the last reports success. An error skips the remaining
// packages but leaves those already unpacked.
void DownloadEliminateLevelsCommand::Unpack(size_t index, const std::string& error) {
  if (!error.empty() || index == packages_.size()) return onCompleted_(error);
  // The callback may outlive the command, so it holds a Ref and tests it; once the command is
  // destroyed, the chain stops without calling onCompleted_.
  FileCombine::DeCombineFileAsync(packages_[index], LevelUpdater::LevelUpdatePath(), {},
                                  [self = Ref(this), index](const std::string& failure, const auto&) {
                                    if (self) self->Unpack(index + 1, failure);
                                  });
}

}  // namespace MatchGame
