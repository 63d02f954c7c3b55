#pragma once

#include "foundation/QMVCVugRect.h"
#include "foundation/QMVStockRecords.h"
#include "quote/info/QMVCInfoBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class QMVCMsgWnd;
class QMVCVugCDC;

// The information-mine marks of a stock on its intraday chart: a small mark
// above each minute that has news. The marks are placed along the top of the
// chart area; a tap inside their strip opens the stock's information page.
// The marks are the stock's information items, asked of the information
// service on the trading text link once for each stock.
class QMVInfoMine : public QMVInfoClientDelegate
{
public:
    QMVInfoMine();
    ~QMVInfoMine() override;
    QMVInfoMine(const QMVInfoMine&) = delete;
    QMVInfoMine& operator=(const QMVInfoMine&) = delete;

    void SetMsgWnd(QMVCMsgWnd* wnd) { m_pMsgWnd = wnd; }
    // Asks for the marks of a stock other than the one they are of; for the
    // same stock, marks dropped meanwhile are put back from its answer, and
    // marks or an answer of another day or link are dropped and asked anew.
    void RequestData(const StockUserInfo* stock);
    // The reply: one mark for each minute of the day that has items (an
    // item without a time of day marks the first minute).
    void GetInfoDataSucc() override;
    // The minute of the A-share day (0 to 240) of a "HH:MM" in the text, or
    // 0 when it holds none.
    static int MinuteOfText(const QString& text);
    QMVCInfoBase* Client() const { return m_client.get(); }
    // The marks at these minutes of the day, replacing any before.
    void SetMarks(std::vector<int> minutes);
    // Inside the strip of the marks, edges included; never without marks.
    bool InInfoMineArea(QMVCVugPoint point) const;
    void setM_rectFenshi(const QMVCVugRect& rect) { m_rectFenshi = rect; }
    void setM_nLeftMargin(int32_t margin) { m_nLeftMargin = margin; }
    int m_count() const { return int(m_marks.size()); }
    // The strip the marks stand in, in the chart's coordinates.
    QMVCVugRect MarksRect() const
    {
        return {m_rectFenshi.left, m_rectFenshi.top, m_rectFenshi.right, m_rectFenshi.top + kMarkHeight};
    }
    void clearData() { m_marks.clear(); }
    void Draw(QMVCVugCDC& dc) const;

    // Height of the strip of marks, in pixels.
    static constexpr int kMarkHeight = 8;

    // The marks of today's last answer for a stock, by any chart, or none.
    static std::vector<int> Answered(const CodeInfo& code);
    // Drops every answer kept: a new trading day, or a quote link lost,
    // may bring other marks.
    static void ForgetAnswers();

private:
    static void KeepAnswer(const CodeInfo& code, const std::vector<int>& minutes);
    int32_t MarkX(int minute) const;

    QMVCMsgWnd* m_pMsgWnd = nullptr;
    QMVCVugRect m_rectFenshi{};
    int32_t m_nLeftMargin = 0;
    std::vector<int> m_marks; // minute index of each mark
    StockUserInfo m_stock{};
    std::shared_ptr<QMVCInfoBase> m_client;
    // The day and the link of the marks shown and of the client's answer.
    int64_t m_answerDay = 0;
    uint64_t m_answerEpoch = 0;
    std::vector<std::shared_ptr<QMVCInfoBase>> m_retired;
};
