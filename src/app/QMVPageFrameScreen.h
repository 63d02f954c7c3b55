#pragma once

#include "foundation/QMVCMenuData.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>

#include <cstdint>
#include <memory>

class QAbstractButton;
class QLabel;

// The screen a tab lands on: its title in the navigation bar, its left menu
// from the page id, and the content area beside it that the page's own
// screens fill. Choosing a menu entry sends its function number.
class QMVPageFrameScreen : public qmv::Screen
{
    Q_OBJECT
public:
    static constexpr int kMenuWidth = 180;
    static constexpr int kRowHeight = 40;

    explicit QMVPageFrameScreen(uint32_t pageType, const QString& title);

    uint32_t m_nPageType = 0;
    const QMVCMenuData& LeftMenu() const { return *m_pLeftMenu; }
    // Reads the menu for the page again and rebuilds its rows.
    void ReloadLeftMenu();
    // The row of the menu entry with the name, or null.
    QAbstractButton* MenuButton(const QString& name) const;
    // The function number or market code of the last chosen entry.
    uint32_t m_nLastMenuID = 0;

protected:
    qmv::View* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void BuildRows();
    void Layout();

    std::shared_ptr<QMVCMenuData> m_pLeftMenu;
    QPointer<QScrollArea> m_pMenuArea;
    QPointer<QWidget> m_pContent;
    QPointer<QLabel> m_pTitle;
};
