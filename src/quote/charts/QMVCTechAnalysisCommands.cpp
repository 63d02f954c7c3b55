// The K-line page's commands, the notification it observes and its dates.
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCVugTime.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Notifications.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCMsgWnd.h"

#include <QDate>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kDayPeriod = 5;
// Not a period itself: OnF8 takes this value as a request to step on from the current one.
constexpr unsigned kNextPeriod = 0xFFFF;
constexpr int kMsgCursorDate = 3438;

// Volume lies outside the TECH_MACD to TECH_BOLL run, so it needs a test of its own.
bool IsTechId(int nId)
{
    return nId == TECH_VOLUME || (nId >= TECH_MACD && nId <= TECH_BOLL);
}

// Arguments the format doesn't use are ignored, so one helper serves dates of two, three or four
// parts. Text past 63 characters is cut.
std::string Printf(const char* format, int a, int b = 0, int c = 0, int d = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}
} // namespace

// The result says whether the command was taken. A period command counts as taken even when OnF8
// finds another line type and changes nothing.
bool QMVCTechAnalysis::OnMenuMsg(unsigned nCmd, const StockUserInfo* stock)
{
    (void)stock;
    if (nCmd >= unsigned(QMVTechCmd::FirstPeriod) && nCmd <= unsigned(QMVTechCmd::LastPeriod))
    {
        OnF8(int(nCmd) - QMVTechCmd::FirstPeriod);
        return true;
    }
    if (nCmd == unsigned(QMVTechCmd::ChuQuanOff) || nCmd == unsigned(QMVTechCmd::ChuQuanOn))
    {
        // The mode runs against the stored setting: Off passes 1, which SetChuQuan saves as 0.
        SetChuQuan(nCmd == unsigned(QMVTechCmd::ChuQuanOff) ? 1 : 0);
        return true;
    }
    if (nCmd == unsigned(QMVTechCmd::ZoomOut) || nCmd == unsigned(QMVTechCmd::ZoomIn))
        return ZoomInOut(nCmd == unsigned(QMVTechCmd::ZoomIn) ? 1 : -1) != 0;
    // What is left is tried as an indicator id; SetTechAnaObj refuses ids it doesn't know, so an
    // unrelated command ends as false.
    return SetTechAnaObj(int(nCmd));
}

void QMVCTechAnalysis::OnF8(int nPeriod)
{
    if (m_nKLineType != QMVKLineKind::Normal)
        return;
    int period = nPeriod;
    if (unsigned(nPeriod) == kNextPeriod)
    {
        // The step wraps: from 7, the month line, (7 + 1) % 8 gives 0, the one-minute line.
        period = (m_nPKLineType + 1) % 8;
        m_pAsk.m_lBeginPosition = 0;
    }
    // This check must come before kNames is indexed, since the table has just eight entries.
    if (period < 0 || period >= 8)
        period = kDayPeriod;
    m_nPKLineType = uint16_t(period);
    static constexpr const char* kNames[] = {"1分钟", "5分钟", "15分钟", "30分钟", "60分钟", "日 线", "周 线", "月 线"};
    m_strPKLineName = kNames[period];
    if (m_pPriodBtn)
        m_pPriodBtn->SetPriodIndex(QMVTechCmd::FirstPeriod + period);
    // Answers to the requests of the old period are not this chart's.
    m_ayLiveIndex.clear();
    // SetStock gets a copy, so its argument stays intact whatever it does to m_stockInfo.
    const StockUserInfo stock = m_stockInfo;
    SetStock(&stock);
    RequestDayLineData(nullptr);
}

void QMVCTechAnalysis::SetChuQuan(int nMode)
{
    if (m_nKLineType != QMVKLineKind::Normal || !g_pDefStyle || !g_pDefStyle->m_pParam)
        return;
    // The chart follows the choice all the same; the customer is told it
    // will not outlast the run.
    if (!g_pDefStyle->m_pParam->SetKLineChuQuan(nMode == 1 ? 0 : 1) || !g_pDefStyle->WriteToFile())
        VugMsgBox("系统提示", "保存设置失败!");
    // The same reload as in OnF8: pending answers are dropped first, then the stock is set and its
    // bars are requested again.
    m_ayLiveIndex.clear();
    const StockUserInfo stock = m_stockInfo;
    SetStock(&stock);
    RequestDayLineData(nullptr);
}

std::unique_ptr<QMVCTechMasterObj> QMVCTechAnalysis::GetTechAnalysisObj(int32_t nType) const
{
    return std::make_unique<QMVCTechMasterObj>(this, nType);
}

// Hands a new indicator of the id to the indicator pane; false when the pane
// refuses it (no bars yet, or the indicator it already shows).
bool QMVCTechAnalysis::TakeTechAnaObj(int nId)
{
    // Without a pane there is nothing to refuse the indicator, so SetTechAnaObj may still record
    // the id.
    if (!m_pTechAnaObj)
        return true;
    auto obj = GetTechAnalysisObj(nId);
    if (!obj)
        return false;
    // The name is copied now because obj is moved into the pane below and can't be asked
    // afterwards.
    const std::string name = obj->GetName();
    // The pane calculates at once: volumes are divided as the bars need.
    obj->setM_iDiv(GetZsIndexDiv());
    // Volumes are whole numbers; the other indicators set their own scale
    // when they are ranged.
    const bool volume = nId == TECH_VOLUME;
    const auto unit = int16_t(volume ? 1 : QMVCMsgWnd::GetStockPriceUnit(m_stockInfo.m_ciStockCode.m_cCodeType));
    const auto decimals =
        int16_t(volume ? 0 : QMVCMsgWnd::GetStockPriceDecimal2(m_stockInfo.m_ciStockCode.m_cCodeType, 0));
    if (!m_pTechAnaObj->SetTechAnaObj(std::move(obj), unit, decimals))
        return false;
    // The choice is saved only once the pane has accepted it. A failed save is reported but
    // doesn't undo the change, so the result stays true.
    if (g_pDefStyle && g_pDefStyle->m_pParam && !g_pDefStyle->m_pParam->SetGifZbkind(name))
        VugMsgBox("系统提示", "保存设置失败!");
    return true;
}

bool QMVCTechAnalysis::SetTechAnaObj(int nId)
{
    if (m_nKLineType != QMVKLineKind::Normal || !IsTechId(nId))
        return false;
    // A refused indicator leaves the button naming what is drawn.
    if (!TakeTechAnaObj(nId))
        return false;
    m_nTechIndex = nId;
    RefreshCtrl();
    return true;
}

// Steps round a ring in which volume joins the two ends: forward (non-zero) goes from TECH_BOLL to
// volume to TECH_MACD, and 0 goes the other way. m_nTechIndex moves only after the pane has taken
// the new indicator.
bool QMVCTechAnalysis::SetTechAnaObjTurn(int nDirection)
{
    int next = m_nTechIndex;
    if (nDirection != 0)
        next = next == TECH_VOLUME ? TECH_MACD : next == TECH_BOLL ? TECH_VOLUME : next + 1;
    else
        next = next == TECH_VOLUME ? TECH_BOLL : next == TECH_MACD ? TECH_VOLUME : next - 1;
    if (!m_pTechAnaObj || !TakeTechAnaObj(next))
        return false;
    m_nTechIndex = next;
    RefreshCtrl();
    return true;
}

// "6003" renews the panes, while "6001" and "6002" move the cursor one bar back or forward. At
// either end the step returns early, so no line is redrawn and no date is sent.
void QMVCTechAnalysis::OnNotifTechMsg(const qmv::Notification& notification)
{
    if (!m_pMsgWnd || !m_pMsgWnd->IsTechPage() || notification.name != QLatin1String("QMV_OnTechMsg"))
        return;
    const QString object = notification.object.toString();
    if (object == QLatin1String("6003"))
    {
        for (QMVCDrawPKLine* pane : Panes())
            if (pane->m_pTechObj())
                pane->SetTechType(pane->m_pTechObj()->m_nType());
        RefreshCtrl();
        return;
    }
    if (!HasBars())
        return;
    if (object == QLatin1String("6001"))
    {
        if (m_nCursorPos < 1)
            return;
        --m_nCursorPos;
    }
    else if (object == QLatin1String("6002"))
    {
        if (m_nCursorPos >= m_nValueNum - 1)
            return;
        ++m_nCursorPos;
    }
    DrawCursorLine({m_nCursorPos, 1}, true, true);
    SendBackDate(m_nCursorPos);
}

void QMVCTechAnalysis::SendBackDate(int nIndex)
{
    // BarDay gives 0 for an index without a bar, and the test below then keeps it from the window.
    const int32_t day = BarDay(nIndex);
    if (!m_pMsgWnd || day <= 0)
        return;
    m_pMsgWnd->OnBackMsg(kMsgCursorDate, &m_stockInfo, uint32_t(day));
}

// Tells two layouts apart by size. Below 19700000 the value is MMDDHHMM: 3151030 gives month 3,
// day 15, 10:30, with the current year filled in. Up to 20379999 it is YYYYMMDD: 20150309 gives
// 2015, 3, 9. Larger values are held at 2037 and keep only their clock digits.
QMVCTechAnalysis::BarTime QMVCTechAnalysis::LongToDate(uint32_t value)
{
    const int v = int(value % 100000000);
    BarTime t;
    if (v < 19700000)
    {
        t.year = QDate::currentDate().year();
        t.month = v / 1000000;
        t.day = (v / 10000) % 100;
        t.hour = (v % 10000) / 100;
        t.minute = v % 100;
    }
    else if (v <= 20379999)
    {
        t.year = v / 10000;
        t.month = (v % 10000) / 100;
        t.day = v % 100;
    }
    else
    {
        t.year = 2037;
        t.hour = (v % 10000) / 100;
        t.minute = v % 100;
    }
    // A month or day out of range becomes 1, so a value of 0 reads as 1 January of the current
    // year.
    if (t.month < 1 || t.month > 12)
        t.month = 1;
    if (t.day < 1 || t.day > 31)
        t.day = 1;
    return t;
}

std::string QMVCTechAnalysis::GetTime(int nIndex) const
{
    if (m_nKLineType == QMVKLineKind::QSLC)
    {
        const auto records = QSLCRecords();
        if (nIndex < 0 || nIndex >= int(records.size()))
            return {};
        return Printf("%02d", records[size_t(nIndex)].nDate);
    }
    // Both the count and the array's size are checked, as the two may differ.
    if (nIndex < 0 || nIndex >= m_nValueNum || nIndex >= int(m_pData.size()))
        return {};
    const uint32_t date = m_pData[size_t(nIndex)].m_lDate;
    const BarTime t = LongToDate(date);
    const int hhmm = int(date % 10000);
    // Periods 5 to 7 show a full date and the minute periods a time. For 3151030 the split layout
    // gives "03/15 10" at period 4 and "15 10:30" below it; otherwise the text is "03/15 10:30".
    if (m_nPKLineType >= 5)
        return Printf("%04d/%02d/%02d", t.year, t.month, t.day);
    if (m_nPKLineType == 4 && IsSplit())
        return Printf("%02d/%02d %02d", t.month, t.day, hhmm / 100);
    if (IsSplit())
        return Printf("%02d %02d:%02d", t.day, hhmm / 100, hhmm % 100);
    return Printf("%02d/%02d %02d:%02d", t.month, t.day, hhmm / 100, hhmm % 100);
}

// Finds the first bar, from nIndex on, that opens a new year (week and month lines), a new month
// (day line) or another clock time (minute lines). Its label goes into m_strMark, which stays as
// it was when the result is -1.
int QMVCTechAnalysis::GetNextFirstTime(int nIndex)
{
    if (!HasBars() || nIndex < 0 || nIndex >= m_nValueNum)
        return -1;
    BarTime ref{1980, 1, 1, 0, 0};
    // Bar 0 has no predecessor. 65 is no clock time, as its minutes pass 59, so the first minute
    // bar differs from it and gets a mark.
    int refTime = 65;
    if (nIndex > 0)
    {
        ref = LongToDate(m_pData[size_t(nIndex - 1)].m_lDate);
        refTime = int(m_pData[size_t(nIndex - 1)].m_lDate % 10000);
    }
    for (int i = nIndex; i < m_nValueNum; ++i)
    {
        const uint32_t date = m_pData[size_t(i)].m_lDate;
        const BarTime t = LongToDate(date);
        if (m_nPKLineType >= 6 && t.year != ref.year)
        {
            m_strMark = Printf("%04d", t.year);
            return i;
        }
        if (m_nPKLineType == 5 && (t.month != ref.month || t.year != ref.year))
        {
            m_strMark = Printf("%04d/%02d", t.year, t.month);
            return i;
        }
        if (m_nPKLineType < 5 && int(date % 10000) != refTime)
        {
            m_strMark = Printf("%02d:%02d", int(date % 10000) / 100, int(date % 100));
            return i;
        }
    }
    return -1;
}

std::string QMVCTechAnalysis::GetPriodTime() const
{
    if (!IsHorizontal() || MakeMainMarket(m_stockInfo.m_ciStockCode.m_cCodeType) == QMVMarket::OutFund || !m_pKLineObj)
        return {};
    if (m_nAreaCalc == 0)
        return " ";
    // The two x positions are put in order, so a range reads from its left bar to its right one
    // whichever line was placed first.
    const int32_t a = std::min(m_nSecondLine, m_prevx);
    const int32_t b = std::max(m_nSecondLine, m_prevx);
    const int lo = m_pKLineObj->GetHoriPos({a, 0});
    const int hi = m_pKLineObj->GetHoriPos({b, 0});
    if (lo < 0 || hi < 0 || a < 0)
        return {};
    const auto text = [&](int i)
    {
        std::string t = GetTime(i);
        return t.empty() ? std::string(" ") : t;
    };
    if (lo == hi)
        return text(lo) + "    未更改";
    return text(lo) + "    " + GetTime(hi);
}

// Gives YYYYMMDD, or 0 without a bar. A minute bar later in the year than today must be last
// year's: if today is 10 January, bar 12311030 compares 1231 with 110 and loses a year.
int32_t QMVCTechAnalysis::BarDay(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nValueNum || nIndex >= int(m_pData.size()))
        return 0;
    const uint32_t value = m_pData[size_t(nIndex)].m_lDate;
    const int v = int(value % 100000000);
    if (v >= 19700000)
        return v;
    // A minute bar (MMDDHHMM) carries no year.
    const BarTime t = LongToDate(value);
    const QDate today = QDate::currentDate();
    const bool ahead = t.month * 100 + t.day > today.month() * 100 + today.day();
    return (t.year - (ahead ? 1 : 0)) * 10000 + t.month * 100 + t.day;
}

int32_t QMVCTechAnalysis::GetPreHisActiveDate() const
{
    const int n = std::min(m_nValueNum, int(m_pData.size()));
    // A position of n, one past the last bar, is allowed: BarDay gives 0 there, so the last bar's
    // own day is the answer.
    if (!HasBars() || m_nCursorPosTemp < 1 || m_nCursorPosTemp > n)
        return 0;
    // Minute bars share their day: the day before is that of the nearest
    // earlier bar of another day.
    const int32_t shown = BarDay(m_nCursorPosTemp);
    for (int i = m_nCursorPosTemp - 1; i >= 0; --i)
        if (const int32_t day = BarDay(i); day != shown)
        {
            // The found bar becomes the new start though the method is const, so repeated calls
            // walk back day by day. When no earlier day exists the position stays put.
            m_nCursorPosTemp = i;
            return day;
        }
    return 0;
}

int32_t QMVCTechAnalysis::GetNextHisActiveDate() const
{
    const int n = std::min(m_nValueNum, int(m_pData.size()));
    // Here the position must have a bar after it, so the last bar gives 0 at once.
    if (!HasBars() || m_nCursorPosTemp < 0 || m_nCursorPosTemp >= n - 1)
        return 0;
    const int32_t shown = BarDay(m_nCursorPosTemp);
    for (int i = m_nCursorPosTemp + 1; i < n; ++i)
        if (const int32_t day = BarDay(i); day != shown)
        {
            m_nCursorPosTemp = i;
            return day;
        }
    return 0;
}
