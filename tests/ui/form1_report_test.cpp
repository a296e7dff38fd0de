// Qt Test tests of the Report button through the main window, on the offscreen platform, with
// scripted message boxes and a fake editor, writing into a fresh working directory per test.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "report/report_edges.h"
#include "run/time_of_day.h"
#include "tests/fake_dialogs.h"
#include "tests/ui/form1_fixture.h"
#include "ui/qt/form1.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/template.h"

namespace zorvane {

namespace {

using testing::Form1Fixture;
using testing::ScriptedDialogs;

// Notes every show of a progress window anywhere in the program, however briefly it was up.
class ShowRecorder final : public QObject {
 public:
  // Counts Show events on progress windows since the last init, so a window that was shown and
  // hidden again within one click still counts.
  int shows = 0;

 protected:
  // Installed on the application object, so it sees the events of every object; it only counts and
  // then hands the event on to QObject's filter, which lets it through.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && dynamic_cast<Template*>(watched) != nullptr) ++shows;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// Each test slot runs between init and cleanup, which give it a new temporary current folder,
// fresh fakes and a new form with its own progress window.
class Form1ReportTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();

  void AnsweringNoWritesNothingAndAsksNothingMore();
  void SmallRunsWriteTheFileWithoutTheProgressWindow_data();
  void SmallRunsWriteTheFileWithoutTheProgressWindow();
  void LargeRunsShowTheProgressWindowAndHideItAfterwards_data();
  void LargeRunsShowTheProgressWindowAndHideItAfterwards();
  void UnwritableReportShowsTheWritersMessageAndKeepsTheRun_data();
  void UnwritableReportShowsTheWritersMessageAndKeepsTheRun();
  void TwoReportsInARowGiveIdenticalBytes();
  void TheReportTimesTheRunByTheClock_data();
  void TheReportTimesTheRunByTheClock();
  void ViewingOpensTheAbsolutePathAndReportsAFailedLaunch_data();
  void ViewingOpensTheAbsolutePathAndReportsAFailedLaunch();

 private:
  // The window with the progress window kept above it, the scripted boxes, and the test's folder.
  void MakeForm(std::int32_t tableSlots);
  Form1& Form() const { return fixture_.Form(); }
  template <typename T>
  T* Control(const char* name) const {
    return &fixture_.Control<T>(name);
  }
  // Start, one tick of `batch` primes, Stop: a stopped run that can be reported.
  void StoppedRunOf(int batch);
  // Clicks Report with the given answers queued.
  void Report(std::initializer_list<Answer> answers);
  QString ReportFile() const { return QDir(folder_->path()).filePath("Primes.txt"); }
  QByteArray ReportBytes() const;
  // Template has no meta-object of its own, so findChildren<Template*> would match any widget.
  static std::vector<const Template*> ProgressWindows();
  const Template* ProgressWindow() const { return progress_.get(); }

  // The current folder before init, restored in cleanup because QDir::setCurrent changes it for
  // the whole process.
  QString previousFolder_;
  std::unique_ptr<QTemporaryDir> folder_;
  ScriptedDialogs dialogs_;
  ShowRecorder shows_;
  // Owned here and only lent to the form through Form1Edges, so it has to outlive the form;
  // cleanup closes the form before resetting it.
  std::unique_ptr<Template> progress_;
  // Declared after dialogs_, shows_ and progress_, so on destruction it goes before the objects
  // its form points to.
  Form1Fixture fixture_;
};

void Form1ReportTest::init() {
  previousFolder_ = QDir::currentPath();
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  // Moves the process into the temporary folder, so any relative path the code under test opens
  // lands there and not in the build tree.
  QVERIFY(QDir::setCurrent(folder_->path()));
  // The fakes are reset one by one so that no answers, asked questions or opened paths carry over
  // from an earlier test.
  dialogs_ = ScriptedDialogs{};
  fixture_.editor = testing::FakeEditor{};
  shows_.shows = 0;
  QApplication::instance()->installEventFilter(&shows_);
  fixture_.clock = testing::FakeClock{};
  // Made before MakeForm, which hands its pointer to the form.
  progress_ = std::make_unique<Template>();
  MakeForm(testing::kSmallTableSlots);
}

void Form1ReportTest::MakeForm(std::int32_t tableSlots) {
  // TheReportTimesTheRunByTheClock calls this a second time with another table size, after init
  // has already made a form with kSmallTableSlots.
  Form1Edges edges = fixture_.Edges(tableSlots);
  edges.dialogs = &dialogs_;
  edges.progress = progress_.get();
  edges.workingFolder = folder_->path().toStdString();
  progress_->SetOwner(fixture_.Make(edges));
}

void Form1ReportTest::cleanup() {
  // The form goes first, while the progress window and scripted dialogs it points to still exist.
  fixture_.Close();
  progress_.reset();
  QApplication::instance()->removeEventFilter(&shows_);
  // The old folder is made current again before the temporary one is removed, so the temporary
  // folder is not current when it goes.
  QVERIFY(QDir::setCurrent(previousFolder_));
  folder_.reset();
}

void Form1ReportTest::StoppedRunOf(int batch) {
  // Text1 is set before Start so the single tick reads this batch size.
  Control<QLineEdit>("Text1")->setText(QString::number(batch));
  // The fake clock reads 10.0 at Start and 12.5 at Stop, so the run lasts 2.5 clock units.
  fixture_.clock.moment = 10.0;
  Control<QPushButton>("Command1")->click();
  fixture_.Tick();
  fixture_.clock.moment = 12.5;
  Control<QPushButton>("Command1")->click();
  // Resume on Command1 shows the run is stopped, which is when Report can be clicked.
  QCOMPARE(Control<QPushButton>("Command1")->text(), QString("Resume"));
}

void Form1ReportTest::Report(std::initializer_list<Answer> answers) {
  // Queued answers are consumed in order; asked is cleared so the checks after this call see only
  // this report's questions.
  dialogs_.answers.assign(answers);
  dialogs_.asked.clear();
  QPushButton* report = Control<QPushButton>("Command2");
  QVERIFY(report->isVisible());
  report->click();
  // unscripted is set when the form asks more questions than were queued; answers left over mean
  // it asked fewer.
  QVERIFY2(!dialogs_.unscripted, "a question was asked that should not have been");
  QVERIFY2(dialogs_.answers.empty(), "a scripted question was never asked");
}

std::vector<const Template*> Form1ReportTest::ProgressWindows() {
  std::vector<const Template*> windows;
  // Walks the top-level widgets and keeps those that are Template, so a second progress window
  // made by the form would show up as a size of 2.
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (const auto* progress = dynamic_cast<const Template*>(window)) windows.push_back(progress);
  }
  return windows;
}

QByteArray Form1ReportTest::ReportBytes() const {
  QFile file(ReportFile());
  // An empty array when the file is missing or can't be opened, so a count on it gives 0 rather
  // than failing here.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void Form1ReportTest::AnsweringNoWritesNothingAndAsksNothingMore() {
  StoppedRunOf(200);
  // Only No is queued, so any second question would trip the unscripted check in Report.
  Report({Answer::No});
  QCOMPARE(dialogs_.asked.size(), std::size_t{1});
  QCOMPARE(ToQString(dialogs_.asked[0].text), ToQString(kSaveQuestion));
  QCOMPARE(ToQString(dialogs_.asked[0].title), ToQString(kAppTitle));
  QVERIFY(!QFile::exists(ReportFile()));
  QCOMPARE(shows_.shows, 0);
  QVERIFY(fixture_.editor.opened.empty());
}

void Form1ReportTest::SmallRunsWriteTheFileWithoutTheProgressWindow_data() {
  QTest::addColumn<int>("batch");
  QTest::newRow("no primes found") << 0;
  QTest::newRow("a few primes") << 3;
  // The large test starts at 121, so these rows pin the progress window's threshold between 120
  // and 121 primes.
  QTest::newRow("exactly 120 primes") << 120;
}

void Form1ReportTest::SmallRunsWriteTheFileWithoutTheProgressWindow() {
  QFETCH(int, batch);
  StoppedRunOf(batch);
  // Yes saves; No turns down viewing, so the editor is never started.
  Report({Answer::Yes, Answer::No});
  QVERIFY(ReportBytes().startsWith("'Zorvane 4' has calculated "));
  // The expected count is the batch plus one, so even a run with no primes gives one such line
  // break.
  QCOMPARE(ReportBytes().count("\r\n#"), static_cast<qsizetype>(batch + 1));
  QCOMPARE(shows_.shows, 0);
  // The window exists from init but was never shown, so it is hidden and no show was counted.
  const Template* window = ProgressWindow();
  QVERIFY(window->isHidden());
  QCOMPARE(ToQString(dialogs_.asked.back().text), ToQString(kViewQuestion));
  QCOMPARE(ToQString(dialogs_.asked.back().title), ToQString(kViewTitle));
  QVERIFY(fixture_.editor.opened.empty());
}

void Form1ReportTest::LargeRunsShowTheProgressWindowAndHideItAfterwards_data() {
  QTest::addColumn<int>("batch");
  QTest::newRow("121 primes") << 121;
  QTest::newRow("2,000 primes, a full table") << 2000;
}

void Form1ReportTest::LargeRunsShowTheProgressWindowAndHideItAfterwards() {
  QFETCH(int, batch);
  StoppedRunOf(batch);
  Report({Answer::Yes, Answer::No});
  // ShowRecorder has to count this, because by the time click returns the window is hidden again.
  QVERIFY(shows_.shows > 0);
  const Template* window = ProgressWindow();
  QVERIFY(window != nullptr);
  QVERIFY(window->isHidden());
  // After a complete write its label reads 100%.
  QCOMPARE(window->findChild<QLabel*>()->text(), QString("100%"));
  // Only the test's own window exists, so the form made no progress window of its own.
  QCOMPARE(ProgressWindows().size(), std::size_t{1});
  QCOMPARE(ReportBytes().count("\r\n#"), static_cast<qsizetype>(batch + 1));
  // A second report reuses the one window.
  Report({Answer::Yes, Answer::No});
  QCOMPARE(ProgressWindows().size(), std::size_t{1});
  QVERIFY(ProgressWindow()->isHidden());
}

void Form1ReportTest::UnwritableReportShowsTheWritersMessageAndKeepsTheRun_data() {
  QTest::addColumn<int>("batch");
  // Rows on both sides of the progress window's threshold cover the error path with and without
  // the window.
  QTest::newRow("below the progress window's threshold") << 3;
  QTest::newRow("above it") << 500;
}

void Form1ReportTest::UnwritableReportShowsTheWritersMessageAndKeepsTheRun() {
  QFETCH(int, batch);
  StoppedRunOf(batch);
  // A folder named Primes.txt where the report goes makes opening the file for writing fail.
  QVERIFY(QDir(folder_->path()).mkdir("Primes.txt"));
  // Only the save question is answered: after a failed write no view question may follow.
  Report({Answer::Yes});
  QCOMPARE(dialogs_.asked.size(), std::size_t{1});
  QCOMPARE(dialogs_.errors.size(), std::size_t{1});
  const QString error = ToQString(dialogs_.errors[0].text);
  QVERIFY2(error.contains("Primes.txt"), qPrintable(error));
  // The folder is left as it was, not replaced.
  QVERIFY(QFileInfo(ReportFile()).isDir());
  const Template* window = ProgressWindow();
  QVERIFY(window->isHidden());
  // A failed write leaves the run stopped and reportable.
  QCOMPARE(Control<QPushButton>("Command1")->text(), QString("Resume"));
  QVERIFY(Control<QPushButton>("Command2")->isVisible());
  // The run goes on, and once the folder is out of the way the report can be tried again.
  Control<QPushButton>("Command1")->click();
  QCOMPARE(Control<QPushButton>("Command1")->text(), QString("Stop"));
  QVERIFY(Control<QTimer>("Timer1")->isActive());
  // Stopped again before the folder is removed; no tick runs while resumed, so the count stays
  // batch + 1.
  Control<QPushButton>("Command1")->click();
  QVERIFY(QDir(folder_->path()).rmdir("Primes.txt"));
  Report({Answer::Yes, Answer::No});
  QVERIFY(QFileInfo(ReportFile()).isFile());
  QCOMPARE(ReportBytes().count("\r\n#"), static_cast<qsizetype>(batch + 1));
}

void Form1ReportTest::TwoReportsInARowGiveIdenticalBytes() {
  // 300 primes is above the threshold, so the progress window shows for both reports.
  StoppedRunOf(300);
  Report({Answer::Yes, Answer::No});
  const QByteArray first = ReportBytes();
  QVERIFY(!first.isEmpty());
  Report({Answer::Yes, Answer::No});
  // The second write must replace the file; appending would double it, and any content that varied
  // between writes would break the equality.
  QCOMPARE(ReportBytes(), first);
}

void Form1ReportTest::TheReportTimesTheRunByTheClock_data() {
  QTest::addColumn<int>("tableSlots");
  QTest::addColumn<QList<double>>("clicks");  // the moments of Command1's clicks, in turn
  QTest::addColumn<double>("tickAt");         // one tick of 1,000 primes, after the first click
  QTest::addColumn<QString>("summary");
  // Starts at 100, ticks at 105, stops at 110, resumes at 120 and stops at 130: 10 + 10 = 20
  // seconds, with the pause from 110 to 120 not counted.
  QTest::newRow("stopped, resumed and stopped again")
      << testing::kSmallTableSlots << QList<double>{100, 110, 120, 130} << 105.0
      << "has calculated 1001 Prime numbers in 20 seconds.";
  // Starts at 5; the tick at 8 fills the 11-slot table and stops the run, giving 8 − 5 = 3 seconds
  // with no second click.
  QTest::newRow("stopped by the tick that fills the table")
      << 11 << QList<double>{5} << 8.0 << "has calculated 11 Prime numbers in 3 seconds.";
}

// The first Start gives the start time; the last Stop, by a click or by a full table, the end.
void Form1ReportTest::TheReportTimesTheRunByTheClock() {
  QFETCH(int, tableSlots);
  QFETCH(QList<double>, clicks);
  QFETCH(double, tickAt);
  QFETCH(QString, summary);
  // Replaces the form init made with one that has this row's table size.
  MakeForm(tableSlots);
  // 01:02:03 is the time of day at the first Start.
  fixture_.clock.SetTimeOfDay(1, 2, 3);
  const std::tm started = fixture_.clock.timeOfDay;
  for (qsizetype click = 0; click < clicks.size(); ++click) {
    fixture_.clock.moment = clicks[click];
    Control<QPushButton>("Command1")->click();
    // Every later clock reading shows 12:34:56, so whichever stop ends the run, a click or the
    // tick that fills the table, reports that as the finish.
    fixture_.clock.SetTimeOfDay(12, 34, 56);
    // Only the first click, the Start, is followed by the tick.
    if (click > 0) continue;
    fixture_.clock.moment = tickAt;
    fixture_.Tick();
  }
  QCOMPARE(Control<QPushButton>("Command1")->text(), QString("Resume"));
  Report({Answer::Yes, Answer::No});
  // The summary is on the first line and the start and finish times are on the second.
  const QList<QByteArray> lines = ReportBytes().split('\n');
  QVERIFY(lines.size() > 2);
  QVERIFY2(QString::fromUtf8(lines[0]).contains(summary), lines[0].trimmed().constData());
  const QString times = "It started at " + ToQString(TimeOfDayText(started)) + " and finished at " +
                        ToQString(TimeOfDayText(fixture_.clock.timeOfDay)) + ")";
  QVERIFY2(QString::fromUtf8(lines[1]).contains(times), lines[1].trimmed().constData());
}

void Form1ReportTest::ViewingOpensTheAbsolutePathAndReportsAFailedLaunch_data() {
  QTest::addColumn<bool>("launches");
  QTest::newRow("the editor starts") << true;
  QTest::newRow("the editor cannot be started") << false;
}

void Form1ReportTest::ViewingOpensTheAbsolutePathAndReportsAFailedLaunch() {
  QFETCH(bool, launches);
  // A failed launch returns this message, which the error box must carry.
  fixture_.editor.result = launches ? Outcome{} : Outcome{false, "no opener here"};
  StoppedRunOf(3);
  // Yes saves the report and Yes asks to view it, so the editor launcher is called once.
  Report({Answer::Yes, Answer::Yes});
  // canonicalFilePath resolves symbolic links and dot segments, so both sides compare equal even
  // when the temporary folder sits behind a link.
  const QString absolute = QFileInfo(ReportFile()).canonicalFilePath();
  QCOMPARE(fixture_.editor.opened.size(), std::size_t{1});
  // The path handed to the editor is absolute, not relative to the current folder.
  QVERIFY(fixture_.editor.opened[0].is_absolute());
  QCOMPARE(
      QFileInfo(QString::fromStdString(fixture_.editor.opened[0].string())).canonicalFilePath(),
      absolute);
  if (launches) {
    // A successful launch raises no error box.
    QVERIFY(dialogs_.errors.empty());
    return;
  }
  QCOMPARE(dialogs_.errors.size(), std::size_t{1});
  const QString error = ToQString(dialogs_.errors[0].text);
  QVERIFY2(error.contains("no opener here"), qPrintable(error));
  // The error names both the launcher's message and the path it tried to open.
  QVERIFY2(error.contains(QString::fromStdString(fixture_.editor.opened[0].string())),
           qPrintable(error));
}

}  // namespace zorvane

// QTEST_MAIN makes the application and runs the private slots in declaration order; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(zorvane::Form1ReportTest)
#include "form1_report_test.moc"
