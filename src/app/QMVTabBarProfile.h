#pragma once

#include "foundation/QMVCHqDataBuffer.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QMVUITabBarItem;

// One tab page of the tab profile, read from an item string of the form
// "page id|icon|selected icon|name|reserved 1|reserved 2".
class QMVPageInfoItem
{
public:
    // A new item filled from the UTF-8 item string; null for NULL or empty
    // text, or when splitting yields no field.
    static std::unique_ptr<QMVPageInfoItem> CreateByString(const char* text);

    // The tab item of the page (title, icons, background and the profile's
    // highlight image).
    std::shared_ptr<QMVUITabBarItem> CreateTabBarItem() const;

    // Page identifier of the tab: the key of the page table.
    uint32_t m_nPageID = 0;
    // Image names ("Name.png"), empty for no image.
    QString m_ImgNormal;
    QString m_ImgSelected;
    QString m_ImgBackground;
    QString m_nsPageName;
    // Read by the page table as the decimal variant of some root screens.
    QMVCHqDataBuffer m_pRev1;
    // Also the background image name when it holds ".png" after its start.
    QMVCHqDataBuffer m_pRev2;
};

// The tab pages and the display switches of the tab bar, from the section
// "FirstPageOrder" of the product settings.
class QMVTabBarProfile
{
public:
    QMVTabBarProfile();

    // (Re)reads the section from g_pSystermConfig.
    void LoadTabBarItem();
    // The display switches as they are before any key is read.
    void DefaultValue();
    bool HaveTabBarItem() const { return !m_ayTabBarItem.empty(); }

    std::vector<std::shared_ptr<QMVPageInfoItem>> m_ayTabBarItem;
    int32_t m_nDrawName = 0;
    // 0x00RRGGBB; used only when greater than 0, otherwise white.
    int32_t m_nDrawNameColor = -1;
    int32_t m_nDrawNameColorSel = -1;
    int32_t m_nAutoLayout = 0;
    // Tabs shown before the "more" item; negative shows every tab.
    int32_t m_nMaxDisplay = -1;
    // Highlight behind the selected item; empty for none.
    QString m_imgHight;
    int32_t m_nHandleMove = 0;
    int32_t m_nFixedIconWidth = 0;
    int32_t m_nDrawIconStyle = 0;
    int32_t m_nDrawSelectedStyle = 0;
    int32_t m_nDrawMiddleLine = 0;
    int32_t m_nMarginHead = 0;
    int32_t m_nMarginTail = 0;
    int32_t m_nMarginHeadEx = 0;
    int32_t m_nMarginTailEx = 0;
};

// Made and loaded once at start-up; null before that.
extern std::unique_ptr<QMVTabBarProfile> g_pQMVTabBarProfile;
