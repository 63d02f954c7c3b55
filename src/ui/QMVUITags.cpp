/*
 * Stores integer tags on widgets and finds widgets by them, using a platform view's own tag or a
 * dynamic property on other widgets.
 */
#include "ui/QMVUITags.h"

#include "platform/View.h"

#include <QVariant>

namespace
{
constexpr const char* kTagProperty = "qmvTag";
}

void QMVSetTag(QWidget* view, int tag)
{
    if (!view)
        return;
    if (auto* platformView = qobject_cast<qmv::View*>(view))
        platformView->setTag(tag);
    else
        view->setProperty(kTagProperty, tag);
}

int QMVGetTag(const QWidget* view)
{
    if (!view)
        return 0;
    if (const auto* platformView = qobject_cast<const qmv::View*>(view))
        return platformView->tag();
    // An unset property converts to 0, so a search for tag 0 also matches a plain widget that was
    // never tagged.
    return view->property(kTagProperty).toInt();
}

QWidget* QMVViewWithTag(QWidget* root, int tag)
{
    if (!root)
        return nullptr;
    if (QMVGetTag(root) == tag)
        return root;
    for (auto* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* found = QMVViewWithTag(child, tag))
            return found;
    return nullptr;
}
