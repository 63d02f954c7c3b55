/*
 * Runs a two-line stock ticker that scrolls by timer. Packets go to the report model, whose grid
 * cells are then rebuilt, and drawing reads the rows and cells from there. Two timers take turns:
 * the scroll timer moves m_nCurrentYPos until a full line has passed, then hands over to the pause
 * timer, which starts scrolling again. m_nCurrentIndex says which row is on the upper line, and
 * DrawModen places both rows from these two positions. InitData has to run before any text
 * appears.
 */
#include "quote/lists/QMVScrolReport.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCMacImage.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVGridData.h"
#include "platform/Clock.h"
#include "platform/Theme.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"

namespace
{

constexpr int kScrollMs = 100;
constexpr int kPauseMs = 2000;
constexpr int32_t kDarkText = 0x303030;

// The weights add up to 1, so the result lies between 0 and 1. They treat the byte at shift 16 as
// red, at 8 as green and at 0 as blue.
double Lightness(int32_t colour)
{
    const auto channel = [colour](int shift) { return double((uint32_t(colour) >> shift) & 0xFF) / 255.0; };
    return 0.299 * channel(16) + 0.587 * channel(8) + 0.114 * channel(0);
}

// The model of the ticker: always the block "ScrollStock", two rows.
class ScrollList : public QMVCReportBase
{
public:
    using QMVCReportBase::QMVCReportBase;
    // The requested count is ignored, so a caller sizing the page to its rectangle can't change
    // the two rows that the index arithmetic in OnTimer relies on.
    void CutPageT(int /*n*/) override
    {
        m_strPageName = QStringLiteral("ScrollStock");
        m_nRowCount = 2;
        QMVCReportBase::CutPageT(2);
    }
};

} // namespace

QMVScrolReport::QMVScrolReport(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd)
    : QMVCReportPage(rect, pMsgWnd, std::make_unique<ScrollList>(nullptr))
    , m_timerOwner(std::make_unique<QObject>())
{
    m_szFontSize = g_pDefStyle ? g_pDefStyle->m_nReportFontSize : 16;
    QMVCReportBase& list = Report();
    list.SetReportType(QMVReportKind::LocBlock);
    list.m_nSortColumn = QMVReportCol::Code; // no local sorting
    m_pReportFont = QMVCMacFont::CreateFontName("Arial", m_szFontSize);
    list.m_nDataCol = 5;
    // Scrolling starts before there is data or perhaps a size; OnTimer leaves the position alone
    // while the height is 0, and DrawModen draws nothing for an empty list.
    BegTimer(kScrollTimer);
}

// Defined here because the header only declares qmv::Timer, and the unique_ptr members need the
// complete type to delete it.
QMVScrolReport::~QMVScrolReport() = default;

void QMVScrolReport::Install()
{
    QMVCFenShiObj::SetPageFactory(QMVPageRole::ScrolReport, [](const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCFenShiObj*)
                                  { return std::make_unique<QMVScrolReport>(rect, wnd); });
}

QMVScrolReport* QMVScrolReport::Of(const QMVCMsgWnd* wnd)
{
    const QMVCFenShiObj* container = wnd ? wnd->GetFenShiObj() : nullptr;
    return container ? container->PageAs<QMVScrolReport>(QMVPageRole::ScrolReport) : nullptr;
}

void QMVScrolReport::InitData()
{
    QMVCReportBase& list = Report();
    list.ChangeType();
    m_nCurrentYPos = 0;
    list.m_nRowCount = 2;
    // DrawModen draws no text below five columns, and the count is 0 until this point.
    m_nColCount = 5;
    list.ChangeType();
}

bool QMVScrolReport::OnUpdateData(const QByteArray& packet)
{
    const bool taken = Report().OnUpdateData(packet);
    // DrawRow takes its texts from the grid cells, not from the records, so they are rebuilt after
    // the model has read the packet, whether or not it took it.
    Report().SetALLGridData();
    return taken;
}

bool QMVScrolReport::TimerRunning(int code) const
{
    const auto& timer = code == kScrollTimer ? m_pTimerScroller : m_pTimerDelay;
    return timer && timer->isActive();
}

void QMVScrolReport::BegTimer(int code)
{
    if (code != kScrollTimer && code != kPauseTimer)
        return;
    // Ending the old timer first keeps at most one running for a code, so a repeated call can't
    // double the speed.
    EndTimer(code);
    auto timer = std::make_unique<qmv::Timer>(m_timerOwner.get());
    // With m_timerOwner as context the connection ends when the owner is destroyed, so the
    // captured page pointer isn't used after that.
    QObject::connect(timer.get(), &qmv::Timer::timeout, m_timerOwner.get(), [this, code] { OnTimer(code); });
    if (code == kScrollTimer)
    {
        timer->start(kScrollMs, true);
        m_pTimerScroller = std::move(timer);
    }
    else
    {
        timer->start(kPauseMs, false);
        m_pTimerDelay = std::move(timer);
    }
}

void QMVScrolReport::EndTimer(int code)
{
    auto& timer = code == kScrollTimer ? m_pTimerScroller : m_pTimerDelay;
    // Any code but the scroll timer's has selected the pause timer above, so an unknown code must
    // leave before that timer is stopped.
    if (code != kScrollTimer && code != kPauseTimer)
        return;
    if (timer)
        timer->stop();
    // A timer may be ending itself from its own signal: it goes later.
    if (timer)
        timer.release()->deleteLater();
}

void QMVScrolReport::OnTimer(int code)
{
    if (code == kPauseTimer)
    {
        EndTimer(kPauseTimer);
        BegTimer(kScrollTimer);
        return;
    }
    const int32_t height = m_DrawRect.bottom - m_DrawRect.top;
    if (height <= 0) // nothing to scroll through
        return;
    ++m_nCurrentYPos;
    // The division gives 0 until the offset reaches the height. At height 30 the 30th step from 0
    // adds 1 to the index, the offset goes back to 0 and the pause begins. The index has to be
    // worked out before the offset is reset.
    m_nCurrentIndex += m_nCurrentYPos / height;
    if (m_nCurrentIndex >= 2)
        m_nCurrentIndex = 0;
    if (m_nCurrentYPos >= height)
        m_nCurrentYPos = 0;
    if (m_nCurrentYPos == 0)
    {
        EndTimer(kScrollTimer);
        BegTimer(kPauseTimer);
        // The line rests at offset 1 during the pause, so the next round takes 29 steps at height
        // 30 instead of 30.
        m_nCurrentYPos = 1;
    }
    RefreshCtrl();
}

void QMVScrolReport::Delete()
{
    EndTimer(kScrollTimer);
    EndTimer(kPauseTimer);
    QMVCReportPage::Delete();
}

void QMVScrolReport::Draw(QMVCVugCDC& dc)
{
    if (!m_pMsgWnd)
        return;
    DrawImageBG(dc);
    DrawModen(dc);
}

void QMVScrolReport::DrawImageBG(QMVCVugCDC& dc)
{
    const QMVCVugRect& r = m_DrawRect;
    // The ticker lies in the news bar and takes its ground.
    const bool white = qmv::Theme::kind() == qmv::Theme::Kind::White;
    if (const auto image = QMVCMacImage::CreateImageName(white ? "QMVScrollBGWhite.png" : "QMVScrollBG.png"))
        QMVDrawImage(&dc, r.left, r.top, r.right, r.bottom, image.get(), 0, 0);
    else
        dc.FillRect(r, m_nBackColor);
}

bool QMVScrolReport::DrawRow(QMVCVugCDC& dc, int row, int32_t y, const std::shared_ptr<QMVCMacFont>& nameFont,
                             const std::shared_ptr<QMVCMacFont>& valueFont)
{
    const QMVCReportBase& list = Report();
    // A previous close of 0 marks a row without quote data; the caller learns from false that the
    // line is still free.
    if (row < 0 || std::size_t(row) >= list.m_pData.size() || list.m_pData[std::size_t(row)].Stock.m_lPrevClose == 0)
        return false;
    const auto name = list.m_GridData.constFind(QMVGridData::GetGridKey(row, 0));
    if (name == list.m_GridData.constEnd())
        return false;
    const int32_t left = m_DrawRect.left;
    dc.SelectObjectFont(nameFont);
    dc.TextOut(left + 2, y + 2, name->nsName.toUtf8().constData(), Legible(int32_t(name->ulColor)), 0);
    dc.SelectObjectFont(valueFont);
    int32_t x = left + m_nColWidth[0];
    for (int col = 1; col < 5 && col < m_nColCount; ++col)
    {
        // x moves to the column's right edge before the cell is looked up, so a missing cell
        // leaves a gap and the later columns keep their places. At the default widths the first
        // value stands at left + 140.
        x += m_nColWidth[std::size_t(col)];
        const auto cell = list.m_GridData.constFind(QMVGridData::GetGridKey(row, col));
        if (cell == list.m_GridData.constEnd())
            continue;
        QMVCMsgWnd::DrawText3(dc, cell->nsName.toUtf8().constData(), x, y, Legible(int32_t(cell->ulColor)), false, true,
                              true, true, cell->cChanged);
    }
    return true;
}

// On a pale ground yellow 0xFFFF00, with lightness 0.886, turns dark, while red 0xFF0000, with
// 0.299, stays as it is.
int32_t QMVScrolReport::Legible(int32_t colour) const
{
    // The list's colours are chosen for a dark ground: on a pale one the
    // light ones (white names, yellow volumes) read in dark text.
    if (Lightness(m_nBackColor) > 0.5 && Lightness(colour) > kPaleText)
        return kDarkText;
    return colour;
}

void QMVScrolReport::DrawModen(QMVCVugCDC& dc)
{
    const QMVCReportBase& list = Report();
    if (list.m_pData.empty() || list.m_GridData.isEmpty() || list.m_nRowCount < 2 || m_nColCount < 5)
        return;
    const int32_t height = m_DrawRect.bottom - m_DrawRect.top;
    int32_t y = m_DrawRect.top + 2 - m_nCurrentYPos;
    const int fontSize = m_pReportFont ? m_pReportFont->GetFontWidth() : m_szFontSize;
    // At height 30 and font size 16 this adds 6; a bar too low to centre in keeps the plain top
    // margin of 2.
    if (const int32_t centre = (height - fontSize) / 2 - 1; centre >= 1)
        y += centre;
    const auto valueFont = QMVCMacFont::CreateFontName("Arial", 16);
    const auto nameFont = QMVCMacFont::CreateFontName("Arial", 14);
    const auto previous = dc.SelectObjectFont(valueFont);
    if (m_nCurrentIndex == 0)
    {
        // When row 0 can't be drawn, y stays put and row 1 takes the upper line.
        if (DrawRow(dc, 0, y, nameFont, valueFont))
            y += height;
        DrawRow(dc, 1, y, nameFont, valueFont);
    }
    else if (DrawRow(dc, 1, y, nameFont, valueFont))
    {
        DrawRow(dc, 0, y + height, nameFont, valueFont);
    }
    dc.SelectObjectFont(previous);
}
