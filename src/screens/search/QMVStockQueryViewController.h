#pragma once

#include "foundation/QMVStockRecords.h"
#include "platform/Clock.h"
#include "platform/TableView.h"
#include "screens/search/QMVNoMatchLabel.h"
#include "screens/search/QMVStockQueryField.h"
#include "screens/search/QMVStockQueryKey.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIStockQuery.h"

#include <QByteArray>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QMVStockQueryResults;

// The stock search pop-over. The user types a code or the pinyin initials of
// a name on its own keypads (or the keyboard); every change of the text sends
// the quote server's code search, and the reply fills the result table. A
// choice opens the stock, offers it to the watch-list editor or goes to the
// owner; two-digit shortcut codes open rankings and pages instead. In the
// newer query style each row carries a button that adds the stock to the
// watch list or removes it, and the letters are typed on a pop-over of their
// own that replaces the digit pop-over.
//
// The layout is chosen by name: "QMVStockQueryViewController" (the older
// style: one keypad whose keys carry digits or letters),
// "MQRAStockQueryViewController" (the digit pop-over) and
// "MQRAWordStockQueryViewController" (the letter pop-over).
class QMVStockQueryViewController : public QMVUIStockQuery
{
    Q_OBJECT
public:
    explicit QMVStockQueryViewController(const QString& nib = QString::fromLatin1(kNibQuery),
                                         QObject* parent = nullptr);
    ~QMVStockQueryViewController() override;

    // Makes this the search pop-over that QMVUIStockQuery::Make opens.
    static void InstallMaker();

    // Row height of the result table.
    static constexpr int kRowHeight = 40;
    // Window of the older letter pad within which a second tap on the same
    // key replaces the letter, and the delay of its search, in ms.
    static constexpr int kMultiTapMs = 500;
    static constexpr int kSearchDelayMs = 600;
    // Length at which the digit keys stop adding to the text.
    static constexpr int kMaxCodeLength = 6;
    // The most records of a code-search reply that are listed; the request
    // names no count, and the list makes a row for each record.
    static constexpr std::size_t kMaxNetResults = 100;

    // Searching.

    // Mirrors the text to the owner (newer style), empties the rows and sends
    // the upper-cased text as a code search.
    void doQueryWithString(const QString& text);
    // Sends the text as it stands and keeps the rows, so that the reply is
    // merged into them.
    void doNetQueryWithString(const QString& text);
    // A code-search reply: the whole packet.
    void NetSearchResult(const QByteArray& reply);
    // Empties the text (and the owner's field in the newer style); the rows stay.
    void didClearText() override;
    // Empties the text and searches with it, which empties the rows.
    void doClearText() override;
    // Closes the pop-over: the owner in information mode, else the screen on
    // top of the current tab.
    void hideKeyboard();
    // The shortcut test of a chosen record; true when a shortcut took it.
    bool DealKeyboard(const StockInitInfo* record);
    // The index keys: the Shanghai composite or the Shenzhen component index as a choice.
    void shangzhengIndex();
    void shenzhengIndex();
    // The add and delete buttons of a row: a confirmation, then addOrDelStock.
    void didAddStock(int row);
    void didDelStock(int row);
    // Adds (mode -1) or removes (mode -2) the stock of row curSelRow.
    void addOrDelStock(int mode);
    void cancelQuery();
    void backToRootView();
    // Whether a reply record becomes a row.
    bool ShouldAddToArray(const StockInitInfo* record) const;
    // The row was chosen (tapped, or Return on the selected row).
    void didSelectRow(int row);

    // The text being typed.
    QString Text() const;
    void setM_searchText(const QString& text);

    // The keypads.

    // The action of the key with the tag on the keypad on show.
    void doSelect(int tag);
    // The key titles of keypad 0 (digits) or 1 (letters); nothing for others.
    std::optional<QStringList> GetKeyNameArray(int keypad) const;
    void LoadNameOfKey(const QStringList& titles);
    void LoadWordNameOfKey(const QStringList& titles);
    // Adds a key's text to the text (at most 6 characters stay) and searches.
    void doCatTheString(const QString& key);
    // Adds a letter of the older letter pad: a repeated tap on the same key
    // within the multi-tap window replaces the letter before it.
    void doCatWordString(const QString& letter, bool delay, int keyTag);
    void StarDelay();
    void StopDelay();
    void OnDelayQuery();
    void setSelectKeyBoardType(int type);
    // A key of the keyboard; true when the pop-over took it.
    bool KeyPressed(QKeyEvent* event);

    // The loading panel covers the 320 x 416 points of the older layout's
    // results, whatever size is asked for.
    void InitProgressView(QSize size);

    // The layout this pop-over was made with.
    const QString& Nib() const { return m_nib; }
    bool IsNewStyle() const;
    qmv::TableView* Table() const { return m_table; }
    // The key with the tag on the keypad on show, or null.
    QMVStockQueryKey* Key(int tag) const;
    // The row's add or delete button, or null.
    QMVUIImageButton* RowButton(int row) const;

    // The result rows as shown: [code, name], and the reply record of each.
    std::vector<std::pair<QString, QString>> queriedData;
    std::vector<StockInitInfo> m_queriedDataStock;
    int curSelRow = -1;
    int selectKeyBoardType = 0;
    bool BigOrSmallWord = false;
    QString m_searchText;

    // Keypad state.
    std::vector<QPointer<QMVStockQueryKey>> buttonArray;
    std::vector<QPointer<QMVStockQueryKey>> wordButtonArray;
    QStringList NumArray;
    QStringList WordArray;
    QStringList B_wordArray;
    QPointer<QLabel> shangzhengLabel;
    QPointer<QLabel> shenzhengLabel;
    QPointer<QLabel> hideLabel;
    QPointer<QLabel> wordHideLabel;
    QString strbuf;
    int switchWord = -1;
    int preTag = -1;
    int nowTag = -1;
    double currentTime1 = 0;
    double currentTime2 = 0;
    QString m_nsDelay;
    QPointer<qmv::Timer> m_pDelayTimer;

    QPointer<QMVStockQueryField> m_text;
    QPointer<QMVUIImageButton> delButton;
    QPointer<qmv::TableView> m_table;
    // Says "没有找到匹配的股票" over the table when a reply held nothing to show.
    QPointer<QMVNoMatchLabel> m_noMatch;

protected:
    qmv::View* loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void ReSetNavTitleWidth() override;
    void LayoutTitleView() override;
    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;

private:
    friend class QMVStockQueryResults;

    // Set-up.
    void BuildKeys();
    QMVStockQueryKey* MakeKey(const QRect& frame, int tag);
    void BuildOldKeys(const QRect& keypad);
    void BuildNewKeys(const QRect& keypad);
    void BuildCaptions();
    QSize ContentSize() const;
    // The block of the layout's size that holds the parts.
    qmv::View* Content();

    // The owner's operations; each is skipped when the owner does not answer it.
    void OwnerSetFieldText(const QString& text);
    bool OwnerAnswersSearchBar() const;
    void OwnerSearchBar(const StockUserInfo& stock);
    void OwnerSelectStock(const StockUserInfo& stock);

    // Searching and replies.
    void SetText(const QString& text);
    void ReloadTable();
    void ShowNoMatch(bool show);
    // Sends the stock on as a choice; true when it went to the dispatcher.
    bool ReportChoice(const StockUserInfo& stock, bool chosenRow);
    void AutomaticChoice(const StockInitInfo& record);
    void ConfirmRow(int row, bool add);

    // Keypads.
    void DigitKey(int tag);
    void NewLetterKey(int tag);
    void OldLetterKey(int tag);
    void DeleteLast();
    void HideKey();
    void SwitchPad(int to);
    void RebuildForKeypad();

    QString m_nib;
    std::unique_ptr<QMVStockQueryResults> m_results;
    QPointer<qmv::View> m_keypad;
};

// The stock of a search reply record: its code, its 16 name bytes, empty
// initials, its previous close and five-day volume.
StockUserInfo QMVStockOfSearchRecord(const StockInitInfo& record);
// The shown name of a reply record: its first 12 name bytes from GBK, else
// read as UTF-8; empty when neither gives a name.
QString QMVSearchRecordName(const StockInitInfo& record);
