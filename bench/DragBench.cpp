// The cost of one drag move on the tangram board (the move handler with one piece dragged: the
// strip, six pieces, the erased and the moved piece, and the window brought up to date) as the
// median of 10 000 moves, beside the cost of filling the whole window surface once.
//   build/bench/drag_bench [MOVES]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "Forms.h"
#include "QtAccess.h"
#include "Unit5.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct MainForm : TForm
{
    MainForm() : TForm(100, 100) {}
};
MainForm* Form1 = nullptr;

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), Widget(Form5)->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(Widget(Form5), &event);
}

// Microseconds of one call of work followed by the window's repaint.
template <class Work> double Timed(Work&& work)
{
    const auto start = Clock::now();
    work();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    QApplication qt(argc, argv);
    TApplication application(argv[0]);
    application.Initialize();
    application.CreateForm(Form1);
    application.CreateForm(Form5);
    Form5->Show();
    QCoreApplication::processEvents();
    Tangram.ScatterOnPaint = false;

    // Drag the square: laid clear of the others, which may cover its centre on the diagonal,
    // pressed on its centre, then moved about the board.
    const QPoint square(580, 300);
    Tangram.PieceX[6] = square.x();
    Tangram.PieceY[6] = square.y();
    Form5->Invalidate();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    Send(QEvent::MouseButtonPress, square, Qt::LeftButton, Qt::LeftButton);
    if (!Tangram.DragFlag[6]) {
        std::fprintf(stderr, "drag_bench: the square was not picked\n");
        return 1;
    }
    std::vector<double> move;
    move.reserve(static_cast<std::size_t>(moves));
    for (int i = 0; i < moves; ++i) {
        const QPoint at(100 + (i * 7) % 350, 100 + (i * 3) % 250);
        move.push_back(Timed([&] { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }));
    }
    Send(QEvent::MouseButtonRelease, QPoint(300, 300), Qt::LeftButton, Qt::NoButton);

    std::vector<double> fill;
    fill.reserve(1001);
    for (int i = 0; i < 1001; ++i) {
        fill.push_back(Timed([&] {
            Form5->Canvas->Brush.Color = i % 2 ? clWhite : clBackground;
            Form5->Canvas->Pen.Color = Form5->Canvas->Brush.Color;
            Form5->Canvas->Rectangle(0, 0, Form5->ClientWidth(), Form5->ClientHeight());
        }));
    }
    const double moveCost = Median(move);
    const double fillCost = Median(fill);
    std::printf("drag move (median of %d): %.1f us\n", moves, moveCost);
    std::printf("fill of 1024 x 729 (median of 1001): %.1f us\n", fillCost);
    std::printf("ratio: %.2f (goal: at most 1.0)\n", moveCost / fillCost);
    return 0;
}
