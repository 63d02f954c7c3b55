/*
 * Keeps a menu as a list of shared items, some holding a submenu, so that menus can form a tree.
 * The AppendMenu overloads all end in the one that builds the item, and return a pointer that the
 * list still owns.
 */
#include "foundation/QMVCMenuData.h"

#include "foundation/QMVTextUtil.h"

namespace
{
QString OrBlank(const QString& name)
{
    // Only a null name becomes a space; an empty, non-null one is kept.
    return name.isNull() ? QStringLiteral(" ") : name;
}
} // namespace

QMVTMenuViewData* QMVCMenuData::GetDataAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_ayMenuInfo[std::size_t(index)].get();
}

void QMVCMenuData::Copy(const QMVCMenuData* other)
{
    if (!other || other == this)
        return;
    // Copies the pointers, not the items, so an item renamed through one menu changes in both.
    m_ayMenuInfo = other->m_ayMenuInfo;
    m_nType = other->m_nType;
    m_pParent = other->m_pParent;
    m_strName = other->m_strName;
    m_bExpand = other->m_bExpand;
}

QMVTMenuViewData* QMVCMenuData::AppendMenu(uint32_t nType, uint32_t nID, const QString& nsName, bool bExpand,
                                           uint32_t pParent, int nLayer)
{
    auto item = std::make_shared<QMVTMenuViewData>(nType, nID, OrBlank(nsName));
    item->m_bExpand = bExpand;
    item->m_pParent = pParent;
    item->m_nLayer = nLayer;
    m_ayMenuInfo.push_back(item);
    return item.get();
}

QMVTMenuViewData* QMVCMenuData::AppendMenu(uint32_t nType, uint32_t nID, const char* szName)
{
    return AppendMenu(nType, nID, AllocMultChar(szName));
}

QMVTMenuViewData* QMVCMenuData::AppendMenu(uint32_t nType, std::shared_ptr<QMVCMenuData> subMenu, const QString& nsName,
                                           bool bExpand, uint32_t pParent, int nLayer)
{
    QMVTMenuViewData* item = AppendMenu(nType, 0, nsName, bExpand, pParent, nLayer);
    // Only a Group item without the Foreign bit makes this menu the submenu's parent. It must
    // happen before the move below empties subMenu.
    if (subMenu && (nType & QMVMenuType::Group) && !(nType & QMVMenuType::Foreign))
        subMenu->m_pParent = this;
    item->m_pSubMenu = std::move(subMenu);
    return item;
}

void QMVCMenuData::AppendMenuData(const std::vector<std::shared_ptr<QMVTMenuViewData>>& items)
{
    for (const auto& item : items)
    {
        if (item)
            m_ayMenuInfo.push_back(item);
    }
}

int QMVCMenuData::RenameMenu(uint32_t nID, const QString& nsName, int nMode)
{
    int renamed = 0;
    for (const auto& item : m_ayMenuInfo)
    {
        // An item that opens a submenu is not renamed itself, even when its id matches.
        if (item->m_nID == nID && !item->m_pSubMenu)
        {
            item->m_strName = OrBlank(nsName);
            renamed = 1;
            if (nMode & QMVRenameMode::First)
                return 1;
        }
        // Each submenu is searched when its item is reached, so First stops at the earliest match,
        // depth first. The comparison with this keeps a menu listed as its own submenu from
        // recursing into itself.
        if ((nMode & QMVRenameMode::SubMenus) && item->m_pSubMenu && item->m_pSubMenu.get() != this &&
            item->m_pSubMenu->RenameMenu(nID, nsName, nMode))
        {
            renamed = 1;
            if (nMode & QMVRenameMode::First)
                return 1;
        }
    }
    return renamed;
}
