#pragma once

#include "foundation/QMVStockRecords.h"
#include "quote/info/QMVCInfoBase.h"
#include "screens/trade/QMVUIBaseTradeView.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QMVUIImageButton;

namespace qmv
{
class Screen;
}

// A stock's company information in one view: a grid of title buttons for the
// stock's information menu, a bar with the current title, the update date
// and previous / next buttons, and the text of the open article below.
class QMVUINewF10View : public QMVUIBaseTradeView, public QMVInfoClientDelegate
{
    Q_OBJECT
public:
    static constexpr int kTitleBtnTag = 0x2000200;
    static constexpr int kFillerTag = 0x2000264;
    static constexpr int kBarHeight = 36;
    static constexpr int kPerRow = 6;
    // The size of the pop-over the intraday chart's marks open.
    static constexpr QSize kPopoverSize{520, 550};

    using QMVUIBaseTradeView::QMVUIBaseTradeView;
    ~QMVUINewF10View() override;

    void InitData() override;
    void setFrame(const QRect& frame) override;
    // The size of its pop-over.
    QSize sizeHint() const override { return kPopoverSize; }

    // A new stock: empties the viewer and asks for the stock's menu.
    void SetStock(const StockUserInfo* stock) override;

    void OnReflush() override;
    // Sends the menu request; whether it went (or waits for the link).
    bool OnRequestData();

    // QMVInfoClientDelegate
    using QMVUIBaseTradeView::StarProcessBar;
    void StarProcessBar(bool show) override { QMVBaseTimerView::StarProcessBar(show); }
    void StopProcessBar() override { QMVBaseTimerView::StopProcessBar(); }
    bool HoldsProcessBar() const override { return QMVBaseTimerView::HoldsProcessBar(); }
    void GetInfoDataSucc() override;

    // Lays every title button of the menu out again for the width.
    void ReSetTitleData();
    void LoadTitleData(int count, int index, const QString& title, bool request);
    void LoadTitleBtnEx(QWidget* last);
    void ClearTitleBtn();
    void createContentView();
    void titleBtnClicked(QWidget* button);
    void DealSelectBtnData(int index);
    void DealSelectRow(int index);
    void OnTurnPageBack();
    void OnTurnPageNext();
    void GetCurrentNewDateTime(const QString& text);

    bool m_bLandMine() const { return m_landMine; }
    void setM_bLandMine(bool landMine) { m_landMine = landMine; }

    // The information-mine page of a stock: a plain screen whose view is a
    // viewer of that stock, sized for its pop-over.
    static std::unique_ptr<qmv::Screen> MakeInfoMinePage(const StockUserInfo& stock);

    // The text an article shows: the server's text, with any markup turned
    // into lines of plain text.
    static QString ArticleText(const QString& text);

    std::vector<QMVImforItem> m_myarray;
    std::vector<QMVImforItem> m_firstarray;
    int32_t m_selectRow = 0;
    bool isContent = false;
    QPointer<qmv::View> m_ContentTitle;
    QPointer<QLabel> lbTitle;
    QPointer<QLabel> lbUpdateTime;
    QPointer<QMVUIImageButton> upBtn;
    QPointer<QMVUIImageButton> downBtn;
    QPointer<QPlainTextEdit> m_content;
    int32_t m_nMenuNum = 0;
    int32_t m_nPreLine = 0;
    QString m_strDateTime;

    QMVCInfoBase* m_pInfoBase() const { return m_client.get(); }
    // The title button with the tag, or the filler.
    QMVUIImageButton* ButtonWithTag(int tag) const;

private:
    void NewClient();
    void RetireClient();

    std::shared_ptr<QMVCInfoBase> m_client;
    // Clients let go while one of them may still be answering.
    std::vector<std::shared_ptr<QMVCInfoBase>> m_retired;
    bool m_landMine = false;
};
