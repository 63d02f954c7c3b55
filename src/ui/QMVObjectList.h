#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

// Objects handed over to live exactly as long as their owner: the list deletes
// those still alive, in list order, when it is released or destroyed. The
// list itself is absent until the first object (or removal) asks for it.
class QMVObjectList
{
public:
    QMVObjectList() = default;
    QMVObjectList(const QMVObjectList&) = delete;
    QMVObjectList& operator=(const QMVObjectList&) = delete;
    ~QMVObjectList() { Release(); }

    // Takes the object over; null is ignored and makes no list.
    template <class T>
    T* AddObject(std::unique_ptr<T> object)
    {
        if (!object)
            return nullptr;
        T* raw = object.release();
        Items().push_back(raw);
        return raw;
    }

    // Gives a listed object back to the caller; null when it is not listed
    // (or is null, which still makes the list).
    template <class T>
    std::unique_ptr<T> RemoveObject(T* object)
    {
        auto& items = Items();
        for (auto it = items.begin(); it != items.end(); ++it)
            if (object && it->data() == object)
            {
                items.erase(it);
                return std::unique_ptr<T>(object);
            }
        return nullptr;
    }

    bool HasList() const { return m_ayObject.has_value(); }
    int GetCount() const { return m_ayObject ? int(m_ayObject->size()) : 0; }

    // Deletes the listed objects still alive, in list order, and drops the list.
    void Release();

private:
    std::vector<QPointer<QObject>>& Items();

    std::optional<std::vector<QPointer<QObject>>> m_ayObject;
};
