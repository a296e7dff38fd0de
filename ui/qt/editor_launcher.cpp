// xdg-open on the report, watched from the event loop through its keeper's status pipe.
#include "ui/qt/editor_launcher.h"

#include <QSocketNotifier>
#include <algorithm>
#include <string>
#include <utility>

#include "platform/watched_opener.h"

namespace zorvane {

struct XdgEditorLauncher::Watch {
  StartedOpener started;
  LaunchFailedLater failedLater;
  std::unique_ptr<QSocketNotifier> notifier;
};

XdgEditorLauncher::XdgEditorLauncher(QString program, AccessibilitySwitches switches)
    : program_(std::move(program)), switches_(std::move(switches)) {}

XdgEditorLauncher::~XdgEditorLauncher() {
  for (const auto& watch : watches_) StopWatching(watch->started);
}

Outcome XdgEditorLauncher::Launch(const std::filesystem::path& absoluteFile,
                                  LaunchFailedLater failedLater) {
  // The path goes as bytes, so any file name survives the round trip.
  StartedOpener started = StartWatchedOpener(program_.toStdString(), absoluteFile.string(),
                                             switches_.ChildEnvironment());
  if (!started.outcome.Ok) return started.outcome;
  auto watch = std::make_unique<Watch>();
  watch->started = started;
  watch->failedLater = std::move(failedLater);
  watch->notifier = std::make_unique<QSocketNotifier>(started.statusPipe, QSocketNotifier::Read);
  Watch* watched = watch.get();
  QObject::connect(watch->notifier.get(), &QSocketNotifier::activated, watch->notifier.get(),
                   [this, watched] { Ended(watched); });
  watches_.push_back(std::move(watch));
  return {};
}

void XdgEditorLauncher::Ended(Watch* watch) {
  watch->notifier->setEnabled(false);
  const std::string failure = OpenerEnding(watch->started, program_.toStdString());
  const LaunchFailedLater failedLater = std::move(watch->failedLater);
  // The notifier is inside its own signal here: it goes once the event loop is back.
  watch->notifier.release()->deleteLater();
  std::erase_if(watches_, [watch](const auto& each) { return each.get() == watch; });
  if (!failure.empty() && failedLater) failedLater(failure);
}

}  // namespace zorvane
