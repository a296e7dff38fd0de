// Qt Test tests of the progress window on the offscreen platform: bar, caption, label placement,
// hiding, the message mode, what it paints, and how it is made hidden and kept above its owner.
#include "ui/qt/template.h"
#include "ui/qt/model_units.h"
#include "ui/qt/window_system.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace zorvane {

namespace {

// Twips per pixel of the window's screen, horizontally and vertically.
struct TwipsPerPixel {
  double x;
  double y;
};

TwipsPerPixel ScreenFactors(const QWidget& widget) {
  const Dpi dpi = ScreenDpi(widget);
  return TwipsPerPixel{PixelsToTwips(1.0, dpi.x), PixelsToTwips(1.0, dpi.y)};
}

}  // namespace

class TemplateTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();

  void IsABorderlessToolWindowThatTakesNoFocus();
  void ProgressSetsBarAndCaption_data();
  void ProgressSetsBarAndCaption();
  void IsAProgressBarWithTheShownPercentageAsItsValue_data();
  void IsAProgressBarWithTheShownPercentageAsItsValue();
  void LabelCentreLies60TwipsLeftOfAndAboveTheBarCentre();
  void FirstShowCentresTheWindowOnTheScreen();
  void HundredAndOneHidesAndKeepsBarAndCaption();
  void HundredAndOneOnANeverShownWindowKeepsItHidden();
  void MsgHidesTheBarAndPlacesTheLabelByItsPreviousSize();
  void MsgWithResetHidesTheWindowAndRestoresTheBar();
  void PaintsRedFillInsideTheFrame();
  void IsMappedWhenProgressReturns_data();
  void IsMappedWhenProgressReturns();
  void IsMadeHiddenAndShownByTheFirstProgress();
  void StaysAboveTheWindowItIsKeptAbove();

 private:
  QLabel* Display() { return window_->findChild<QLabel*>(); }
  std::unique_ptr<Template> window_;
};

void TemplateTest::init() { window_ = std::make_unique<Template>(); }

void TemplateTest::cleanup() { window_.reset(); }

void TemplateTest::IsABorderlessToolWindowThatTakesNoFocus() {
  const Qt::WindowFlags flags = window_->windowFlags();
  QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
  QVERIFY(flags.testFlag(Qt::Tool));  // no taskbar button
  QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
  QVERIFY(window_->testAttribute(Qt::WA_ShowWithoutActivating));
  QCOMPARE(window_->size(), ToPixels(kTemplateClient, ScreenDpi(*window_)));
}

void TemplateTest::ProgressSetsBarAndCaption_data() {
  QTest::addColumn<int>("percent");
  QTest::addColumn<float>("frontWidth");
  QTest::addColumn<QString>("caption");
  QTest::newRow("empty") << 0 << 0.0F << "0%";
  QTest::newRow("first step") << 1 << 48.15F << "1%";
  QTest::newRow("half") << 50 << 2407.5F << "50%";
  QTest::newRow("full") << 100 << 4815.0F << "100%";
  QTest::newRow("below zero is clamped") << -5 << 0.0F << "0%";
  QTest::newRow("lowest value") << -32768 << 0.0F << "0%";
}

void TemplateTest::ProgressSetsBarAndCaption() {
  QFETCH(int, percent);
  QFETCH(float, frontWidth);
  QFETCH(QString, caption);
  window_->Progress(static_cast<std::int16_t>(percent));
  QVERIFY(window_->isVisible());
  QCOMPARE(window_->FrontWidth(), frontWidth);
  QCOMPARE(window_->DisplayCaption(), caption);
  QVERIFY(window_->FrontVisible());
  QVERIFY(window_->BackVisible());
  // The label sizes itself to the caption, at 12 points.
  QCOMPARE(Display()->font().pointSize(), 12);
  QCOMPARE(Display()->size(), Display()->sizeHint());
}

void TemplateTest::IsAProgressBarWithTheShownPercentageAsItsValue_data() {
  QTest::addColumn<QList<int>>("percents");  // given to Progress in turn
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("valueText");
  QTest::addColumn<bool>("shown");
  QTest::newRow("never shown") << QList<int>{} << 0 << "X %" << false;
  QTest::newRow("first step") << QList<int>{1} << 1 << "1%" << true;
  QTest::newRow("rising") << QList<int>{10, 20, 30} << 30 << "30%" << true;
  QTest::newRow("full") << QList<int>{100} << 100 << "100%" << true;
  QTest::newRow("below zero counts as 0") << QList<int>{50, -5} << 0 << "0%" << true;
  QTest::newRow("hiding keeps the last value") << QList<int>{100, 101} << 100 << "100%" << false;
}

void TemplateTest::IsAProgressBarWithTheShownPercentageAsItsValue() {
  QFETCH(QList<int>, percents);
  QFETCH(int, value);
  QFETCH(QString, valueText);
  QFETCH(bool, shown);
  for (const int percent : percents) window_->Progress(static_cast<std::int16_t>(percent));
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window_.get());
  QVERIFY(bar != nullptr);
  QCOMPARE(bar->role(), QAccessible::ProgressBar);
  QCOMPARE(bar->text(QAccessible::Name), QString("Writing report"));
  QCOMPARE(bar->text(QAccessible::Value), valueText);
  // The percentage is the bar's value, not a label inside it.
  QCOMPARE(bar->childCount(), 0);
  QCOMPARE(bar->state().invisible, !shown);
  QAccessibleValueInterface* range = bar->valueInterface();
  QVERIFY(range != nullptr);
  QCOMPARE(range->currentValue().toInt(), value);
  QCOMPARE(range->minimumValue().toInt(), 0);
  QCOMPARE(range->maximumValue().toInt(), 100);
}

void TemplateTest::LabelCentreLies60TwipsLeftOfAndAboveTheBarCentre() {
  const QPointF barCentre(kBackRect.left + kBackRect.width / 2.0,
                          kBackRect.top + kBackRect.height / 2.0);
  const TwipsPerPixel factors = ScreenFactors(*window_);
  for (const std::int16_t percent : {0, 7, 100}) {
    window_->Progress(percent);
    const QRectF display = window_->DisplayGeometry();
    QCOMPARE(display.center(), barCentre - QPointF(60, 60));
    // The label really stands where the twips say, to the nearest pixel.
    QCOMPARE(Display()->pos(),
             QPoint(qRound(display.left() / factors.x), qRound(display.top() / factors.y)));
    QCOMPARE(display.size(),
             QSizeF(Display()->width() * factors.x, Display()->height() * factors.y));
  }
}

void TemplateTest::FirstShowCentresTheWindowOnTheScreen() {
  window_->Progress(1);
  const QRect screen = window_->screen()->geometry();
  QVERIFY2((window_->geometry().center() - screen.center()).manhattanLength() <= 1,
           qPrintable(QStringLiteral("window centre %1,%2")
                          .arg(window_->geometry().center().x())
                          .arg(window_->geometry().center().y())));
}

void TemplateTest::HundredAndOneHidesAndKeepsBarAndCaption() {
  window_->Progress(50);
  const QRectF display = window_->DisplayGeometry();
  for (const std::int16_t percent : {101, 32767}) {
    window_->Progress(percent);
    QVERIFY(!window_->isVisible());
    QCOMPARE(window_->FrontWidth(), 2407.5F);
    QCOMPARE(window_->DisplayCaption(), QStringLiteral("50%"));
    QCOMPARE(window_->DisplayGeometry(), display);
  }
  window_->Progress(100);
  QVERIFY(window_->isVisible());
}

void TemplateTest::HundredAndOneOnANeverShownWindowKeepsItHidden() {
  window_->Progress(101);
  QVERIFY(!window_->isVisible());
  QCOMPARE(window_->FrontWidth(), 615.0F);
  QCOMPARE(window_->DisplayCaption(), QStringLiteral("X %"));
  QCOMPARE(window_->DisplayGeometry().topLeft(), QPointF(840, 240));
}

void TemplateTest::MsgHidesTheBarAndPlacesTheLabelByItsPreviousSize() {
  window_->Progress(50);
  const QSizeF before = window_->DisplayGeometry().size();
  const QString message = QStringLiteral("Writing the list of primes");
  window_->Msg(message, false);
  QVERIFY(window_->isVisible());
  QVERIFY(!window_->FrontVisible());
  QVERIFY(!window_->BackVisible());
  QCOMPARE(window_->DisplayCaption(), message);
  const QRectF display = window_->DisplayGeometry();
  QCOMPARE(display.topLeft(), QPointF(2467.5 - before.width() / 2, 247.5 - before.height() / 2));
  QVERIFY(display.width() > before.width());
  // The bar stays hidden through Progress until a Msg with Reset.
  window_->Progress(30);
  QVERIFY(!window_->FrontVisible());
  QVERIFY(!window_->BackVisible());
}

void TemplateTest::MsgWithResetHidesTheWindowAndRestoresTheBar() {
  window_->Msg(QStringLiteral("Busy"), false);
  window_->Msg(QStringLiteral("ignored"), true);
  QVERIFY(!window_->isVisible());
  QVERIFY(window_->FrontVisible());
  QVERIFY(window_->BackVisible());
  QCOMPARE(window_->DisplayCaption(), QStringLiteral("Busy"));
}

void TemplateTest::PaintsRedFillInsideTheFrame() {
  window_->Progress(25);  // the fill ends well left of the label
  const QImage image = window_->grab().toImage();
  const TwipsPerPixel factors = ScreenFactors(*window_);
  const int left = qRound(kBackRect.left / factors.x);
  const int top = qRound(kBackRect.top / factors.y);
  const int middle = qRound((kBackRect.top + kBackRect.height / 2.0) / factors.y);
  const int frontEnd = left + qRound(window_->FrontWidth() / factors.x);
  const int right = qRound((kBackRect.left + kBackRect.width) / factors.x) - 1;
  const QColor windowText = window_->palette().color(QPalette::WindowText);
  const QColor background = window_->palette().color(QPalette::Window);
  struct Probe {
    int x;
    int y;
    QColor colour;
  };
  const Probe probes[] = {{left + 3, middle, Qt::red},       {left, middle, Qt::black},
                          {frontEnd - 1, middle, Qt::black}, {frontEnd - 10, top, Qt::black},
                          {frontEnd + 10, top, windowText},  {frontEnd + 10, middle, background},
                          {right, middle, windowText}};
  for (const Probe& probe : probes) {
    QVERIFY2(image.pixelColor(probe.x, probe.y) == probe.colour,
             qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                            .arg(probe.x)
                            .arg(probe.y)
                            .arg(image.pixelColor(probe.x, probe.y).name(), probe.colour.name())));
  }
}

void TemplateTest::IsMappedWhenProgressReturns_data() {
  QTest::addColumn<bool>("hideByMsg");
  QTest::addColumn<int>("shows");
  QTest::newRow("first show") << false << 1;
  QTest::newRow("shown again after 101") << false << 3;
  QTest::newRow("shown again after Msg with Reset") << true << 3;
}

// Painting reaches the screen only once the window is mapped, and nothing runs the event loop
// while the report is written, so each show must wait for it.
void TemplateTest::IsMappedWhenProgressReturns() {
  QFETCH(bool, hideByMsg);
  QFETCH(int, shows);
  for (int show = 1; show <= shows; ++show) {
    if (show > 1) {
      if (hideByMsg) {
        window_->Msg(QString(), true);
      } else {
        window_->Progress(101);
      }
    }
    window_->Progress(static_cast<std::int16_t>(10 * show));
    QVERIFY2(window_->testAttribute(Qt::WA_Mapped), qPrintable(QString::number(show)));
  }
}

void TemplateTest::IsMadeHiddenAndShownByTheFirstProgress() {
  QVERIFY(!window_->isVisible());
  window_->Progress(101);
  QVERIFY(!window_->isVisible());
  window_->Progress(40);
  QVERIFY(window_->isVisible());
  QVERIFY(window_->isWindow());
}

void TemplateTest::StaysAboveTheWindowItIsKeptAbove() {
  QWidget owner;
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  window_->KeepAbove(owner);
  window_->Progress(10);
  QVERIFY(window_->windowHandle() != nullptr);
  QCOMPARE(window_->windowHandle()->transientParent(), owner.windowHandle());
}

}  // namespace zorvane

QTEST_MAIN(zorvane::TemplateTest)
#include "template_test.moc"
