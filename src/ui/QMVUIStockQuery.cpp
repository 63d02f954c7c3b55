/*
 * Builds search pop-overs through one replaceable maker function shared by the whole program.
 */
#include "ui/QMVUIStockQuery.h"

namespace
{
QMVUIStockQuery::Maker& TheMaker()
{
    // Built on first use, so SetMaker works even during static initialisation.
    static QMVUIStockQuery::Maker maker;
    return maker;
}
} // namespace

QMVUIStockQuery::QMVUIStockQuery(QObject* parent)
    : QMVMyTimerViewController(parent)
{
}

std::unique_ptr<QMVUIStockQuery> QMVUIStockQuery::Make(const QString& nib)
{
    return TheMaker() ? TheMaker()(nib) : nullptr;
}

void QMVUIStockQuery::SetMaker(Maker maker)
{
    TheMaker() = std::move(maker);
}
