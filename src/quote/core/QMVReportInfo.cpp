/*
 * Stores, copies, blanks and checks the plain fields that describe one quote list.
 */
#include "quote/core/QMVReportInfo.h"

void QMVReportInfo::SetData(const QString& name, uint16_t market, int pageItem, int curReportType)
{
    m_strPageName = name;
    m_strTitleName = name;
    m_nReportType = market;
    m_nSortColumn = pageItem;
    m_nCurReportType = curReportType;
}

void QMVReportInfo::CopyData(const QMVReportInfo* other)
{
    if (!other || other == this)
        return;
    m_strPageName = other->m_strPageName;
    m_nReportType = other->m_nReportType;
    m_nSortColumn = other->m_nSortColumn;
    m_nCurReportType = other->m_nCurReportType;
    m_strTitleName = other->m_strTitleName;
}

void QMVReportInfo::Empty()
{
    // The market and both names stay, yet either negative number is enough for IsValid to refuse
    // the description until SetData or CopyData brings usable ones.
    m_nSortColumn = -1;
    m_nCurReportType = -1;
}

bool QMVReportInfo::IsValid() const
{
    return !m_strPageName.isEmpty() && m_nSortColumn >= 0 && m_nCurReportType >= 0;
}
