#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QMVCMenuData;

// Item kinds of a menu (bits of m_nType).
namespace QMVMenuType
{
constexpr uint32_t Leaf = 0;
// A group: the item holds a sub-menu.
constexpr uint32_t Group = 0x10000;
// With Group: the sub-menu keeps its own parent.
constexpr uint32_t Foreign = 0x20000;
} // namespace QMVMenuType

// Modes of QMVCMenuData::RenameMenu.
namespace QMVRenameMode
{
constexpr int First = 1;    // stop at the first match
constexpr int SubMenus = 2; // search the sub-menus too
} // namespace QMVRenameMode

// One menu item.
struct QMVTMenuViewData
{
    QMVTMenuViewData() = default;
    QMVTMenuViewData(uint32_t type, uint32_t id, const QString& name)
        : m_nType(type)
        , m_nID(id)
        , m_strName(name)
    {
    }

    uint32_t m_nType = QMVMenuType::Leaf;
    // The entry id of a leaf.
    uint32_t m_nID = 0xFFFFFFFF;
    QString m_strName;
    // A group shown open.
    bool m_bExpand = false;
    // Depth of a shown row.
    int m_nLayer = 0;
    // Number of the row it was opened from; 0 for top-level items.
    uint32_t m_pParent = 0;
    // The sub-menu of a group.
    std::shared_ptr<QMVCMenuData> m_pSubMenu;
};

// One level of a menu tree. Items are shared: a copied level holds the same
// item objects. A level's parent is a guarded reference, null once the parent
// has gone.
class QMVCMenuData : public QObject
{
public:
    QMVCMenuData() = default;

    int GetCount() const { return int(m_ayMenuInfo.size()); }
    // The item at the index; null outside the list.
    QMVTMenuViewData* GetDataAt(int index) const;
    void ClearData() { m_ayMenuInfo.clear(); }
    void ClearMenu() { m_ayMenuInfo.clear(); }
    // Becomes a shallow copy of other: its type, parent, name, open flag and
    // items (the same objects); nothing for null.
    void Copy(const QMVCMenuData* other);

    // Appends a leaf; a null name gives " ".
    QMVTMenuViewData* AppendMenu(uint32_t nType, uint32_t nID, const QString& nsName, bool bExpand = false,
                                 uint32_t pParent = 0, int nLayer = 0);
    // The name as UTF-8 C text (GB18030 when it is not UTF-8; NULL gives " ").
    QMVTMenuViewData* AppendMenu(uint32_t nType, uint32_t nID, const char* szName);
    // Appends a group holding subMenu; with Group and not Foreign in the type
    // this level becomes the sub-menu's parent.
    QMVTMenuViewData* AppendMenu(uint32_t nType, std::shared_ptr<QMVCMenuData> subMenu, const QString& nsName,
                                 bool bExpand = false, uint32_t pParent = 0, int nLayer = 0);
    // Appends the given items.
    void AppendMenuData(const std::vector<std::shared_ptr<QMVTMenuViewData>>& items);
    // Appends the items of another menu (the same objects); nothing for null
    // or for this menu itself.
    void AddMenu(const QMVCMenuData* other)
    {
        if (other && other != this)
            AppendMenuData(other->m_ayMenuInfo);
    }
    // Gives the item with the id the name (" " for null); 1 when one got it.
    int RenameMenu(uint32_t nID, const QString& nsName, int nMode);

    uint32_t m_nType = 0;
    QPointer<QMVCMenuData> m_pParent;
    QString m_strName;
    bool m_bExpand = false;
    std::vector<std::shared_ptr<QMVTMenuViewData>> m_ayMenuInfo;
};
