#pragma once

#include "platform/View.h"
#include "ui/QMVObjectList.h"

#include <cstdint>
#include <memory>

struct StockUserInfo;

// The root of the client's own views: an object list for what must live as
// long as the view, the page id of what it shows, and the hooks owning
// screens call on any view: set-up, data request, stock in and out, and the
// screen's own appear and disappear.
//
// Made through qmv::make<T>(), InitData runs once after construction and
// before the caller gives the view its frame.
class QMVUIBaseView : public qmv::View
{
    Q_OBJECT
public:
    explicit QMVUIBaseView(QWidget* parent = nullptr);
    // The subclass's own fields go first; then the listed objects, in list
    // order; the platform view last.
    ~QMVUIBaseView() override;

    void setUp() override;
    // Hook: set up the view's own data.
    virtual void InitData() {}

    // Takes the object over for the view's life; null is ignored.
    template <class T>
    T* AddObject(std::unique_ptr<T> object)
    {
        return m_ayObject.AddObject(std::move(object));
    }
    // Gives a listed object back to the caller.
    template <class T>
    std::unique_ptr<T> RemoveObject(T* object)
    {
        return m_ayObject.RemoveObject(object);
    }
    const QMVObjectList& ObjectList() const { return m_ayObject; }

    // Hook: request the view's data for the stock (null allowed).
    virtual void RequestData(const StockUserInfo* stock) { (void)stock; }
    // Hook: take a new current stock.
    virtual void SetStock(const StockUserInfo* stock) { (void)stock; }
    // The view's stock; none here.
    virtual const StockUserInfo* GetStock() const { return nullptr; }
    // Hooks: the owning screen has come on show, or gone off show.
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }

    int32_t pageType() const { return m_nPageType; }
    void setPageType(int32_t pageType) { m_nPageType = pageType; }

private:
    int32_t m_nPageType = 0;
    QMVObjectList m_ayObject;
};

// Makes a view of type T (InitData first), then gives it the frame.
template <class T, class... Args>
T* QMVMakeView(const QRect& frame, Args&&... args)
{
    T* view = qmv::make<T>(std::forward<Args>(args)...);
    view->setFrame(frame);
    return view;
}
