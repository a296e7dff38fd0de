// How the progress window presents itself to assistive technology: a progress bar with a name and
// a value from 0 to 100.
#pragma once

class QAccessibleInterface;
class QObject;

namespace zorvane {

// The interface for `object` if it is the progress window; nullptr for anything else.
QAccessibleInterface* TemplateAccessible(QObject* object);

}  // namespace zorvane
