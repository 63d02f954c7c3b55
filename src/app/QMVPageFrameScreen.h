#pragma once

#include "ui/QMVUIBaseIPadViewController.h"

#include <cstdint>

// The screen a tab lands on: a split screen with its title, its left menu
// from the page id, and the centre that the page's own screens fill.
// Choosing a menu entry that carries a function number sends it.
class QMVPageFrameScreen : public QMVUIBaseIPadViewController
{
    Q_OBJECT
public:
    explicit QMVPageFrameScreen(uint32_t pageType, const QString& title);

    using QMVUIBaseIPadViewController::OnMenu;
    void OnMenu(uint32_t menuType, const QMVTMenuViewData* item) override;
    // The function number or market code of the last chosen entry.
    uint32_t m_nLastMenuID = 0;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
