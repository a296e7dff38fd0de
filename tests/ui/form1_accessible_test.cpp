// Qt Test tests of what assistive technology reads from the main window and can do with it: the
// window's role, each control's name, description and shortcut, the controls' own actions, and
// the run's changes announced as notifications.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>
#include <vector>

#include "tests/ui/form1_fixture.h"
#include "ui/accessibility_model.h"
#include "ui/qt/model_units.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/window_system.h"

namespace zorvane {

namespace {

QAccessibleInterface& Accessible(QObject& object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
  if (iface == nullptr) qFatal("no accessible interface");
  return *iface;
}

// The key bindings of the control's first action, the one a screen reader offers.
QStringList FirstActionKeys(QAccessibleInterface& iface) {
  QAccessibleActionInterface* actions = iface.actionInterface();
  if (actions == nullptr || actions->actionNames().isEmpty()) return {};
  return actions->keyBindingsForAction(actions->actionNames().first());
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt's announcement events, politely made on the window, as the accessibility bridge gets them.
class AnnouncementLog {
 public:
  AnnouncementLog() {
    texts_.clear();
    made_.clear();
    previous_ = QAccessible::installUpdateHandler(&AnnouncementLog::Record);
  }
  ~AnnouncementLog() { QAccessible::installUpdateHandler(previous_); }
  AnnouncementLog(const AnnouncementLog&) = delete;
  AnnouncementLog& operator=(const AnnouncementLog&) = delete;

  QStringList Texts(QWidget& window) const {
    for (const Announcement& made : made_) {
      if (made.object != &window || !made.polite) return {"not a polite event on the window"};
    }
    return texts_;
  }

 private:
  struct Announcement {
    QObject* object;
    bool polite;
  };
  static void Record(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Announcement) return;
    auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
    texts_ << announcement->message();
    made_.push_back({announcement->object(),
                     announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite});
  }
  static inline QStringList texts_;
  static inline std::vector<Announcement> made_;
  QAccessible::UpdateHandler previous_ = nullptr;
};
#else
// Orca 43 speaks a notification as it is shown, and inside a status bar without the word
// "notification". Each announcement takes the next of the bar's notifications, since a screen
// reader reads the text only when it comes to the event. (That the notification is shown to the
// accessibility bus is seen end to end.)
class AnnouncementLog {
 public:
  QStringList Texts(QWidget& window) const {
    QAccessibleInterface* bar = Accessible(window).child(5);
    QStringList texts;
    for (int i = 0; i < bar->childCount(); ++i) {
      QAccessibleInterface* notification = bar->child(i);
      if (notification->role() != QAccessible::Notification || !notification->state().invisible ||
          !notification->text(QAccessible::Description).isEmpty()) {
        return {"not a hidden notification"};
      }
      if (!notification->text(QAccessible::Name).isEmpty()) {
        texts << notification->text(QAccessible::Name);
      }
    }
    return texts;
  }
};
#endif

}  // namespace

class Form1AccessibleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { fixture_.Make(); }
  void cleanup() { fixture_.Close(); }

  void WindowIsAFrameNamedByItsCaption();
  void ControlsSayWhatTheyAreAndTheirShortcut_data();
  void ControlsSayWhatTheyAreAndTheirShortcut();
  void LabelKeepsItsNameAndTellsThePrimeInItsDescription();
  void ToggleActionSwitchesCompactModeAsAClickDoes();
  void PressActionClicksTheButtonFromTheEventLoop();
  void RunChangesAreAnnouncedWithoutMovingTheFocus();

 private:
  testing::Form1Fixture fixture_;
};

void Form1AccessibleTest::WindowIsAFrameNamedByItsCaption() {
  QAccessibleInterface& window = Accessible(fixture_.Form());
  QCOMPARE(window.role(), QAccessible::Window);
  QCOMPARE(window.text(QAccessible::Name), QString("Zorvane 4"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // The five controls only: Qt's announcement event needs no object of its own.
  QCOMPARE(window.childCount(), 5);
#else
  // The five controls, and the status bar that holds the announcements, never shown.
  QCOMPARE(window.childCount(), 6);
  QAccessibleInterface* bar = window.child(5);
  QCOMPARE(bar->role(), QAccessible::StatusBar);
  QVERIFY(bar->state().invisible);
  QVERIFY(bar->childCount() > 0);
  QCOMPARE(bar->child(0)->role(), QAccessible::Notification);
#endif
}

void Form1AccessibleTest::ControlsSayWhatTheyAreAndTheirShortcut_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QStringList>("keys");
  QTest::newRow("Label1") << "Label1" << QAccessible::StaticText << "Latest prime" << QStringList();
  QTest::newRow("Check1") << "Check1" << QAccessible::CheckBox << "Compact mode"
                          << QStringList{"Alt+C"};
  QTest::newRow("Command1") << "Command1" << QAccessible::Button << "Start" << QStringList{"Alt+S"};
  QTest::newRow("Command2") << "Command2" << QAccessible::Button << "Report"
                            << QStringList{"Alt+R"};
  // Qt reads a text box's key binding from a label it belongs to, which Text1 has none of.
  QTest::newRow("Text1") << "Text1" << QAccessible::EditableText << "Batch size" << QStringList();
}

void Form1AccessibleTest::ControlsSayWhatTheyAreAndTheirShortcut() {
  QFETCH(QString, control);
  QFETCH(QAccessible::Role, role);
  QFETCH(QString, name);
  QFETCH(QStringList, keys);
  auto& widget = fixture_.Control<QWidget>(control.toLatin1().constData());
  const ControlId id = fixture_.Form().ControlOf(&widget).value();
  QAccessibleInterface& iface = Accessible(widget);
  QCOMPARE(iface.role(), role);
  QCOMPARE(iface.text(QAccessible::Name), name);
  QCOMPARE(iface.text(QAccessible::Description), ToQString(Form1Access(id).description));
  QCOMPARE(FirstActionKeys(iface), keys);
  QCOMPARE(iface.parent()->object(), &fixture_.Form());
}

void Form1AccessibleTest::LabelKeepsItsNameAndTellsThePrimeInItsDescription() {
  auto& label = fixture_.Control<QLabel>("Label1");
  fixture_.Control<QPushButton>("Command1").click();
  fixture_.Tick();
  QCOMPARE(label.text(), QString("7927"));
  QAccessibleInterface& iface = Accessible(label);
  QCOMPARE(iface.text(QAccessible::Name), QString("Latest prime"));
  QCOMPARE(iface.text(QAccessible::Description), QString("7927"));
}

void Form1AccessibleTest::ToggleActionSwitchesCompactModeAsAClickDoes() {
  auto& check1 = fixture_.Control<QCheckBox>("Check1");
  QAccessibleInterface& box = Accessible(check1);
  QCOMPARE(box.actionInterface()->actionNames().first(),
           QAccessibleActionInterface::toggleAction());
  const QSize start = fixture_.Form().frameGeometry().size();
  struct Step {
    bool checked;
    QSize outer;
  };
  // No frame on the offscreen platform: compact mode's client area is the drawn outer size.
  const QSize compact = ToPixels(kCompactOuterSize, ScreenDpi(fixture_.Form()));
  for (const Step& step : {Step{true, compact}, Step{false, start}}) {
    box.actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(check1.isChecked(), step.checked);
    QCOMPARE(box.state().checked, step.checked);
    QCOMPARE(fixture_.Form().frameGeometry().size(), step.outer);
    QCOMPARE(fixture_.Form().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint),
             step.checked);
    // The cut-off controls are gone for a screen reader too.
    QCOMPARE(Accessible(fixture_.Control<QWidget>("Command1")).state().invisible, step.checked);
    QCOMPARE(Accessible(fixture_.Control<QWidget>("Text1")).state().invisible, step.checked);
    QVERIFY(!Accessible(fixture_.Control<QWidget>("Label1")).state().invisible);
  }
}

void Form1AccessibleTest::PressActionClicksTheButtonFromTheEventLoop() {
  auto& command1 = fixture_.Control<QPushButton>("Command1");
  QSignalSpy clicked(&command1, &QPushButton::clicked);
  Accessible(command1).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Not yet: a box that Report would open must not block the screen reader's call.
  QCOMPARE(clicked.count(), 0);
  QVERIFY(clicked.wait());
  QCOMPARE(command1.text(), QString("Stop"));
  QCOMPARE(Accessible(command1).text(QAccessible::Name), QString("Stop"));
}

// Start, Stop and Resume clicked in a row: each is said in turn, and the focused button keeps
// its own description.
void Form1AccessibleTest::RunChangesAreAnnouncedWithoutMovingTheFocus() {
  auto& command1 = fixture_.Control<QPushButton>("Command1");
  command1.setFocus();
  const AnnouncementLog log;
  command1.click();
  fixture_.Tick();
  command1.click();
  const QString stopped = "Stopped. Latest prime: " + fixture_.Control<QLabel>("Label1").text();
  command1.click();
  QCOMPARE(log.Texts(fixture_.Form()), QStringList({"Running", stopped, "Running"}));
  QCOMPARE(Accessible(command1).text(QAccessible::Description), QString());
  QVERIFY(command1.hasFocus());
}

}  // namespace zorvane

QTEST_MAIN(zorvane::Form1AccessibleTest)
#include "form1_accessible_test.moc"
