/*
 * Walks a menu tree one level at a time through an action sheet. SetActionSheet stores the menu
 * and queues CreateSheet; the sheet's callback lands in actionSheetClickedButtonAtIndex, which
 * sorts the tap into cancel, leaf or group and has After run the matching step. m_showMenu is the
 * level on display: OnPopSubMenu moves it down, OnReturnBack moves it up, and both rebuild the
 * sheet. The view's own deletion waits until no delayed step is pending.
 */
#include "ui/widgets/QMVMyMenuActionSheet.h"

#include "platform/ActionSheet.h"
#include "platform/Clock.h"

#include <QTimer>

QMVMyMenuActionSheet::QMVMyMenuActionSheet(QWidget* parent)
    : qmv::View(parent)
{
}

QMVMyMenuActionSheet::~QMVMyMenuActionSheet()
{
    if (m_sheet)
        m_sheet->close();
}

void QMVMyMenuActionSheet::CreateSheet(bool replace)
{
    if (replace && m_sheet)
    {
        m_sheet->close();
        // Cleared by hand so that the check below finds no sheet, whether or not close() has
        // destroyed the old one yet.
        m_sheet = nullptr;
    }
    if (m_sheet || !m_showMenu)
        return;
    QStringList buttons;
    for (int i = 0; i < m_showMenu->GetCount(); ++i)
    {
        const QMVTMenuViewData* item = m_showMenu->GetDataAt(i);
        // A missing entry still takes a button with an empty text, so that button index and menu
        // row stay equal.
        buttons << (item ? item->m_strName : QString());
    }
    // Cancel comes right after the entries: three entries take 0 to 2 and cancel is 3.
    m_nCancleID = int(buttons.size());
    buttons << QStringLiteral("取消");
    QPointer<QMVMyMenuActionSheet> self(this);
    m_sheet = new qmv::ActionSheet(this, m_title, buttons,
                                   [self](int index)
                                   {
                                       if (self)
                                           self->actionSheetClickedButtonAtIndex(index);
                                   });
    m_sheet->setCancelIndex(m_nCancleID);
}

void QMVMyMenuActionSheet::setTitle(const QString& title)
{
    // The sheet's title is fixed when it is made; a later one shows on the next level.
    m_title = title;
}

void QMVMyMenuActionSheet::SetActionSheet(uint32_t nSheetID, std::shared_ptr<QMVCMenuData> menu)
{
    m_nActionSheetID = nSheetID;
    m_pMenu = std::move(menu);
    // m_pMenu keeps the root alive; m_showMenu is a QPointer that owns nothing and turns null when
    // its level is destroyed.
    m_showMenu = m_pMenu.get();
    // Made on the next turn of the loop, after the owner has set the rest.
    QPointer<QMVMyMenuActionSheet> self(this);
    QMetaObject::invokeMethod(
        this,
        [self]
        {
            if (self)
                self->CreateSheet();
        },
        Qt::QueuedConnection);
}

void QMVMyMenuActionSheet::After(int ms, void (QMVMyMenuActionSheet::*step)())
{
    ++m_nPending;
    qmv::Timer::singleShot(this, ms,
                           [this, step]
                           {
                               // Lowered before the step runs, because a step that removes the
                               // view, as OnReturnBack does on the root level, must already find
                               // the count at zero.
                               --m_nPending;
                               (this->*step)();
                               if (m_removed && m_nPending == 0)
                                   deleteLater();
                           });
}

void QMVMyMenuActionSheet::RemoveFromSuperview()
{
    if (m_removed)
        return;
    m_removed = true;
    hide();
    // The pending answer keeps the view until it has been given.
    if (m_nPending == 0)
        deleteLater();
}

void QMVMyMenuActionSheet::actionSheetClickedButtonAtIndex(int index)
{
    m_nSelectIndex = index;
    m_sheet = nullptr;
    if (!m_showMenu)
    {
        RemoveFromSuperview();
        return;
    }
    if (index == m_nCancleID)
    {
        After(kGroupDelayMs, &QMVMyMenuActionSheet::OnReturnBack);
        return;
    }
    const QMVTMenuViewData* item = m_showMenu->GetDataAt(index);
    if (!item)
    {
        RemoveFromSuperview();
        return;
    }
    if ((item->m_nType & QMVMenuType::Group) == 0)
    {
        // The order matters: After raises the pending count first, so the removal only hides the
        // view and the deletion follows once OnOK has run.
        After(kLeafDelayMs, &QMVMyMenuActionSheet::OnOK);
        RemoveFromSuperview();
        return;
    }
    After(kGroupDelayMs, &QMVMyMenuActionSheet::OnPopSubMenu);
}

void QMVMyMenuActionSheet::OnOK()
{
    if (!m_delegate || !m_showMenu)
        return;
    if (m_nSelectIndex < 0 || m_nSelectIndex >= m_showMenu->GetCount())
        return;
    if (auto* owner = dynamic_cast<QMVCMenuMessageEx*>(m_delegate.data()))
        owner->OnMenu(m_nActionSheetID, m_showMenu->GetDataAt(m_nSelectIndex));
}

void QMVMyMenuActionSheet::OnPopSubMenu()
{
    if (!m_showMenu)
        return;
    const QMVTMenuViewData* item = m_showMenu->GetDataAt(m_nSelectIndex);
    if (!item || (item->m_nType & QMVMenuType::Group) == 0 || !item->m_pSubMenu)
        return;
    QMVCMenuData* sub = item->m_pSubMenu.get();
    // OnReturnBack climbs by this link, so it is filled in on the way down when the submenu has
    // none.
    if (!sub->m_pParent)
        sub->m_pParent = m_showMenu.data();
    m_showMenu = sub;
    CreateSheet(true);
}

void QMVMyMenuActionSheet::OnReturnBack()
{
    if (!m_showMenu || m_showMenu == m_pMenu.get())
    {
        RemoveFromSuperview();
        return;
    }
    if (m_showMenu->m_pParent)
    {
        m_showMenu = m_showMenu->m_pParent.data();
        CreateSheet(true);
    }
}
