// The options Qt 6 reads in QCoreApplication, QGuiApplication, QApplication and the X11 platform.
#include "ui/qt/command_line.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace zorvane {

namespace {

// How an option takes its value: NextArgument only as the following argument, so "-platform=xcb"
// is not recognised and stays; NextOrAttached also after '=', as in "-style=fusion".
enum class Takes { Nothing, NextArgument, NextOrAttached };

struct QtOption {
  std::string_view name;
  Takes value;
};

// Names are matched exactly and case-sensitively, once one or two leading dashes are gone.
constexpr auto kQtOptions = std::to_array<QtOption>({
    {"platform", Takes::NextArgument},
    {"platformpluginpath", Takes::NextArgument},
    {"platformtheme", Takes::NextArgument},
    {"plugin", Takes::NextArgument},
    {"qwindowgeometry", Takes::NextArgument},
    {"qwindowicon", Takes::NextArgument},
    {"qwindowtitle", Takes::NextArgument},
    {"qmljsdebugger", Takes::NextOrAttached},
    {"reverse", Takes::Nothing},
    {"session", Takes::NextArgument},
    {"testability", Takes::Nothing},
    {"style", Takes::NextOrAttached},
    {"stylesheet", Takes::NextOrAttached},
    {"widgetcount", Takes::Nothing},
    {"qdebug", Takes::Nothing},
    {"qdevel", Takes::Nothing},
    // The X11 platform's own.
    {"display", Takes::NextArgument},
    {"geometry", Takes::NextArgument},
    {"icon", Takes::NextArgument},
    {"name", Takes::NextArgument},
    {"title", Takes::NextArgument},
    {"visual", Takes::NextArgument},
    {"nograb", Takes::Nothing},
    {"dograb", Takes::Nothing},
});

std::optional<QtOption> FindQtOption(QStringView name) {
  const auto found = std::find_if(kQtOptions.begin(), kQtOptions.end(), [name](QtOption option) {
    return name == QLatin1String(option.name.data(), static_cast<qsizetype>(option.name.size()));
  });
  if (found == kQtOptions.end()) return std::nullopt;
  return *found;
}

// How many arguments from `at` belong to a Qt option: 0 when the argument is not one.
qsizetype QtOptionLength(const QStringList& arguments, qsizetype at) {
  QStringView argument(arguments.at(at));
  if (!argument.startsWith(u'-')) return 0;
  // Qt reads --style as -style.
  argument = argument.mid(argument.startsWith(u"--") ? 2 : 1);
  // With '=' the option and its value are one argument: "-style=fusion" gives 1, while
  // "-platform=xcb" gives 0 and is kept.
  const qsizetype equals = argument.indexOf(u'=');
  if (equals >= 0) {
    const std::optional<QtOption> option = FindQtOption(argument.left(equals));
    return option && option->value == Takes::NextOrAttached ? 1 : 0;
  }
  const std::optional<QtOption> option = FindQtOption(argument);
  if (!option) return 0;
  // An option that wants a value but is the last argument takes only itself: "-style" at the end
  // gives 1, not 2.
  const bool valueFollows = option->value != Takes::Nothing && at + 1 < arguments.size();
  return valueFollows ? 2 : 1;
}

}  // namespace

QStringList WithoutQtOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype at = 0; at < arguments.size();) {
    // Index 0 is the program and is always kept, even if it looks like an option.
    const qsizetype length = at == 0 ? 0 : QtOptionLength(arguments, at);
    if (length == 0) {
      kept << arguments.at(at);
      ++at;
    } else {
      // Skips the option and its value together: {"app", "-style", "fusion", "x"} leaves {"app",
      // "x"}.
      at += length;
    }
  }
  return kept;
}

}  // namespace zorvane
