#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace qmv
{
class Alert;
}

// What a message box tells its delegate when a button is pressed: the tag the
// box was shown with and the index of the button ("确定" is 0). A delegate that
// is destroyed before the answer is not called.
class QMVAlertViewDelegate
{
public:
    QMVAlertViewDelegate() = default;
    QMVAlertViewDelegate(const QMVAlertViewDelegate&) = delete;
    QMVAlertViewDelegate& operator=(const QMVAlertViewDelegate&) = delete;
    virtual ~QMVAlertViewDelegate() { *m_alive = false; }

    virtual void alertViewClickedButtonAtIndex(int tag, int buttonIndex)
    {
        (void)tag;
        (void)buttonIndex;
    }

    std::shared_ptr<const bool> AliveToken() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Text alignment of a message box's labels.
enum QMVTextAlignment
{
    QMVTextAlignLeft = 0,
    QMVTextAlignCenter = 1,
    QMVTextAlignRight = 2
};

// The widget message boxes are shown over; by default the canvas of the
// client's window, else the active window, else the first visible one.
void SetVugMsgBoxHost(QWidget* host);

// The message boxes. Each returns at once with the box shown (null when
// nothing is shown: no message, or no window to show it over). An empty title
// gives "系统提示"; messages are shown as plain text.

// One "确定" button, no delegate.
qmv::Alert* VugMsgBox(const char* title, const char* message);
// The list's first title is button 0 ("确定" without a list); with a delegate
// and no list "取消" follows as button 1. Labels centred.
qmv::Alert* VugMsgBox3(const char* title, const char* message, QMVAlertViewDelegate* delegate,
                       const QStringList* buttons);
// As VugMsgBox3 with string texts and the given alignment; tag 0.
qmv::Alert* VugMsgBox5(const QString& title, const QString& message, QMVAlertViewDelegate* delegate,
                       const QStringList* buttons, int alignment);
// "确定" (0) and, with a delegate, "取消" (1); the delegate is told the tag.
qmv::Alert* VugMsgBox6(const QString& title, const QString& message, QMVAlertViewDelegate* delegate, int tag,
                       int alignment);
// As VugMsgBox5 with a tag.
qmv::Alert* VugMsgBox7(const QString& title, const QString& message, QMVAlertViewDelegate* delegate,
                       const QStringList* buttons, int alignment, int tag);
// One "确定" button; when the low byte of autoClose is not 0 the box closes
// itself after (autoClose mod 255) seconds.
qmv::Alert* AfxVugMsgBoxEx(const QString& title, const QString& message, int alignment, int autoClose);

// What the client keeps of its own accord (the recently viewed stocks, the
// server lists, the last login's names, the counters) is written without the
// customer asking: a failed write of it says so once, "本机数据保存失败，请检查存储空间。",
// and again only after such a write has succeeded since; nothing without a
// data folder (none chosen, or gone). Returns saved.
bool QMVNoteOwnSave(bool saved);
