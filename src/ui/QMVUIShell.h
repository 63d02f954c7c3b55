#pragma once

#include <QRect>
#include <QString>

#include <any>
#include <cstdint>
#include <memory>

namespace qmv
{
class NavigationController;
class Screen;
} // namespace qmv

class QMVCMenuData;
class QMVUINewsBar;

// What a command carries beside its function number: a number, or a record
// that stays the sender's and is read during the call only.
class QMVMsgParam
{
public:
    QMVMsgParam(uint32_t value = 0)
        : m_nValue(value)
    {
    }
    // A record (a stock, a tapped price cell, ...); null is a record of none.
    template <class T>
    QMVMsgParam(const T* record)
        : m_record(record)
    {
    }

    uint32_t Value() const { return m_nValue; }
    // The record when it is of type T, else null.
    template <class T>
    const T* Record() const
    {
        const auto* held = std::any_cast<const T*>(&m_record);
        return held ? *held : nullptr;
    }
    bool HasRecord() const { return m_record.has_value(); }

private:
    uint32_t m_nValue = 0;
    std::any m_record;
};

// What the interface bases need of the application above them: the command
// dispatcher, the page menus and the shell's shared bars. The application
// installs one at start-up; without one, commands go nowhere.
class QMVUIShell
{
public:
    virtual ~QMVUIShell() = default;

    // Runs the app command with the function number, to its end.
    virtual void OnMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam) = 0;
    // Fills menu with the left-menu entries of the page id.
    virtual void GetReportMarket(uint32_t nPageType, QMVCMenuData* menu)
    {
        (void)nPageType;
        (void)menu;
    }
    // Brings forward the root tab of the title (the last tab when none has it).
    virtual void ShowRootTab(const QString& title) { (void)title; }
    // The root controller of the tab of the title (its navigation stack), or
    // null when no tab has it.
    virtual qmv::Screen* RootTab(const QString& title)
    {
        (void)title;
        return nullptr;
    }
    // Makes the one news bar with the frame; null where the application has none.
    virtual QMVUINewsBar* MakeScrollerNews(const QRect& frame)
    {
        (void)frame;
        return nullptr;
    }
    // Dismisses the modal sheet that shows the screen (or one of its own).
    virtual void DismissModal(qmv::Screen* screen, bool animated)
    {
        (void)screen;
        (void)animated;
    }
    // Opens the trade login of the login type (1 stock trading) for the
    // asking screen.
    virtual void StockTradeLogin(qmv::Screen* asking, uint32_t loginType)
    {
        (void)asking;
        (void)loginType;
    }
    // Presents the pop-up as a form sheet over the presenting screen.
    virtual void PresentSheet(qmv::Screen* presenting, std::unique_ptr<qmv::NavigationController> pop, int type);
};

// The installed shell, or null. The shell is not owned.
QMVUIShell* QMVGetUIShell();
void QMVSetUIShell(QMVUIShell* shell);

// Sends a command to the shell; nothing without one.
void QMVUIOnMsg(int nMsg, const QMVMsgParam& wParam = {}, const QMVMsgParam& lParam = {});
