// One factory for the program's windows; Qt adds a factory only once however often it is given.
#include "ui/qt/accessible_factory.h"

#include <QAccessible>

#include "ui/qt/announcer.h"
#include "ui/qt/form1_accessible.h"
#include "ui/qt/template_accessible.h"

namespace zorvane {

namespace {

QAccessibleInterface* ProgramAccessible(const QString& /*className*/, QObject* object) {
  if (QAccessibleInterface* form = Form1Accessible(object)) return form;
  if (QAccessibleInterface* announcement = AnnouncementAccessible(object)) return announcement;
  return TemplateAccessible(object);
}

}  // namespace

void InstallAccessibleFactory() { QAccessible::installFactory(&ProgramAccessible); }

}  // namespace zorvane
