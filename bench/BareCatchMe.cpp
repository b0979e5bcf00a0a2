// A bare Qt window drawing what the catch-me tick draws, once a second: ten dotted rings round
// the middle of a green window and the face at a new place. The yardstick for the game's tick.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kWidth = 1028;
constexpr int kHeight = 753;
constexpr int kFace = 30;

// Tick only changes face_ and marks what must be redrawn; paintEvent then rebuilds the picture
// from face_ and ticks_, clipped to the marked region.
class RingsWindow : public QWidget
{
public:
    RingsWindow()
    {
        setFixedSize(kWidth, kHeight);
        // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
        // exposed region itself, which its fillRect does.
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(1000);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        painter.fillRect(rect(), Qt::darkGreen);
        if (ticks_ == 0) {
            return;
        }
        const QPoint middle(kWidth / 2, kHeight / 2);
        QPen dots(Qt::black, 0);
        dots.setDashPattern({3.0, 3.0});
        painter.setBrush(Qt::darkGreen);
        // Largest first: each ellipse is filled, so a bigger one drawn later would cover those
        // inside it.
        for (int n = 10; n >= 1; --n) {
            const int r = 30 * n;
            painter.setPen(QPen(Qt::darkGreen, 0));
            // A one-pixel outline reaches one pixel beyond the rectangle's size, so 2 * r - 1
            // covers 2 * r pixels: 600 for the outermost ring, the square Tick marks.
            painter.drawEllipse(QRect(middle.x() - r, middle.y() - r, 2 * r - 1, 2 * r - 1));
            painter.setPen(dots);
            painter.drawEllipse(QRect(middle.x() - r, middle.y() - r, 2 * r - 1, 2 * r - 1));
        }
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::yellow);
        painter.drawEllipse(QRect(face_, QSize(kFace - 1, kFace - 1)));
        painter.drawEllipse(QRect(face_ + QPoint(9, 10), QSize(1, 2)));
        painter.drawEllipse(QRect(face_ + QPoint(19, 10), QSize(1, 2)));
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: 200 to
        // 340 degrees is the lower curve, the mouth.
        painter.drawArc(QRect(face_ + QPoint(4, 4), QSize(21, 21)), 200 * 16, 140 * 16);
    }

private:
    void Tick()
    {
        ++ticks_;
        // Taken before face_ changes, or the old face would stay on screen wherever it lay outside
        // the rings.
        const QRect before(face_, QSize(kFace, kFace));
        // bounded(n) stays below n, so x is at most 987 and y at most 712, and the 30-pixel face
        // always fits.
        face_ = QPoint(QRandomGenerator::global()->bounded(kWidth - 40),
                       QRandomGenerator::global()->bounded(kHeight - 40));
        const int r = 300;
        update(QRegion(kWidth / 2 - r, kHeight / 2 - r, 2 * r, 2 * r) + before +
               QRect(face_, QSize(kFace, kFace)));
    }

    QTimer timer_;
    QPoint face_{200, 200};
    int ticks_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RingsWindow window;
    window.move(1, 0);
    window.show();
    return QApplication::exec();
}
