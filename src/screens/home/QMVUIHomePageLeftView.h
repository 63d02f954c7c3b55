#pragma once

#include "foundation/QMVStockRecords.h"
#include "platform/Popover.h"
#include "ui/QMVUIBaseView.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUIStockQuery.h"

#include <QLineEdit>
#include <QPointer>
#include <QRect>

#include <memory>

// The home page's shortcut panel: a stock search field that opens the search
// in a pop-over beside it, and six shortcuts: four to the quote and trading
// tabs, two to fixed web pages in a full-screen pop-up.
class QMVUIHomePageLeftView : public QMVUIBaseView, public QMVSearchStockDelegate
{
    Q_OBJECT
public:
    // The anchor of the search pop-over never starts right of this.
    static constexpr int kAnchorRightLimit = 935;

    // A shortcut: its title and where it goes.
    struct Shortcut
    {
        const char* title;
        enum Kind
        {
            Tab,    // the tab of the title, with a left-menu entry (0: none)
            Market, // the market tab with the entry
            Web,    // a web page on a configured host
        } kind;
        const char* target;  // tab title, or the setting that holds the host
        uint32_t menuID;     // market entry
        const char* address; // path and query of a web page
    };
    static const Shortcut kShortcuts[6];

    explicit QMVUIHomePageLeftView(QWidget* parent = nullptr);
    ~QMVUIHomePageLeftView() override;

    void setFrame(const QRect& frame) override;
    void LayoutView();
    // A tab shortcut of the index was touched: its tab, with the market
    // screen's left-menu entry where it names one.
    void OnPaiming(int index);
    // A web shortcut of the index was touched: its page full screen.
    void OpenWebView(int index);
    // The web address of a web shortcut; empty when its host is not set.
    static QString WebAddress(const Shortcut& shortcut);
    // The search field was touched: the search opens in a pop-over and the
    // field itself never takes input.
    bool searchBarShouldBeginEditing();

    // QMVSearchStockDelegate
    void OnSelectStock(const StockUserInfo* stock) override;
    void SetFieldTextValue(const QString& text) override;
    void hideKeyboard() override { PushViewController(nullptr, 0); }
    bool PopSearchViewController(std::unique_ptr<qmv::Screen>& screen, const QRect& rect, int type) override;

    // Shows the screen in the panel's one pop-over, pointing at the rectangle
    // of the panel; an older pop-over closes first.
    void PopViewController(std::unique_ptr<qmv::Screen> screen, const QRect& rect, int type);
    // Closes the panel's pop-over.
    void PushViewController(qmv::Screen* screen, int type);

    QLineEdit* m_searchBar() const { return m_search; }
    QMVUIImageButton* button(int index) const;
    QMVUIImageButton* m_btnUserStock() const { return button(0); }
    QMVUIImageButton* m_btnPaiming() const { return button(1); }
    QMVUIImageButton* m_btnJY() const { return button(2); }
    QMVUIImageButton* m_btnFutures() const { return button(3); }
    QMVUIImageButton* m_btnTrader() const { return button(4); }
    QMVUIImageButton* m_btnNewStock() const { return button(5); }
    QMVUIImageView* m_imgBg() const { return m_background; }
    qmv::Popover* popoverVC() const { return m_popover; }
    qmv::Screen* popoverContent() const { return m_popoverScreen.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClosePopover();

    QPointer<QMVUIImageView> m_background;
    QPointer<QLineEdit> m_search;
    QPointer<QMVUIImageButton> m_buttons[6];
    QPointer<qmv::Popover> m_popover;
    std::unique_ptr<qmv::Screen> m_popoverScreen;
};
