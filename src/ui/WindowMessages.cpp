#include "ui/WindowMessages.h"

#include "ui/QtValues.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <array>

namespace fretscape {

namespace {

// Message texts break lines with "\r" or "\r\n".
QString messageText(std::string_view text)
{
    QString s = qs(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace

WindowMessages::WindowMessages(QWidget &window, Answerer answerer, std::function<void()> beeps)
    : window_(window), answerer_(std::move(answerer)), beeps_(std::move(beeps))
{
}

MessageAnswer WindowMessages::message(std::string_view text, MessageIcon icon,
                                      MessageButtons buttons)
{
    // A box opened while a slider reports its value would take the mouse
    // release from the slider, which then keeps stepping: it waits.
    if (sliding && buttons == MessageButtons::Ok) {
        QTimer::singleShot(0, &window_, [this, text = std::string(text), icon] {
            message(text, icon, MessageButtons::Ok);
        });
        return MessageAnswer::Ok;
    }
    return messageOver(window_.isVisible() ? &window_ : nullptr, text, icon, buttons);
}

MessageAnswer WindowMessages::messageOver(QWidget *parent, std::string_view text, MessageIcon icon,
                                          MessageButtons buttons)
{
    if (answerer_)
        return answerer_(std::string(text), icon, buttons);
    static constexpr std::array<QMessageBox::Icon, 4> icons
        = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Critical,
           QMessageBox::Question};
    QMessageBox box(icons[static_cast<std::size_t>(icon)], QStringLiteral("Fretscape"),
                    messageText(text), QMessageBox::NoButton, parent);
    // The text as the program gave it, line breaks and all, for whoever reads the box.
    box.setProperty("messageText", QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // A box shown during start-up stands above the start-up panel, which
    // stays on top, and takes the keyboard so that Enter answers it.
    if (startUpPanel_ != nullptr && startUpPanel_->isVisible()) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        QTimer::singleShot(0, &box, [&box] {
            box.raise();
            box.activateWindow();
        });
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    default: return MessageAnswer::Cancel;
    }
}

void WindowMessages::beep()
{
    if (beeps_)
        beeps_();
    else
        QApplication::beep();
}

void WindowMessages::processEvents()
{
    QCoreApplication::processEvents();
}

void WindowMessages::paintPending()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace fretscape
