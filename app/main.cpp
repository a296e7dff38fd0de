// Program start: locale, the command line's --help and --version, the main window, the loop.
// The core's headers come before Qt's, which defines `slots` as a macro.
#include "run/system_clock.h"
#include "ui/form1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <clocale>
#include <cstdlib>

namespace {

// Wayland has no stay-on-top protocol: where XWayland is there, use it so compact mode works.
void PreferX11UnderWayland() {
  const bool chosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
  const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
  const bool xwayland = std::getenv("DISPLAY") != nullptr;
  if (!chosen && wayland && xwayland) qputenv("QT_QPA_PLATFORM", "xcb");
}

// --help and --version print and exit; anything else on the command line is an error. Parsed
// before the window system is touched, so both work without a display.
void HandleCommandLine(int argc, char* argv[]) {
  const QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Hunts prime numbers by trial division.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(app);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName("zorvane");
  QCoreApplication::setApplicationVersion(ZORVANE_VERSION);
  HandleCommandLine(argc, argv);

  // The time-of-day text and the decimal separator follow the user's locale.
  std::setlocale(LC_ALL, "");
  PreferX11UnderWayland();
  QApplication app(argc, argv);

  zorvane::SystemClock clock;
  zorvane::Form1 form(zorvane::Form1Edges{&clock});
  return QApplication::exec();
}
