#pragma once

#include <QObject>
#include <QPointer>

#include <cstddef>

// A delegate held without being owned: an object that adopts the interface I.
// It reads as null once the object has gone, so a late callback reaches no
// vanished owner.
template <class I>
class QMVWeakDelegate
{
public:
    QMVWeakDelegate() = default;

    template <class T>
    void Set(T* delegate)
    {
        m_object = delegate;
        m_interface = delegate;
    }
    void Set(std::nullptr_t) { Clear(); }
    void Clear()
    {
        m_object = nullptr;
        m_interface = nullptr;
    }

    I* Get() const { return m_object ? m_interface : nullptr; }
    QObject* Object() const { return m_object; }
    explicit operator bool() const { return Get() != nullptr; }
    I* operator->() const { return Get(); }

private:
    QPointer<QObject> m_object;
    I* m_interface = nullptr;
};
