#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "platform/Popover.h"
#include "screens/stock/QMVUIStockDetailView.h"
#include "trade/QMVBaseJYComm.h"
#include "ui/QMVUINewsBar.h"

#include <QPixmap>
#include <QPointer>
#include <QStaticText>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMVCJyDataParse;

namespace qmv
{
class Screen;
class Timer;
} // namespace qmv

// The one news bar of the process (g_pScrollNews): a line of short news texts
// from the trading server scrolling right to left, one point every 0.04 s,
// asked for at every start and every 30 s after, with, when the system
// setting SupportHQPMD is on, the quote ticker at its right end. A touch
// opens the whole text in a pop-over.
//
// The texts are the first cells of an Action 80 reply to "Getspecialinfo":
// kind 0 "PMD" (news), kind 1 "ZSPMD" (indices). Kind 0 gives way to kind 1
// after two replies that showed nothing; kind 1 gives way to kind 0 after one
// reply that showed nothing, or after two that did.
class QMVUIScrollerNews : public QMVUINewsBar, public CJYBaseMSg
{
    Q_OBJECT
public:
    // Timer codes.
    static constexpr int kTimerRequest = 100;  // 30 s, repeating: the news request
    static constexpr int kTimerScroller = 101; // 0.04 s, repeating: one scroll step
    static constexpr int kTimerScrolHQ = 102;  // 3 s, once: the ticker's first refresh
    static constexpr int kRequestMs = 30000;
    static constexpr int kScrollMs = 40;
    static constexpr int kScrolHQMs = 3000;
    // Text for the pop-over while there is no news.
    // The most texts of one reply that the bar joins; the request names no
    // count.
    static constexpr std::size_t kMaxTexts = 100;
    static constexpr const char* kNoNews = " 目前没有跑马灯资讯信息 !";

    explicit QMVUIScrollerNews(QWidget* parent = nullptr);
    ~QMVUIScrollerNews() override;

    // The page a touch shows in the pop-over, given the text (type 0, a text
    // page). Without a maker the bar shows the text in a plain read-only
    // page of 430 x 300.
    using PromptPageMaker = std::function<std::unique_ptr<qmv::Screen>(const QString& text)>;
    static void SetPromptPageMaker(PromptPageMaker maker);
    // Forgets the values kept once for all bars (the character count, the
    // ticker's one-time refresh and the kind switch's counter), as at start.
    static void ResetSharedState();

    void InitData() override;
    void setFrame(const QRect& frame) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void StarScroll(bool start, bool force) override;
    void BegTimer(int code);
    void EndTimer(int code);
    void OnTimer(int code);
    bool TimerRunning(int code) const;

    // Asks for the texts of the kind (0 or 1) on the stock trading link.
    void RequestPMD(int kind);
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void DealPMDData(int errorNo, const QMVCHqDataBuffer* errMsg, const std::vector<std::string>* items);
    // A parsed reply shown directly: 1 when its rows were shown.
    int GetRecPMDMsg(const QMVCJyDataParse& reply, QMVCHqDataBuffer* errMsg);

    void SetScrollText(const QMVCHqDataBuffer* text);
    void SetScrollTextArray(const std::vector<std::string>& items);
    // One scroll step.
    void GetCurScrollText(int unused);
    // The width the text scrolls in: the bar's less the ticker's, plus 14.
    int32_t GetScrolNewWidth() const;
    // Full-width characters that fit the scroll width.
    int32_t GetValidCount(bool recount);

    // Shows the page in the bar's pop-over from the rectangle (in the bar);
    // the former pop-over goes first. Null does nothing.
    void PopViewController(std::unique_ptr<qmv::Screen> page, const QRect& rect, int type);

    QMVUIBaseHQView* m_pHQScrol() const override;
    QMVUIScrolReportView* HQScrol() const { return m_pHQScrolView; }
    QMVBaseJYComm* Requester() const { return m_pComm.get(); }
    qmv::Popover* popoverVC() const { return m_popover; }
    qmv::Screen* PopoverPage() const { return m_popoverPage.get(); }
    // The rectangle (in the bar) the last pop-over was shown from.
    QRect PopoverRect() const { return m_popRect; }
    // The pieces of the text and how many of them the last paint drew.
    std::size_t PieceCount() const { return m_pieces.size(); }
    std::size_t PiecesDrawn() const { return m_nEndDrawn - m_nFirstDrawn; }

    QMVCHqDataBuffer m_strShowMsg;
    QString nsShowMsg;
    QString nsNewMsg;
    bool m_bTimerScroller = false;
    bool m_bTimerRequest = false;
    int32_t m_nDrawPoint = 0;
    int32_t m_nMaxCount = 0;
    int32_t m_nCurrentPos = 0;
    int32_t m_nRequestType = 0;
    uint32_t clNewsColor = 0xD0D0D0;
    int32_t m_nBackColor = 0x40220F;
    // When set, mirrors the drawn text.
    QPointer<QLabel> pLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Decodes m_strShowMsg into nsShowMsg and measures it once.
    void TakeShowMsg();
    // The strip the text is drawn in: left of the ticker.
    QRect TextStrip() const;
    // Gives the ticker its place at the right end, making it the first time.
    void PlaceTicker();
    static QFont NewsFont();

    std::unique_ptr<QMVBaseJYComm> m_pComm;
    std::unique_ptr<qmv::Timer> m_pTimerRequest;
    std::unique_ptr<qmv::Timer> m_pTimerScroller;
    std::unique_ptr<qmv::Timer> m_pTimerScrolHQ;
    QPointer<QMVUIScrolReportView> m_pHQScrolView;
    std::unique_ptr<qmv::Screen> m_popoverPage;
    QPointer<qmv::Popover> m_popover;
    QRect m_popRect;
    QPixmap pImgBG;
    // nsNewMsg cut in pieces of a few words, measured once for each new
    // text, so that a step draws only the pieces on show however long the
    // text is. A piece is laid out when it is first drawn and forgets its
    // layout once it has left the strip.
    struct TextPiece
    {
        qreal x = 0; // from the text's start, in points
        qreal width = 0;
        QStaticText text;
    };
    void LayOutPieces();
    std::vector<TextPiece> m_pieces;
    QString m_laidOutText;         // the text m_pieces hold, a copy of nsNewMsg
    std::size_t m_nFirstDrawn = 0; // the pieces the last paint drew
    std::size_t m_nEndDrawn = 0;
    int32_t m_nShowMsgWidth = 0; // nsShowMsg's width in points
    int32_t m_nDrawnPoint = INT32_MIN;
};
