// Detached start of xdg-open on the report.
#include "ui/qt/editor_launcher.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>

namespace zorvane {

Outcome XdgEditorLauncher::Launch(const std::filesystem::path& absoluteFile) {
  QProcess opener;
  opener.setProgram(program_);
  // The path is passed as bytes so any file name survives the round trip.
  opener.setArguments({QFile::decodeName(QByteArray::fromStdString(absoluteFile.string()))});
  opener.setStandardInputFile(QProcess::nullDevice());
  opener.setStandardOutputFile(QProcess::nullDevice());
  opener.setStandardErrorFile(QProcess::nullDevice());
  if (opener.startDetached()) return {};
  return {
      false,
      (program_ + QStringLiteral(" could not be started: ") + opener.errorString()).toStdString()};
}

}  // namespace zorvane
