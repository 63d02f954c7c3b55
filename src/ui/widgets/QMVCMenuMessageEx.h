#pragma once

#include <cstdint>

struct QMVTMenuViewData;
class QMVMyMenuView;

// The owner of a menu hears the chosen entry. The item is the menu's own and
// is read during the call only; it is null for a row that holds no entry,
// which owners ignore.
class QMVCMenuMessageEx
{
public:
    virtual ~QMVCMenuMessageEx() = default;
    virtual void OnMenu(uint32_t nMenuType, const QMVTMenuViewData* item) = 0;
};

// The preferred report of the tree menu, for owners that want the view too.
class QMVMyMenuViewDelegate
{
public:
    virtual ~QMVMyMenuViewDelegate() = default;
    virtual void OnMenu(QMVMyMenuView* view, int32_t nMenuID, uint32_t nMenuType) = 0;
};
