#pragma once

#include "quote/lists/QMVCReportPage.h"

#include <array>
#include <cstdint>
#include <memory>

class QMVCMacFont;
namespace qmv
{
class Timer;
}

// The scrolling ticker of the news bar (page kind 8): the first two stocks of
// the local block "ScrollStock", one line each, scrolling up a point every
// 0.1 s and pausing 2 s after each row.
class QMVScrolReport : public QMVCReportPage
{
public:
    static constexpr int kScrollTimer = 0;
    static constexpr int kPauseTimer = 1;

    QMVScrolReport(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd);
    ~QMVScrolReport() override;

    // Installs the maker of the ticker page in the page container.
    static void Install();
    // The ticker page of a window, null when the window shows none.
    static QMVScrolReport* Of(const QMVCMsgWnd* wnd);

    // Loads the ticker's stocks from the block file.
    void InitData();
    bool OnUpdateData(const QByteArray& packet) override;
    void SetBackgroundColor(int32_t colour) { m_nBackColor = colour; }
    // A text colour that reads on the ground: the colour itself, or dark
    // text for a pale colour on a pale ground.
    int32_t Legible(int32_t colour) const;
    static constexpr double kPaleText = 0.75; // lightness, 0 to 1
    void Draw(QMVCVugCDC& dc) override;
    void DrawImageBG(QMVCVugCDC& dc);
    void DrawModen(QMVCVugCDC& dc);
    void BegTimer(int code);
    void EndTimer(int code);
    void OnTimer(int code);
    void Delete() override;
    bool TimerRunning(int code) const;

    int32_t m_nColCount = 0;
    std::array<int32_t, 5> m_nColWidth{70, 70, 70, 70, 70};
    int32_t m_nMaxWidth = 356;
    int32_t m_nCurrentIndex = 0;
    int32_t m_nCurrentYPos = 0;
    int32_t m_nBackColor = 0;
    std::shared_ptr<QMVCMacFont> m_pReportFont;
    int m_szFontSize = 16;

private:
    // Draws row r on the line at y; false when it is not a quoted stock.
    bool DrawRow(QMVCVugCDC& dc, int row, int32_t y, const std::shared_ptr<QMVCMacFont>& nameFont,
                 const std::shared_ptr<QMVCMacFont>& valueFont);

    std::unique_ptr<QObject> m_timerOwner;
    std::unique_ptr<qmv::Timer> m_pTimerScroller;
    std::unique_ptr<qmv::Timer> m_pTimerDelay;
};
