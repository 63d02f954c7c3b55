/*
 * Shows message boxes over a suitable window and passes the pressed button to a delegate. The
 * public box functions differ in the texts, buttons, alignment and tag they hand to Show, which
 * picks the host, builds the answer callback and aligns the labels. The calls do not wait for the
 * customer, so the answer arrives later and has to allow for a delegate that is gone by then.
 * QMVNoteOwnSave uses a box to report failed background saves without repeating itself.
 */
#include "foundation/QMVVugMsgBox.h"

#include "foundation/QMVCMacFilePath.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Window.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace
{

QPointer<QWidget>& Host()
{
    // A QPointer turns null when its widget is destroyed, so a host that has gone makes
    // CurrentHost fall through to the next choice.
    static QPointer<QWidget> host;
    return host;
}

QWidget* CurrentHost()
{
    if (Host())
        return Host();
    if (qmv::Window* window = qmv::Window::instance())
        return window->canvas();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isWindow())
            return widget;
    return nullptr;
}

QString TitleOrDefault(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("系统提示") : title;
}

QString FromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QStringList ButtonTitles(const QMVAlertViewDelegate* delegate, const QStringList* buttons)
{
    // A list that is given but empty differs from no list: it yields "确定" alone even with a
    // delegate, while a null list with a delegate adds "取消".
    if (buttons && !buttons->isEmpty())
        return *buttons;
    QStringList titles{QStringLiteral("确定")};
    if (delegate && !buttons)
        titles << QStringLiteral("取消");
    return titles;
}

Qt::Alignment ToAlignment(int alignment)
{
    switch (alignment)
    {
    case QMVTextAlignCenter:
        return Qt::AlignHCenter;
    case QMVTextAlignRight:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

qmv::Alert* Show(const QString& title, const QString& message, QMVAlertViewDelegate* delegate,
                 const QStringList& buttons, int alignment, int tag)
{
    QWidget* host = CurrentHost();
    // Tests for a null text, not an empty one: a null char pointer becomes a null QString and
    // shows nothing, while "" still brings up a box.
    if (message.isNull() || !host)
        return nullptr;
    qmv::Alert::Answer answer;
    if (delegate)
    {
        // The delegate is reached only while it lives.
        answer = [delegate, alive = delegate->AliveToken(), tag](int index)
        {
            // The flag is shared and outlives the delegate, so it can be read before the raw
            // pointer is touched.
            if (*alive)
                delegate->alertViewClickedButtonAtIndex(tag, index);
        };
    }
    // Without a delegate the answer is an empty function. The labels are then told apart by
    // comparing their text with the title, and their vertical alignment is kept.
    auto* alert = qmv::Alert::show(host, TitleOrDefault(title), message, buttons, std::move(answer));
    // The alignment is the message's; the title stays centred over it.
    if (alert)
        for (auto* label : alert->findChildren<QLabel*>())
            if (label->text() != alert->title())
                label->setAlignment((label->alignment() & Qt::AlignVertical_Mask) | ToAlignment(alignment));
    return alert;
}

} // namespace

void SetVugMsgBoxHost(QWidget* host)
{
    Host() = host;
}

qmv::Alert* VugMsgBox(const char* title, const char* message)
{
    return Show(FromUtf8(title), FromUtf8(message), nullptr, {QStringLiteral("确定")}, QMVTextAlignCenter, 0);
}

qmv::Alert* VugMsgBox3(const char* title, const char* message, QMVAlertViewDelegate* delegate,
                       const QStringList* buttons)
{
    return Show(FromUtf8(title), FromUtf8(message), delegate, ButtonTitles(delegate, buttons), QMVTextAlignCenter, 0);
}

qmv::Alert* VugMsgBox5(const QString& title, const QString& message, QMVAlertViewDelegate* delegate,
                       const QStringList* buttons, int alignment)
{
    return Show(title, message, delegate, ButtonTitles(delegate, buttons), alignment, 0);
}

qmv::Alert* VugMsgBox6(const QString& title, const QString& message, QMVAlertViewDelegate* delegate, int tag,
                       int alignment)
{
    return Show(title, message, delegate, ButtonTitles(delegate, nullptr), alignment, tag);
}

qmv::Alert* VugMsgBox7(const QString& title, const QString& message, QMVAlertViewDelegate* delegate,
                       const QStringList* buttons, int alignment, int tag)
{
    return Show(title, message, delegate, ButtonTitles(delegate, buttons), alignment, tag);
}

qmv::Alert* AfxVugMsgBoxEx(const QString& title, const QString& message, int alignment, int autoClose)
{
    auto* alert = Show(title, message, nullptr, {QStringLiteral("确定")}, alignment, 0);
    if (alert && (autoClose & 0xFF) != 0)
    {
        // The low byte decides whether the box closes, the remainder decides when: 3 closes after
        // 3 seconds, 256 has a low byte of 0 and stays open, and 255 gives 255 % 255 = 0 and
        // closes at once. A negative remainder is raised to 0.
        const int seconds = std::max(0, autoClose % 255);
        // The customer may have closed the box before the timer fires; the guard is null once it
        // is deleted, and isClosing covers a box on its way out.
        QPointer<qmv::Alert> guard(alert);
        qmv::Timer::singleShot(alert, seconds * 1000,
                               [guard]
                               {
                                   if (guard && !guard->isClosing())
                                       guard->close();
                               });
    }
    return alert;
}

bool QMVNoteOwnSave(bool saved)
{
    // One flag for all callers. It is set only when a box was really shown, so a failure with no
    // window to show it over is told at the next failure.
    static bool told = false;
    // Without a data folder (none chosen, or gone) nothing is kept, and there
    // is nothing to tell.
    if (const QString folder = QMVCMacFilePath::DataFolder(); folder.isEmpty() || !QFileInfo::exists(folder))
        return saved;
    if (saved)
        told = false;
    else if (!told)
        told = VugMsgBox("系统提示", "本机数据保存失败，请检查存储空间。") != nullptr;
    return saved;
}
