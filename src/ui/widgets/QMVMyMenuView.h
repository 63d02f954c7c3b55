#pragma once

#include "foundation/QMVCMenuData.h"
#include "platform/TableView.h"
#include "platform/View.h"

#include <QPointer>
#include <QSizeF>

#include <memory>

class QPushButton;

// A menu tree as a table of its visible rows: a group opens and closes in
// place, indented by depth, with an optional bottom toolbar "退出菜单" /
// "上级菜单". The owner passes its menu with SetMenu (the view then rewrites
// that very object as groups open and close) and hears the chosen entry.
class QMVMyMenuView : public qmv::View, public qmv::TableSource
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 43;
    static constexpr int kMinRows = 25;
    static constexpr int kToolbarHeight = 44;
    static constexpr int kLeafDelayMs = 200;
    static constexpr int kGroupDelayMs = 100;
    // Entry ids that never report, and that open like a group.
    static constexpr int32_t kNoReportID = -1;
    static constexpr int32_t kOpenID = -2;

    explicit QMVMyMenuView(QWidget* parent = nullptr);
    ~QMVMyMenuView() override;

    void InitData();
    void setFrame(const QRect& frame) override;
    void CreateTableAndToolbar(const QRect& frame);

    // The owner adopts QMVMyMenuViewDelegate or QMVCMenuMessageEx (or both);
    // it is not owned.
    void setDelegate(QObject* owner, uint32_t nMenuType);
    QObject* delegate() const { return m_delegate; }

    void ClearMenu();
    void CreateMenu();
    void DestoryMenu();
    void AppendMenu(uint32_t nType, uint32_t nID, const QString& nsName);
    void AppendMenu(uint32_t nType, uint32_t nID, const char* szName);
    void AppendMenuData(const std::vector<std::shared_ptr<QMVTMenuViewData>>& items);
    void ScrollToFirst();
    // The menu is the owner's and must outlive the view or be replaced.
    void SetMenu(QMVCMenuData* menu);
    void reloadData();
    void OnSendMenuID();
    bool OpenWithID(int32_t nID, QMVCMenuData* menu);
    static bool FindMenuByID(int32_t nID, const QMVCMenuData* menu, int* nIndex);
    void OpenMenuByIndex(int nIndex, int32_t nMenuID);
    void OnPopSubMenu();
    const QMVTMenuViewData* HiddenPopMenu(int nPos);
    void SetDefaultID(int32_t nID) { m_nDefaultID = nID; }
    void OnReturnAll();
    void OnReturnBack();
    void OnEnableBack(bool enable);
    void SetSelect(int row);

    // Rows as the table shows them.
    QString RowText(int row) const;

    qmv::TableView* m_tvMenu() const { return m_table; }
    QWidget* m_tbToolbar() const { return m_toolbar; }
    QPushButton* BackButton() const { return m_backButton; }
    QMVCMenuData* m_pMenu() const { return m_menu; }
    QMVCMenuData* m_pMenuShow() const { return m_menuShow; }

    int m_nSelectIndex = -1;
    int32_t m_nDefaultID = -1;
    bool m_bHaveToolbar = false;
    QSizeF m_szMargen{0, 0};
    bool m_bHiddenSubMenu = true;
    int m_nSubMenuCount = 0;
    int m_nPreSelectIndex = 0;

    // TableSource
    int numberOfRows(const qmv::TableView&, int section) override;
    qmv::TableCell* cellForRow(qmv::TableView&, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return kRowHeight; }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }
    void didSelectRow(qmv::TableView&, qmv::IndexPath path) override;

private:
    QMVTMenuViewData* ItemAt(int row) const;
    // Counts the taps, so that a tap's delayed step knows whether a later
    // one has come.
    int m_nTapSerial = 0;
    void MarkDefaultRow();
    void Refill(std::vector<std::shared_ptr<QMVTMenuViewData>> rows);
    void Reshaped();
    void OpenGroup(int row);
    int CountShownUnder(int row);
    void ScrollToCurrent();

    qmv::TableView* m_table = nullptr;
    QWidget* m_toolbar = nullptr;
    QPushButton* m_backButton = nullptr;
    QPointer<QMVCMenuData> m_menu;
    QPointer<QMVCMenuData> m_menuShow;
    std::unique_ptr<QMVCMenuData> m_ownMenu;
    QPointer<QObject> m_delegate;
    uint32_t m_nMenuType = 0xFFFFFFFF;
    bool m_bReshaping = false;
};
