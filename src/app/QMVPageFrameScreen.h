#pragma once

#include "foundation/QMVCMenuData.h"
#include "platform/Screen.h"
#include "ui/widgets/QMVCMenuMessageEx.h"
#include "ui/widgets/QMVMyMenuView.h"

#include <QLabel>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

// The screen a tab lands on: its title, its left menu from the page id, and
// the content area beside it that the page's own screens fill. Choosing a
// menu entry that carries a function number sends it.
class QMVPageFrameScreen : public qmv::Screen, public QMVCMenuMessageEx
{
    Q_OBJECT
public:
    static constexpr int kMenuWidth = 180;

    explicit QMVPageFrameScreen(uint32_t pageType, const QString& title);

    uint32_t m_nPageType = 0;
    const QMVCMenuData& LeftMenu() const { return *m_pLeftMenu; }
    QMVMyMenuView* LeftMenuView() const { return m_pMenuView; }
    // Reads the menu for the page again and shows it.
    void ReloadLeftMenu();
    void OnMenu(uint32_t nMenuType, const QMVTMenuViewData* item) override;
    // The function number or market code of the last chosen entry.
    uint32_t m_nLastMenuID = 0;

protected:
    qmv::View* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void Layout();

    std::shared_ptr<QMVCMenuData> m_pLeftMenu;
    // The top-level entries as read, which carry function numbers.
    std::vector<const QMVTMenuViewData*> m_ayTopLevel;
    QPointer<QMVMyMenuView> m_pMenuView;
    QPointer<QWidget> m_pContent;
    QPointer<QLabel> m_pTitle;
};
