// Qt Test tests of the progress window on the offscreen platform with two screens
// (two_screens.json): bar, caption, label placement, hiding, the message mode, what it paints,
// the bar as assistive technology reads it, and how it is made hidden, kept above its owner and
// sized for its owner's screen.
#include "ui/qt/template.h"
#include "ui/qt/model_units.h"
#include "ui/qt/window_system.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <cmath>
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

// Whole pixels for a length in twips, rounded as the window model rounds: halves to even.
int Pixels(double twips, double twipsPerPixel) {
  return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

// What the window paints itself, without Display drawn over it: the bar on the background.
QImage BarImage(QWidget& window) {
  QPixmap pixmap(window.size());
  window.render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return pixmap.toImage();
}

// The bar as painted: whether Back's frame is drawn, and Front's width in pixels (its red fill
// and the 1-pixel outline either side), 0 when no Front is drawn.
struct PaintedBar {
  bool back = false;
  int frontWidth = 0;
  friend bool operator==(const PaintedBar&, const PaintedBar&) = default;
};

PaintedBar PaintedBarOf(QWidget& window) {
  const QImage image = BarImage(window);
  const TwipsPerPixel factors = ScreenFactors(window);
  const int left = Pixels(kBackRect.left, factors.x);
  const int right = Pixels(kBackRect.left + kBackRect.width, factors.x) - 1;
  const int middle = Pixels(kBackRect.top + kBackRect.height / 2.0, factors.y);
  int red = 0;
  for (int x = left; x <= right; ++x) red += image.pixelColor(x, middle) == QColor(Qt::red);
  const QColor background = window.palette().color(QPalette::Window);
  return PaintedBar{image.pixelColor(right, middle) != background, red == 0 ? 0 : red + 2};
}

// The pixel where a label of `size` pixels goes for its centre to lie on `centre` in twips.
QPoint PlaceCentredOn(QPointF centre, QSize size, TwipsPerPixel factors) {
  return QPoint(Pixels(centre.x() - size.width() * factors.x / 2, factors.x),
                Pixels(centre.y() - size.height() * factors.y / 2, factors.y));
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
  void StaysAboveItsOwner();
  void FirstShowTakesItsOwnersScreen();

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
  const PaintedBar expected{true, Pixels(frontWidth, ScreenFactors(*window_).x)};
  QCOMPARE(PaintedBarOf(*window_), expected);
  QCOMPARE(Display()->text(), caption);
  // The label sizes itself to the caption, at 12 points.
  QCOMPARE(Display()->font().pointSize(), 12);
  QCOMPARE(Display()->size(), Display()->sizeHint());
}

void TemplateTest::IsAProgressBarWithTheShownPercentageAsItsValue_data() {
  QTest::addColumn<QList<int>>("percents");  // given to Progress in turn
  QTest::addColumn<QString>("message");      // then given to Msg, unless empty
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("valueText");
  QTest::addColumn<bool>("shown");
  QTest::newRow("never shown") << QList<int>{} << QString() << 0 << "0%" << false;
  QTest::newRow("first step") << QList<int>{1} << QString() << 1 << "1%" << true;
  QTest::newRow("rising") << QList<int>{10, 20, 30} << QString() << 30 << "30%" << true;
  QTest::newRow("full") << QList<int>{100} << QString() << 100 << "100%" << true;
  QTest::newRow("below zero counts as 0") << QList<int>{50, -5} << QString() << 0 << "0%" << true;
  QTest::newRow("hiding keeps the last value")
      << QList<int>{100, 101} << QString() << 100 << "100%" << false;
  // The text says what the window shows; the number stays the last percentage.
  QTest::newRow("a message in place of the bar")
      << QList<int>{37} << QString("Busy") << 37 << "Busy" << true;
}

void TemplateTest::IsAProgressBarWithTheShownPercentageAsItsValue() {
  QFETCH(QList<int>, percents);
  QFETCH(QString, message);
  QFETCH(int, value);
  QFETCH(QString, valueText);
  QFETCH(bool, shown);
  for (const int percent : percents) window_->Progress(static_cast<std::int16_t>(percent));
  if (!message.isEmpty()) window_->Msg(message, false);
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
    QCOMPARE(Display()->pos(),
             PlaceCentredOn(barCentre - QPointF(60, 60), Display()->size(), factors));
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
  const QImage bar = BarImage(*window_);
  const QRect display = Display()->geometry();
  for (const std::int16_t percent : {101, 32767}) {
    window_->Progress(percent);
    QVERIFY(!window_->isVisible());
    QCOMPARE(BarImage(*window_), bar);
    QCOMPARE(Display()->text(), QStringLiteral("50%"));
    QCOMPARE(Display()->geometry(), display);
  }
  window_->Progress(100);
  QVERIFY(window_->isVisible());
}

void TemplateTest::HundredAndOneOnANeverShownWindowKeepsItHidden() {
  window_->Progress(101);
  QVERIFY(!window_->isVisible());
  // As the window was made: Front 615 twips wide, Display at 840, 240.
  const TwipsPerPixel factors = ScreenFactors(*window_);
  const PaintedBar designed{true, Pixels(615, factors.x)};
  QCOMPARE(PaintedBarOf(*window_), designed);
  QCOMPARE(Display()->text(), QStringLiteral("X %"));
  QCOMPARE(Display()->pos(), QPoint(Pixels(840, factors.x), Pixels(240, factors.y)));
}

void TemplateTest::MsgHidesTheBarAndPlacesTheLabelByItsPreviousSize() {
  window_->Progress(50);
  const QSize before = Display()->size();
  const QString message = QStringLiteral("Writing the list of primes");
  window_->Msg(message, false);
  QVERIFY(window_->isVisible());
  QCOMPARE(PaintedBarOf(*window_), PaintedBar{});
  QCOMPARE(Display()->text(), message);
  QCOMPARE(Display()->pos(),
           PlaceCentredOn(QPointF(2467.5, 247.5), before, ScreenFactors(*window_)));
  QVERIFY(Display()->width() > before.width());
  // The bar stays hidden through Progress until a Msg with Reset.
  window_->Progress(30);
  QCOMPARE(PaintedBarOf(*window_), PaintedBar{});
}

void TemplateTest::MsgWithResetHidesTheWindowAndRestoresTheBar() {
  window_->Msg(QStringLiteral("Busy"), false);
  window_->Msg(QStringLiteral("ignored"), true);
  QVERIFY(!window_->isVisible());
  const PaintedBar designed{true, Pixels(615, ScreenFactors(*window_).x)};
  QCOMPARE(PaintedBarOf(*window_), designed);
  QCOMPARE(Display()->text(), QStringLiteral("Busy"));
}

void TemplateTest::PaintsRedFillInsideTheFrame() {
  window_->Progress(25);  // the fill ends well left of the label
  const QImage image = window_->grab().toImage();
  const TwipsPerPixel factors = ScreenFactors(*window_);
  const int left = Pixels(kBackRect.left, factors.x);
  const int top = Pixels(kBackRect.top, factors.y);
  const int middle = Pixels(kBackRect.top + kBackRect.height / 2.0, factors.y);
  const int frontEnd = left + Pixels(kBackRect.width / 4.0, factors.x);
  const int right = Pixels(kBackRect.left + kBackRect.width, factors.x) - 1;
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

void TemplateTest::StaysAboveItsOwner() {
  QWidget owner;
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  window_->SetOwner(owner);
  window_->Progress(10);
  QVERIFY(window_->windowHandle() != nullptr);
  QCOMPARE(window_->windowHandle()->transientParent(), owner.windowHandle());
}

// Made on the first screen, the window is sized, drawn and centred for the screen its owner is on
// when it is first shown: the second, at 144 dpi.
void TemplateTest::FirstShowTakesItsOwnersScreen() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  QCOMPARE(screens.size(), 2);
  QScreen* second = screens.at(1);
  QCOMPARE(window_->screen(), screens.at(0));
  QWidget owner;
  owner.setScreen(second);
  owner.move(second->geometry().topLeft() + QPoint(40, 40));
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  QCOMPARE(owner.screen(), second);
  window_->SetOwner(owner);
  window_->Progress(50);
  const Dpi dpi = ScreenDpi(owner);
  QCOMPARE(dpi.x, 144.0);
  QCOMPARE(window_->size(), ToPixels(kTemplateClient, dpi));
  QCOMPARE(window_->screen(), second);
  QVERIFY((window_->geometry().center() - second->geometry().center()).manhattanLength() <= 1);
  const PaintedBar half{true, Pixels(2407.5, PixelsToTwips(1.0, dpi.x))};
  QCOMPARE(PaintedBarOf(*window_), half);
}

}  // namespace zorvane

QTEST_MAIN(zorvane::TemplateTest)
#include "template_test.moc"
