// Program start: locale, the command line's --help and --version, the window system's and the
// accessibility bus's switches, every edge of the main window, the main window, the loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <clocale>

#include "app/held_progress.h"
#include "report/report_command.h"
#include "run/system_clock.h"
#include "ui/qt/accessibility_switches.h"
#include "ui/qt/command_line.h"
#include "ui/qt/editor_launcher.h"
#include "ui/qt/form1.h"
#include "ui/qt/message_box_dialogs.h"
#include "ui/qt/platform_choice.h"
#include "ui/qt/template.h"

namespace {

// --help and --version print and exit; any other option but Qt's own (-style, -platform,
// -reverse...) is an error. Parsed before the window system is touched, so both work without a
// display; QApplication takes Qt's options afterwards.
void HandleCommandLine(int argc, char* argv[]) {
  const QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Hunts prime numbers by trial division.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(zorvane::WithoutQtOptions(QCoreApplication::arguments()));
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName("zorvane");
  QCoreApplication::setApplicationVersion(ZORVANE_VERSION);
  HandleCommandLine(argc, argv);

  // The time-of-day text and the decimal separator follow the user's locale.
  std::setlocale(LC_ALL, "");
  zorvane::PreferX11UnderWayland();
  // Read by Qt and GTK as they start.
  const zorvane::AccessibilitySwitches switches = zorvane::AccessibilitySwitches::TurnOn();
  // The desktop matches the window to its launcher by this name: the Wayland app id.
  QGuiApplication::setDesktopFileName(ZORVANE_APP_ID);
  QApplication app(argc, argv);

  zorvane::SystemClock clock;
  zorvane::MessageBoxDialogs dialogs;
  // The one progress window: made hidden, it shows itself on the first progress it is given.
  zorvane::Template progressWindow;
  // An end-to-end test may ask for a hold once the window is drawn (ZORVANE_TEST_HOLD...).
  const zorvane::TestHoldOrWindow progress(progressWindow);
  zorvane::XdgEditorLauncher editor(QStringLiteral("xdg-open"), switches);
  zorvane::Form1 form(zorvane::Form1Edges{.clock = &clock,
                                          .dialogs = &dialogs,
                                          .progress = &progress.Sink(),
                                          .editor = &editor,
                                          .workingFolder = zorvane::WorkingFolder()});
  // The boxes are modal over the main window, and the progress window stays above it.
  dialogs.SetOwner(form);
  progressWindow.SetOwner(form);
  return QApplication::exec();
}
