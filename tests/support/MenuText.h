#pragma once
// A menu tree as one line of text, for comparing: "A B H(X Y)", each leaf's
// id after "=" in hexadecimal when ids is set.
#include "foundation/QMVCMenuData.h"

#include <QStringList>

namespace testsupport
{

inline QString MenuText(const QMVCMenuData& menu, bool ids)
{
    QStringList parts;
    for (const auto& item : menu.m_ayMenuInfo)
    {
        if (item->m_pSubMenu)
            parts << item->m_strName + "(" + MenuText(*item->m_pSubMenu, ids) + ")";
        else
            parts << (ids ? QStringLiteral("%1=%2").arg(item->m_strName).arg(item->m_nID, 0, 16) : item->m_strName);
    }
    return parts.join(' ');
}

} // namespace testsupport
