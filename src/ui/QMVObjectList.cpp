#include "ui/QMVObjectList.h"

std::vector<QPointer<QObject>>& QMVObjectList::Items()
{
    if (!m_ayObject)
        m_ayObject.emplace();
    return *m_ayObject;
}

void QMVObjectList::Release()
{
    if (!m_ayObject)
        return;
    // Taken out first, so a destructor that reaches the list finds it gone.
    auto items = std::move(*m_ayObject);
    m_ayObject.reset();
    for (auto& item : items)
        delete item.data();
}
