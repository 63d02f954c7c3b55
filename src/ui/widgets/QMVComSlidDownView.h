#pragma once

#include "platform/Popover.h"
#include "platform/TableView.h"
#include "platform/View.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

class QPushButton;
class QMVComSlidDownView;

// What the owner of a drop-down list may hear; every operation is optional.
class QMVComSlidDownViewDelegate
{
public:
    virtual ~QMVComSlidDownViewDelegate() = default;
    // A row was chosen; the identifier is always 0.
    virtual void OnComboxSel(uint32_t, int, const QString&) {}
    virtual void DidSelectRow(QMVComSlidDownView*) {}
    // Inline mode, just before a shut list opens.
    virtual void RefreshComSlidTable() {}
    // The user confirmed the deletion of a row.
    virtual void didDelectSelectRow(QMVComSlidDownView*, int) {}
};

// A small list chooser: in pop-over mode the list opens in a pop-over under
// (or above) the control; inline, the control is a button that slides a
// table open under itself. The account variant gives every row a delete
// button that asks before the owner is told.
class QMVComSlidDownView : public qmv::View, public qmv::TableSource
{
    Q_OBJECT
public:
    static constexpr int kButtonHeight = 35;
    static constexpr int kSlideMs = 200;
    static constexpr int kPopoverRowLimit = 8;
    static constexpr uint32_t kListColour = 0x016186;
    static constexpr uint32_t kSeparatorColour = 0x32788C;
    // Points from a row's left edge to the right of its chosen mark.
    static constexpr int kMarkRoom = 26;

    explicit QMVComSlidDownView(QWidget* parent = nullptr);
    ~QMVComSlidDownView() override;

    void addTable();
    void doShowList();
    void doHideList();
    void SetTitle(const QString& title);
    void SetSelectPlaceHold();
    void setBtnBackImage(const QString& image);
    static QString ChangeToPwd(const QString& text) { return text; }
    void doDelectAccount(int row);
    // The rows shown, counting the button row: n of the row-count rule.
    int ShownRows() const;

    // The delegate is not owned (it outlives the control in every use).
    template <class T>
    void setDelegate(T* delegate)
    {
        m_delegateObject = delegate;
        m_delegate = delegate;
    }

    qmv::TableView* listView() const { return m_list; }
    QPushButton* customer() const { return m_button; }
    qmv::Popover* popoverVC() const { return m_popover; }
    // Where the list comes to rest at the end of its slide.
    QRect ListTarget() const { return m_target; }

    QStringList tableData;
    int bitBtnCounts = 0;
    int NowSelected = -1;
    QString PlaceHold;
    QString m_SelStr;
    int m_DelectIndex = -1;
    int placeinCellH = -1;
    int placeinCellW = -1;
    QColor m_textColor = Qt::black;
    bool isJYSlider = false;
    int _maxRowCount = 5;
    bool bHidden = true;
    int m_nFontSize = 18;
    int m_nCellHeight = 35;
    bool m_bTechSlider = false;
    bool m_bShowFromBottom = false;

    // TableSource
    int numberOfRows(const qmv::TableView&, int) override { return int(tableData.size()); }
    qmv::TableCell* cellForRow(qmv::TableView&, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return m_nCellHeight; }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }
    void didSelectRow(qmv::TableView&, qmv::IndexPath path) override;

protected:
    // Before its button exists, a press on the control opens the list.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QMVComSlidDownViewDelegate* Delegate() const;
    void SlideList(const QRect& target);

    qmv::TableView* m_list = nullptr;
    QPushButton* m_button = nullptr;
    QPointer<qmv::Popover> m_popover;
    QRect m_target;
    QPointer<QObject> m_delegateObject;
    QMVComSlidDownViewDelegate* m_delegate = nullptr;
};
