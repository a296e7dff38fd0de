// The progress window. It is driven while the report is written on the GUI thread, so it paints
// itself synchronously instead of waiting for the event loop.
#include "ui/template.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>

#include "ui/window_system.h"

namespace zorvane {

namespace {

constexpr int kDisplayPointSize = 12;
constexpr QColor kFrontFill(255, 0, 0);
// Each show waits for the window system to map the window (10 to 30 ms under Xvfb and openbox);
// the bound keeps a slow or absent window manager from stalling the report.
constexpr std::chrono::milliseconds kExposeWait(250);

// Ends a wait once the widget is mapped: its window has been exposed and the expose handled.
// An expose event can also be a stale "hidden" one left from an earlier hide.
class ExposeWatcher final : public QObject {
 public:
  ExposeWatcher(QEventLoop& loop, const QWidget& widget) : loop_(loop), widget_(widget) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      // Checked once this event has been handled.
      QTimer::singleShot(0, &loop_, [this] {
        if (widget_.testAttribute(Qt::WA_Mapped)) loop_.quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QEventLoop& loop_;
  const QWidget& widget_;
};

}  // namespace

Template::Template(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      display_(new QLabel(QStringLiteral("X %"), this)),
      factors_(ScreenTwipsPerPixel(*this)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(TwipsToPixels(kClientWidth, kClientHeight, factors_));
  // The label's size follows its font and caption; the font never changes after this.
  QFont font = display_->font();
  font.setPointSize(kDisplayPointSize);
  display_->setFont(font);
  display_->setAttribute(Qt::WA_TransparentForMouseEvents);
  display_->setContentsMargins(0, 0, 0, 0);
  display_->adjustSize();
  MoveDisplay();
}

void Template::Progress(std::int16_t Percent) {
  if (Percent > 100) {
    hide();
    return;
  }
  ShowWindow();
  const std::int16_t percent = std::max<std::int16_t>(Percent, 0);
  // Divide, then multiply, and keep single precision, as the bar always has.
  frontWidth_ = static_cast<float>(kBackWidth / 100.0 * percent);
  SetCaption(QString::number(percent) + QLatin1Char('%'));
  PlaceDisplay(DisplaySize());
  repaint();
}

void Template::Msg(const QString& Message, bool Reset) {
  if (Reset) {
    hide();
    frontVisible_ = true;
    backVisible_ = true;
    return;
  }
  ShowWindow();
  frontVisible_ = false;
  backVisible_ = false;
  // Placed by the size of the previous caption, then given the message.
  PlaceDisplay(DisplaySize());
  SetCaption(Message);
  repaint();
}

QString Template::DisplayCaption() const { return display_->text(); }

QRectF Template::DisplayGeometry() const {
  return QRectF(QPointF(displayLeft_, displayTop_), DisplaySize());
}

void Template::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // A 1-pixel outline drawn inside the shape's rectangle, as the shapes draw it.
  const auto outline = [&painter](const QRect& shape, const QColor& colour) {
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(shape.adjusted(0, 0, -1, -1));
  };
  if (backVisible_) {
    outline(ToPixels(kBackLeft, kBackTop, kBackWidth, kBackHeight),
            palette().color(QPalette::WindowText));
  }
  const QRect front = ToPixels(kBackLeft, kBackTop, frontWidth_, kBackHeight);
  if (frontVisible_ && front.width() > 0) {
    painter.fillRect(front, kFrontFill);
    outline(front, Qt::black);
  }
}

void Template::ShowWindow() {
  if (isVisible()) return;
  if (!everShown_) {
    everShown_ = true;
    SkipTaskbar(*this);
    const QScreen* target = screen();
    if (target != nullptr) move(target->geometry().center() - rect().center());
  }
  show();
  WaitUntilExposed();
}

// Until the window is mapped, repaint() draws nothing, and nothing else runs the event loop
// while the report is written. QWindow::isExposed() is no guide here: after a hide it stays true
// until the event loop has run. User input stays queued during the wait and is handled after the
// report, never in the middle of it.
void Template::WaitUntilExposed() {
  QWindow* window = windowHandle();
  if (window == nullptr || testAttribute(Qt::WA_Mapped)) return;
  QEventLoop loop;
  ExposeWatcher watcher(loop, *this);
  window->installEventFilter(&watcher);
  QTimer::singleShot(kExposeWait, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
  window->removeEventFilter(&watcher);
}

void Template::SetCaption(const QString& caption) {
  display_->setText(caption);
  display_->adjustSize();
}

void Template::PlaceDisplay(QSizeF displaySize) {
  displayTop_ = (kBackHeight + kBackTop) / 2.0 - displaySize.height() / 2.0;
  displayLeft_ = (kBackWidth + kBackLeft) / 2.0 - displaySize.width() / 2.0;
  MoveDisplay();
}

void Template::MoveDisplay() {
  display_->move(ToPixels(displayLeft_, displayTop_, 0, 0).topLeft());
}

QSizeF Template::DisplaySize() const {
  return QSizeF(display_->width() * factors_.x, display_->height() * factors_.y);
}

QRect Template::ToPixels(double left, double top, double width, double height) const {
  return QRect(TwipsToPixels(left, factors_.x), TwipsToPixels(top, factors_.y),
               TwipsToPixels(width, factors_.x), TwipsToPixels(height, factors_.y));
}

}  // namespace zorvane
