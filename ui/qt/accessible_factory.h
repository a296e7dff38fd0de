// Hands Qt's accessibility layer the program's own presentations of its windows.
#pragma once

namespace zorvane {

// Installs, once per process, the interfaces of Form1, its buttons, its announcements and the
// progress window. Called by each window before it makes a control: Qt keeps the first interface
// it creates for an object, and a control raises accessibility events as soon as it is made.
void InstallAccessibleFactory();

}  // namespace zorvane
