#pragma once

#include "ui/QMVObjectList.h"

#include <QObject>

#include <memory>

// The root of small data objects that own a few objects of their own, handed
// over through the object list and released when the object goes.
class QMVUIBaseObject : public QObject
{
    Q_OBJECT
public:
    explicit QMVUIBaseObject(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~QMVUIBaseObject() override { m_ayObject.Release(); }

    template <class T>
    T* AddObject(std::unique_ptr<T> object)
    {
        return m_ayObject.AddObject(std::move(object));
    }
    template <class T>
    std::unique_ptr<T> RemoveObject(T* object)
    {
        return m_ayObject.RemoveObject(object);
    }
    const QMVObjectList& ObjectList() const { return m_ayObject; }

private:
    QMVObjectList m_ayObject;
};
