// The program's own command line beside Qt's: Qt's options are taken out before the program reads
// the rest, so they reach the toolkit and never count as unknown options.
#pragma once

#include <QStringList>

namespace zorvane {

// `arguments` (the program first) without the options Qt's application objects take for
// themselves, each with its value: -style fusion, -style=fusion, -platform xcb, -reverse, and the
// same with two dashes. Everything else stays, in order.
QStringList WithoutQtOptions(const QStringList& arguments);

}  // namespace zorvane
