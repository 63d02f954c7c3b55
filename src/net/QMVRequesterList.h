#pragma once

#include "net/QMVCommEvents.h"

#include <cstddef>
#include <vector>

// The requesters registered with a connection, in registration order. A
// requester may register or leave while the list is being walked (a reply
// handler that closes its screen): a removed entry is then only cleared, so
// the walk goes on over the entries that are left, and the list closes up
// when the walk is over.
class QMVRequesterList
{
public:
    // False for null and for a requester already registered.
    bool Add(CCommMsg* requester)
    {
        if (!requester || Contains(requester))
            return false;
        m_items.push_back(requester);
        return true;
    }
    // False for null and for a requester that is not registered.
    bool Remove(CCommMsg* requester)
    {
        if (!requester)
            return false;
        for (auto& item : m_items)
        {
            if (item != requester)
                continue;
            item = nullptr;
            Compact();
            return true;
        }
        return false;
    }
    bool Contains(const CCommMsg* requester) const
    {
        if (!requester)
            return false;
        for (const CCommMsg* item : m_items)
            if (item == requester)
                return true;
        return false;
    }
    int Count() const
    {
        int n = 0;
        for (const CCommMsg* item : m_items)
            n += item != nullptr;
        return n;
    }

    // Calls visit(requester, stillThere) for each requester registered when
    // the walk began and still registered when its turn comes; requesters
    // added during the walk wait for the next one. stillThere() says whether
    // the requester is registered yet (between two calls to it). When visit
    // returns false the owner of the list has gone: the walk stops at once
    // and touches nothing more. Returns what the last visit returned.
    template <typename Visit>
    bool ForEach(Visit&& visit)
    {
        ++m_nWalking;
        const std::size_t count = m_items.size();
        for (std::size_t i = 0; i < count && i < m_items.size(); ++i)
        {
            CCommMsg* requester = m_items[i];
            if (!requester)
                continue;
            const auto stillThere = [this, i, requester] { return i < m_items.size() && m_items[i] == requester; };
            if (!visit(requester, stillThere))
                return false;
        }
        --m_nWalking;
        Compact();
        return true;
    }

private:
    void Compact()
    {
        if (m_nWalking != 0)
            return;
        std::erase(m_items, nullptr);
    }

    std::vector<CCommMsg*> m_items;
    int m_nWalking = 0;
};
