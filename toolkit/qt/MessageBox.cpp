#include "qt/MessageBox.h"

#include "Rules.h"
#include "qt/Desktop.h"
#include "qt/WindowStack.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// Every box alike: the desktop's dialog text, never smaller than a parent reads with ease,
// and room around it.
constexpr int kSmallestTextPixels = 13;
constexpr int kMargin = 16;
constexpr int kIconToText = 12;
constexpr int kTextToButtons = 16;
constexpr int kBetweenButtons = 8;
constexpr int kTextToScrollBar = 8;
constexpr int kButtonWidth = 88;
constexpr int kIconSize = 32;

// The message, broken at word boundaries, and inside a word that is longer than a line (a
// long file name, say), so that no box is wider than it may be. The text stays as it was given.
class TMessageText : public QLabel
{
public:
    TMessageText(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setObjectName("text");
        setTextFormat(Qt::PlainText);
    }

    // Lines at most `width` wide; the label takes the size they need.
    void WrapTo(int width)
    {
        QString shown = text();
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        layout_.setText(shown);
        layout_.setFont(font());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_.setTextOption(option);
        qreal top = 0;
        qreal widest = 0;
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top));
            top += line.height();
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout_.endLayout();
        setFixedSize(static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(top)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        layout_.draw(&painter, QPointF(0, 0));
    }

private:
    QTextLayout layout_;
};

QFont DialogFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QFontInfo shown(font);
    font.setPixelSize(std::max(kSmallestTextPixels, shown.pixelSize()));
    return font;
}

// Where boxes may lie: the screen less its panels.
QRect WorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The frame a window manager puts round a box, as it puts round our windows; nothing without
// one.
QMargins ExpectedFrame()
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->isModal()) {
            const QRect frame = window->frameGeometry();
            const QRect client = window->geometry();
            return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                            frame.right() - client.right(), frame.bottom() - client.bottom());
        }
    }
    return {};
}

const char* ButtonText(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes:
        return "&Yes";
    case mbNo:
        return "&No";
    case mbOK:
        return "OK";
    }
    return "";
}

TModalResult ButtonResult(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    }
    return mrNone;
}

bool Has(const std::vector<TMsgDlgBtn>& buttons, TMsgDlgBtn button)
{
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

QStyle::StandardPixmap IconPixmap(TMessageDialog::Icon icon)
{
    return icon == TMessageDialog::Icon::Error ? QStyle::SP_MessageBoxCritical
                                               : QStyle::SP_MessageBoxInformation;
}

// A carriage return, alone or before a line feed, starts a new line.
QString Lines(const std::string& text)
{
    QString lines = QString::fromStdString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

// Lays the text out and puts it into the body of the dialog.
void FitText(QDialog& dialog, TMessageText& text, QHBoxLayout& body)
{
    // Half the work area wide; wider when that would make the box taller than the screen, and
    // scrolled when even the widest is.
    const QRect area = WorkArea();
    const QMargins frame = ExpectedFrame();
    const int roomX = area.width() - frame.left() - frame.right();
    const int roomY = area.height() - frame.top() - frame.bottom();
    text.WrapTo(area.width() / 2);
    body.addWidget(&text);
    const QSize around = dialog.layout()->totalSizeHint() - text.size();
    if (around.height() + text.height() <= roomY) {
        return;
    }
    text.WrapTo(std::max(area.width() / 2, roomX - around.width()));
    if (around.height() + text.height() <= roomY) {
        return;
    }
    body.removeWidget(&text);
    auto* scroll = new QScrollArea(&dialog);
    scroll->setObjectName("scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(&text);
    const int bar = scroll->verticalScrollBar()->sizeHint().width() + kTextToScrollBar;
    text.WrapTo(std::max(area.width() / 2, roomX - around.width() - bar));
    scroll->setFixedSize(text.width() + bar,
                         std::max(text.fontMetrics().height(), roomY - around.height()));
    body.addWidget(scroll);
}

} // namespace

TMessageDialog::TMessageDialog(const std::string& caption, const std::string& text, Icon icon,
                               const std::vector<TMsgDlgBtn>& buttons)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString::fromStdString(caption));
    setModal(true);

    setFont(DialogFont());

    auto* message = new TMessageText(Lines(text), this);
    auto* body = new QHBoxLayout;
    body->setSpacing(kIconToText);
    if (icon != Icon::None) {
        auto* picture = new QLabel(this);
        picture->setObjectName("icon");
        picture->setPixmap(style()->standardIcon(IconPixmap(icon)).pixmap(kIconSize, kIconSize));
        picture->setAlignment(Qt::AlignTop);
        body->addWidget(picture, 0, Qt::AlignTop);
    }

    auto* row = new QHBoxLayout;
    row->setSpacing(kBetweenButtons);
    row->addStretch();
    // The default is OK, else Yes; Escape answers Cancel, else No, else OK, when present.
    const TMsgDlgBtn defaultButton = Has(buttons, mbOK) ? mbOK : mbYes;
    if (Has(buttons, mbNo) || Has(buttons, mbOK)) {
        hasCancel_ = true;
        cancelButton_ = Has(buttons, mbNo) ? mbNo : mbOK;
    }
    for (const TMsgDlgBtn button : buttons) {
        auto* push = new QPushButton(ButtonText(button), this);
        push->setObjectName(ButtonText(button));
        push->setMinimumWidth(kButtonWidth);
        const TModalResult result = ButtonResult(button);
        connect(push, &QPushButton::clicked, this, [this, result] { done(result); });
        if (button == defaultButton) {
            push->setDefault(true);
            push->setFocus();
        }
        row->addWidget(push);
    }
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kTextToButtons);
    layout->addLayout(body);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitText(*this, *message, *body);
    body->addStretch(); // the text beside its icon in a box that its buttons make wider
}

TModalResult TMessageDialog::Run(TWindowStack& windows, int x, int y)
{
    adjustSize();
    if (x < 0 || y < 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
        x = area.x() + (area.width() - width()) / 2;
        y = area.y() + (area.height() - height()) / 2;
    }
    // Whole on the screen, frame included.
    const QRect work = WorkArea();
    const QMargins frame = ExpectedFrame();
    const TPoint place =
        FittedInto(Bounds(work.x(), work.y(), work.width(), work.height()), {x, y},
                   width() + frame.left() + frame.right(), height() + frame.top() + frame.bottom());
    move(place.X, place.Y);
    BelongTo(windows.ActiveWindow());
    // A box is part of its window, not a program of its own beside it in the taskbar.
    KeepOutOfTaskbar(*this);
    windows.Raise(this);
    const int result = exec();
    // Repainting after the box is gone, never inside it: the handler that asked runs on first.
    windows.Uncover(this, frameGeometry());
    windows.Remove(this);
    return static_cast<TModalResult>(result);
}

void TMessageDialog::BelongTo(QWidget* opener)
{
    // The window manager keeps a dialog above the window it belongs to; without one, some let
    // the window rise over its modal dialog, which then looks frozen.
    if (opener == nullptr || opener == this) {
        return;
    }
    winId();
    opener->winId();
    windowHandle()->setTransientParent(opener->windowHandle());
}

void TMessageDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (hasCancel_) {
            done(ButtonResult(cancelButton_));
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void TMessageDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    done(mrCancel);
}

void TMessageDialog::reject()
{
    done(mrCancel);
}

void RunErrorBox(const std::string& caption, const std::string& text, TWindowStack& windows)
{
    TMessageDialog dialog(caption, text, TMessageDialog::Icon::Error, {mbOK});
    dialog.Run(windows);
}
