#pragma once

#include "platform/TableView.h"
#include "quote/info/QMVCInfoBase.h"
#include "ui/QMVUIBaseView.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QMVUIImageButton;
class QMVUIImageView;
class QMVUIInfoLeftView;
class QMVUIInfoCenterView;
class QMVUIInfoRightView;

namespace qmv
{
class HtmlView;
}

// What the panes of the information centre tell their screen; every
// operation is optional.
class QMVUIInfoLeftViewDealEvent
{
public:
    virtual ~QMVUIInfoLeftViewDealEvent() = default;
    // An item or sub-item row was tapped.
    virtual void DealLeftSelectRow(QMVUIInfoLeftView*, qmv::IndexPath) {}
};

class QMVUIInfoCenterViewDealEvent
{
public:
    virtual ~QMVUIInfoCenterViewDealEvent() = default;
    // An article row was tapped.
    virtual void DealCenterSelectRow(QMVUIInfoCenterView*, qmv::IndexPath) {}
    // A page button moved the start of the list's client.
    virtual void DealCenterViewButton(QMVUIInfoCenterView*, QMVUIImageButton*) {}
};

class QMVUIInfoRightViewDealEvent
{
public:
    virtual ~QMVUIInfoRightViewDealEvent() = default;
    // The previous or next article button was tapped.
    virtual void DealRightViewButton(QMVUIInfoRightView*, QMVUIImageButton*) {}
};

using QMVImforList = std::vector<QMVImforItem>;

// The left pane: the top-level menu, with the sub-items of the chosen entry
// opened under it. The lists belong to the screen.
class QMVUIInfoLeftView : public QMVUIBaseView, public qmv::TableSource
{
    Q_OBJECT
public:
    using QMVUIBaseView::QMVUIBaseView;
    static constexpr int kWidth = 222;
    static constexpr int kMinRows = 21;

    void InitData() override;
    void layoutSubviews() override;

    // Null is ignored. The sub-items are closed.
    void setMyarray(const QMVImforList* items);
    // Null is ignored.
    void setSecondarray(const QMVImforList* items);
    const QMVImforList* secArray() const { return m_pSecArray; }

    // The text the row shows.
    QString RowText(int row);

    int numberOfRows(const qmv::TableView&, int) override;
    qmv::TableCell* cellForRow(qmv::TableView&, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return 44; }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }
    void didSelectRow(qmv::TableView&, qmv::IndexPath path) override;

    QPointer<qmv::TableView> leftTableV;
    uint32_t m_selectRow = 0;
    uint32_t m_secRow = 0;
    QMVUIInfoLeftViewDealEvent* delegate = nullptr;

private:
    int ItemCount() const;
    void ScrollToSelection();

    const QMVImforList* m_pMyarray = nullptr;
    const QMVImforList* m_pSecArray = nullptr;
    QMVImforList m_empty;
};

// The centre pane: the articles of the chosen entry under a title bar with
// the previous and next page buttons.
class QMVUIInfoCenterView : public QMVUIBaseView, public qmv::TableSource
{
    Q_OBJECT
public:
    using QMVUIBaseView::QMVUIBaseView;
    static constexpr int kMinRows = 20;
    static constexpr int kRowHeight = 52;

    void InitData() override;
    void layoutSubviews() override;

    // Null is ignored; the first row is highlighted.
    void setMyarray(const QMVImforList* items);
    const QMVImforList* myarray() const { return m_pMyarray; }
    void setM_pInfoBase(std::shared_ptr<QMVCInfoBase> client) { m_pInfoBase = std::move(client); }
    const std::shared_ptr<QMVCInfoBase>& infoBase() const { return m_pInfoBase; }

    void upPage();
    void downPage();

    int numberOfRows(const qmv::TableView&, int) override;
    qmv::TableCell* cellForRow(qmv::TableView&, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return kRowHeight; }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }
    void didSelectRow(qmv::TableView&, qmv::IndexPath path) override;

    QPointer<qmv::View> navBar;
    QPointer<QMVUIImageView> navImage;
    QPointer<qmv::TableView> centerTableV;
    QPointer<QLabel> navBarLabel;
    QPointer<QMVUIImageButton> upButton;
    QPointer<QMVUIImageButton> downButton;
    uint32_t m_selectRow = 0;
    QMVUIInfoCenterViewDealEvent* delegate = nullptr;

private:
    const QMVImforList* m_pMyarray = nullptr;
    std::shared_ptr<QMVCInfoBase> m_pInfoBase;
};

// The right pane: the article, under a bar with the previous, next,
// full-screen and back buttons. Articles are laid out by the client and run
// no script and read no local file.
class QMVUIInfoRightView : public QMVUIBaseView
{
    Q_OBJECT
public:
    using QMVUIBaseView::QMVUIBaseView;
    static constexpr int kHeadHeight = 120;

    void InitData() override;
    void layoutSubviews() override;

    void upPage();
    void downPage();
    void setSizeToFont(bool fit);
    bool sizeToFont() const { return m_bSizeToFont; }

    QPointer<qmv::View> navBar;
    QPointer<QMVUIImageView> navImage;
    QPointer<qmv::HtmlView> tvContent;
    QPointer<qmv::HtmlView> titleContent; // only with the title apart from the body
    QPointer<QMVUIImageButton> fdButton;
    QPointer<QMVUIImageButton> upButton;
    QPointer<QMVUIImageButton> downButton;
    QPointer<QMVUIImageButton> backButton;
    bool sxButton = false; // the pane covers the whole screen
    QMVUIInfoRightViewDealEvent* delegate = nullptr;

private:
    qmv::HtmlView* MakePage();

    bool m_bSizeToFont = false;
};
