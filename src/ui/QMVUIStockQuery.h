#pragma once

#include "foundation/QMVStockRecords.h"
#include "ui/QMVMyTimerViewController.h"
#include "ui/QMVUISearchClearable.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// What the owner of a stock search pop-over hears from it. Every operation is
// optional: an owner overrides those it answers.
class QMVSearchStockDelegate
{
public:
    virtual ~QMVSearchStockDelegate() = default;

    // Information mode: the chosen stock, valid during the call.
    virtual void OnSelectStock(const StockUserInfo* stock) { (void)stock; }
    // Only-stock mode: the chosen stock, valid during the call. Sent only to
    // an owner whose AnswersSetSearchBarText is true.
    virtual void SetSearchBarText(const StockUserInfo* stock) { (void)stock; }
    virtual bool AnswersSetSearchBarText() const { return false; }
    // The search text, for the owner's search field.
    virtual void SetFieldTextValue(const QString& text) { (void)text; }
    // Information mode: the owner closes the pop-over.
    virtual void hideKeyboard() {}
    // Information mode, at a keypad switch: the owner shows the replacement
    // pop-over at the rectangle and takes it; false leaves it with the caller.
    virtual bool PopSearchViewController(std::unique_ptr<qmv::Screen>& screen, const QRect& rect, int type)
    {
        (void)screen, (void)rect, (void)type;
        return false;
    }
};

// The stock search pop-over as its openers set it up. The screens layer
// builds it; the application installs the maker, so that the interface bases
// below can open one.
class QMVUIStockQuery : public QMVMyTimerViewController, public QMVUISearchClearable
{
    Q_OBJECT
public:
    // Layouts: the older one with both keypads, and the newer digit and
    // letter pop-overs.
    static constexpr const char* kNibQuery = "QMVStockQueryViewController";
    static constexpr const char* kNibDigits = "MQRAStockQueryViewController";
    static constexpr const char* kNibLetters = "MQRAWordStockQueryViewController";

    explicit QMVUIStockQuery(QObject* parent = nullptr);

    using Maker = std::function<std::unique_ptr<QMVUIStockQuery>(const QString& nib)>;
    // A new search pop-over with the layout; null while no maker is installed.
    static std::unique_ptr<QMVUIStockQuery> Make(const QString& nib);
    static void SetMaker(Maker maker);

    // The owner, not owned: an object that adopts QMVSearchStockDelegate,
    // or a screen whose search hook SetFieldTextValue hears the text.
    QPointer<QObject> delegate;
    // The owner's search interface, or null.
    QMVSearchStockDelegate* Delegate() const
    {
        return delegate ? dynamic_cast<QMVSearchStockDelegate*>(delegate.data()) : nullptr;
    }
    // Search mode: a choice opens the stock; add mode (false): a choice is
    // offered to the watch-list editor.
    bool searchOrAddSotck = true;
    // Information mode: a choice goes to the owner's OnSelectStock.
    bool m_bInfoType = false;
    // Only stock markets; a chosen row goes to the owner's SetSearchBarText.
    bool m_bOnlyStockMarket = false;
    // Where the opener showed the pop-over, in the coordinates of the screen
    // that shows it; a keypad switch shows the replacement there.
    QRect m_rcFrom;
    // Set by openers; the pop-over does not consult them.
    int m_nMarketType = 0;
    uint16_t m_nShowMarket = 0;
    bool needCancelButton = true;
    bool m_bChanged = true;
};
