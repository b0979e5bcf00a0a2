#include "Dialogs.h"

#include "Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {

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

std::string Title()
{
    return Application != nullptr ? Application->Title() : std::string();
}

// The one dialog type the program asks for: the information box.
TModalResult RunDialog(const std::string& text, TMsgDlgType /*type*/, TMsgDlgButtons buttons, int x,
                       int y)
{
    TMessageDialog dialog("Information", text, TMessageDialog::Icon::Information,
                          std::vector<TMsgDlgBtn>(buttons));
    return dialog.Run(x, y);
}

} // namespace

TMessageDialog::TMessageDialog(const std::string& caption, const std::string& text, Icon icon,
                               const std::vector<TMsgDlgBtn>& buttons)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString::fromStdString(caption));
    setModal(true);

    auto* message = new QLabel(Lines(text), this);
    message->setObjectName("text");
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int maxWidth = screen != nullptr ? screen->geometry().width() / 2 : 512;
    const QRect needed = message->fontMetrics().boundingRect(
        QRect(0, 0, maxWidth, 100000), Qt::TextWordWrap | Qt::AlignLeft, message->text());
    message->setFixedSize(needed.size());

    auto* body = new QHBoxLayout;
    if (icon != Icon::None) {
        auto* picture = new QLabel(this);
        picture->setObjectName("icon");
        picture->setPixmap(style()->standardIcon(IconPixmap(icon)).pixmap(32, 32));
        picture->setAlignment(Qt::AlignTop);
        body->addWidget(picture, 0, Qt::AlignTop);
    }
    body->addWidget(message);

    auto* row = new QHBoxLayout;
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
        push->setMinimumWidth(75);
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
    layout->addLayout(body);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TModalResult TMessageDialog::Run(int x, int y)
{
    adjustSize();
    if (x < 0 || y < 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
        x = area.x() + (area.width() - width()) / 2;
        y = area.y() + (area.height() - height()) / 2;
    } else if (Application != nullptr) {
        // A given point is a designed place, counted from where the design stands.
        const TDesktopFit& fit = Application->Desktop();
        const QPoint place = fit.Origin + ScaledPoint(QPoint(x, y), fit.Scale);
        x = place.x();
        y = place.y();
    }
    move(x, y);
    BelongToOpener();
    if (Application != nullptr) {
        Application->Raise(this);
    }
    const int result = exec();
    // Repainting after the box is gone, never inside it: the handler that asked runs on first.
    if (Application != nullptr) {
        Application->Uncover(this, frameGeometry());
        Application->Remove(this);
    }
    return static_cast<TModalResult>(result);
}

void TMessageDialog::BelongToOpener()
{
    // The window manager keeps a dialog above the window it belongs to; without one, some let
    // the window rise over its modal dialog, which then looks frozen.
    QWidget* opener = Application != nullptr ? Application->ActiveWindow() : nullptr;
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

void ShowMessage(const std::string& text)
{
    TMessageDialog dialog(Title(), text, TMessageDialog::Icon::None, {mbOK});
    dialog.Run();
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int /*helpContext*/)
{
    return RunDialog(text, type, buttons, -1, -1);
}

TModalResult MessageDlgPosHelp(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                               int /*helpContext*/, int x, int y,
                               const std::string& /*helpFileName*/)
{
    // No help button is offered, so the help file is never opened.
    return RunDialog(text, type, buttons, x, y);
}

void ShowErrorBox(const std::string& text)
{
    TMessageDialog dialog(Title(), text, TMessageDialog::Icon::Error, {mbOK});
    dialog.Run();
}
