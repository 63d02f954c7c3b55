#pragma once

#include "foundation/QMVCMenuData.h"
#include "platform/ActionSheet.h"
#include "platform/View.h"
#include "ui/widgets/QMVCMenuMessageEx.h"

#include <QPointer>

#include <memory>

// One level of a menu as an action sheet: a group opens its level as a new
// sheet, "取消" goes back up a level or closes. The view removes itself when
// an entry is chosen; the owner hears the entry a moment later.
class QMVMyMenuActionSheet : public qmv::View, public QMVCMenuMessageEx
{
    Q_OBJECT
public:
    static constexpr int kLeafDelayMs = 200;
    static constexpr int kGroupDelayMs = 100;

    explicit QMVMyMenuActionSheet(QWidget* parent = nullptr);
    ~QMVMyMenuActionSheet() override;

    void CreateSheet(bool replace);
    void CreateSheet() { CreateSheet(true); }
    // The owner adopts QMVCMenuMessageEx; it is not owned.
    void setDelegate(QObject* owner) { m_delegate = owner; }
    void setTitle(const QString& title);
    void SetActionSheet(uint32_t nSheetID, std::shared_ptr<QMVCMenuData> menu);
    void OnOK();
    void OnCancel() {}
    void OnPopSubMenu();
    void OnReturnBack();
    void OnMenu(uint32_t, const QMVTMenuViewData*) override {}
    void actionSheetClickedButtonAtIndex(int index);

    qmv::ActionSheet* m_baseSheet() const { return m_sheet; }
    QMVCMenuData* m_pShowMenu() const { return m_showMenu; }
    uint32_t m_nActionSheetID = 0xFFFFFFFF;
    int m_nSelectIndex = -1;
    int m_nCancleID = -1;
    bool IsRemoved() const { return m_removed; }

private:
    void RemoveFromSuperview();
    void After(int ms, void (QMVMyMenuActionSheet::*step)());

    QPointer<qmv::ActionSheet> m_sheet;
    std::shared_ptr<QMVCMenuData> m_pMenu;
    QPointer<QMVCMenuData> m_showMenu;
    QPointer<QObject> m_delegate;
    QString m_title = QStringLiteral("  ");
    int m_nPending = 0;
    bool m_removed = false;
};
