#include "quote/charts/QMVInfoMine.h"

#include "foundation/QMVCVugCDC.h"
#include "quote/charts/QMVFenshiCommon.h"

#include <algorithm>

void QMVInfoMine::RequestData(const StockUserInfo* stock)
{
    if (stock && QMVComCodeInfo(&stock->m_ciStockCode, &m_stock.m_ciStockCode) != 0)
    {
        m_stock = *stock;
        m_marks.clear();
    }
}

void QMVInfoMine::SetMarks(std::vector<int> minutes)
{
    std::erase_if(minutes, [](int m) { return m < 0; });
    m_marks = std::move(minutes);
}

int32_t QMVInfoMine::MarkX(int minute) const
{
    const int32_t width = QMVWidth(m_rectFenshi);
    return m_rectFenshi.left + int32_t(int64_t(minute) * width / 240);
}

bool QMVInfoMine::InInfoMineArea(QMVCVugPoint point) const
{
    if (m_marks.empty() || QMVIsRectEmpty(&m_rectFenshi))
        return false;
    const QMVCVugRect strip{m_rectFenshi.left, m_rectFenshi.top, m_rectFenshi.right, m_rectFenshi.top + kMarkHeight};
    return QMVPtInRect(strip, point);
}

void QMVInfoMine::Draw(QMVCVugCDC& dc) const
{
    if (QMVIsRectEmpty(&m_rectFenshi))
        return;
    const int32_t colour = QMVFenshi::Style().m_TitleColor;
    for (int minute : m_marks)
    {
        const int32_t x = std::min(MarkX(minute), m_rectFenshi.right - 2);
        dc.FillRect({x - 2, m_rectFenshi.top + 1, x + 3, m_rectFenshi.top + kMarkHeight}, colour);
    }
}
