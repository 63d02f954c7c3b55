#pragma once

#include "platform/Clock.h"
#include "platform/ScrollView.h"
#include "platform/View.h"
#include "quote/info/QMVCInfoBase.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"

#include <QLabel>
#include <QPointer>

#include <memory>
#include <vector>

// A turnable arrow beside a pull hint: pointing down at rest, up once turned.
class QMVUIHomePullArrow : public qmv::View
{
    Q_OBJECT
public:
    explicit QMVUIHomePullArrow(QWidget* parent = nullptr);
    void setTurned(bool turned);
    bool turned() const { return m_turned; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_turned = false;
};

// One news tile: the date and time over the headline; a touch on its left
// part (all but the rightmost 40 points) opens the article.
class QMVUIInfoView : public qmv::View
{
    Q_OBJECT
public:
    static constexpr uint32_t kHeadingColour = 0x1E82FC;

    explicit QMVUIInfoView(QWidget* parent = nullptr);
    ~QMVUIInfoView() override;

    void layoutSubviews() override;
    void SetInformation(const QMVImforItem* item);
    // Opens the item's article; nothing for an item that opens nothing.
    void OnRequestInfoDetail();

    const QMVImforItem& m_CurInfoItem() const { return m_item; }
    QLabel* m_lblTitle() const { return m_title; }
    QLabel* m_lblContent() const { return m_content; }
    QMVUIImageButton* m_btnContent() const { return m_button; }

private:
    QPointer<QLabel> m_title;
    QPointer<QLabel> m_content;
    QPointer<QMVUIImageButton> m_button;
    QMVImforItem m_item;
};

// The home page's latest-news panel: "最新要闻" over news tiles in two
// columns that scroll; a pull of 60 points past the top and a release shows
// the previous page, past the bottom the next, with hints that say what the
// release will do.
class QMVUIHomePageInfoView : public qmv::View, public QMVInfoClientDelegate
{
    Q_OBJECT
public:
    static constexpr int kPullThreshold = 60;
    static constexpr int kPageDelayMs = 300;
    static constexpr int kPageCount = 20;
    static constexpr int kRows = 10;

    explicit QMVUIHomePageInfoView(QWidget* parent = nullptr);
    ~QMVUIHomePageInfoView() override;

    void layoutSubviews() override;
    void LayoutView();
    void OnReflush();
    void OnRequestData();
    void GetInfoDataSucc() override;
    void CreateInfoView();
    void SetInfoViewValue();
    void OnPageNext();
    void OnPageBack();
    // A pull of the distance past the top (negative) or the bottom.
    void scrollViewDidPull(int pull);
    // The finger was lifted with the pull past the top (negative) or the bottom.
    void scrollViewWillBeginDecelerating(int pull);
    void setState(int state);

    int m_nState() const { return m_state; }
    QMVCInfoBase* m_pInfomation() const { return m_info.get(); }
    const std::vector<QMVImforItem>& m_myarray() const { return m_items; }
    const std::vector<QPointer<QMVUIInfoView>>& m_ArrayView() const { return m_tiles; }
    qmv::ScrollView* m_scorllInfoView() const { return m_scroll; }
    qmv::View* m_vContentView() const { return m_contentView; }
    QLabel* m_lblTitle() const { return m_title; }
    QMVUIImageView* m_imgBg() const { return m_background; }
    QLabel* backPage() const { return m_backPage; }
    QLabel* nextPage() const { return m_nextPage; }
    QSize cellSize() const { return QSize(int(m_fCellWidth), int(m_fCellHeigth)); }
    float contentHeight() const { return m_fContentHeight; }

private:
    // The steps of LayoutView, each making its parts on the first call.
    void LayoutHeading(QSize picture);
    void LayoutScroll(int pw, int scrollHeight);
    void LayoutPullHints(int pw, int scrollHeight);
    void LayoutEmptyHint(int pw, int scrollHeight);

    std::unique_ptr<QMVCInfoBase> m_info;
    QPointer<QLabel> m_title;
    QPointer<QMVUIImageView> m_background;
    std::vector<QMVImforItem> m_items;
    std::vector<QPointer<QMVUIInfoView>> m_tiles;
    QPointer<qmv::View> m_contentView;
    QPointer<qmv::ScrollView> m_scroll;
    QPointer<QLabel> m_backPage;
    QPointer<QLabel> m_nextPage;
    QPointer<QMVUIHomePullArrow> m_arrowUp;
    QPointer<QMVUIHomePullArrow> m_arrowDown;
    QPointer<QLabel> m_empty;
    float m_fContentHeight = 0;
    float m_fContentWidth = 0;
    float m_fCellHeigth = 0;
    float m_fCellWidth = 0;
    int m_state = 0;
};
