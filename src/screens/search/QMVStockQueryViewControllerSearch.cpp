// Searching, the replies, the result rows and what a choice does.
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVUserDefineBlock.h"
#include "platform/Alert.h"
#include "platform/Navigation.h"
#include "platform/TableView.h"
#include "protocol/QMVInitData.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVReportInfo.h"
#include "screens/search/QMVStockQueryField.h"
#include "screens/search/QMVStockQueryFront.h"
#include "screens/search/QMVStockQueryResults.h"
#include "screens/search/QMVStockQueryViewController.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIQuoteViewLink.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QStringDecoder>

#include <cstring>

namespace
{

// The shown name is read from the first 12 of the record's 16 name bytes.
constexpr int kShownNameBytes = 12;

// Market families, exchanges and kinds a stock-only search keeps.
bool IsStockMarket(uint16_t type)
{
    const int family = MakeMarket(type);
    const int exchange = MakeMidMarket(type);
    const int kind = MakeSubMarket(type);
    if (family == QMVMarket::HongKong)
        return true;
    if (family != QMVMarket::Stock || (exchange != QMVMarket::Shanghai && exchange != QMVMarket::Shenzhen))
        return false;
    return kind == 1 || kind == 2 || kind == 5 || kind == 6 || kind == 11;
}

// The setting SupportStockQueryLen: a digit text not longer than it is not
// searched (1 to 6; anything else searches every text).
int SupportQueryLen()
{
    int32_t len = 0;
    if (g_pSystermConfig)
        g_pSystermConfig->GetSysCFGInfo("SystemSetting", "SupportStockQueryLen", "0", &len);
    return len;
}

StockUserInfo IndexStock(uint16_t market, const char* code, const char* name)
{
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = market;
    SetCodeText(stock.m_ciStockCode, code);
    SetStockInfoName(name, &stock);
    return stock;
}

// The screen on top of the current tab, when it can show pop-overs.
QMVUIBaseIPadViewController* TopScreen()
{
    return g_navigationController ? qobject_cast<QMVUIBaseIPadViewController*>(g_navigationController->topScreen())
                                  : nullptr;
}

} // namespace

StockUserInfo QMVStockOfSearchRecord(const StockInitInfo& record)
{
    StockUserInfo stock{};
    stock.m_ciStockCode = record.m_ciStockCode;
    std::memcpy(stock.m_cStockName, record.m_cStockName, sizeof(stock.m_cStockName));
    stock.m_lPrevClose = record.m_lPrevClose;
    stock.m_l5DayVol = record.m_l5DayVol;
    return stock;
}

QString QMVSearchRecordName(const StockInitInfo& record)
{
    const char* bytes = record.m_cStockName;
    const void* end = std::memchr(bytes, '\0', kShownNameBytes);
    qsizetype size = end ? qsizetype(static_cast<const char*>(end) - bytes) : kShownNameBytes;
    if (size == 0)
        return {};
    // A double-byte character cut by the 12-byte limit is left out whole.
    for (int attempt = 0; attempt < 2 && size > 0; ++attempt, --size)
    {
        auto gbk = QStringDecoder("GB18030", QStringDecoder::Flag::Stateless);
        QString name = QString(gbk(QByteArrayView(bytes, size))).trimmed();
        if (!gbk.hasError() && !name.isEmpty())
            return name;
    }
    const std::string_view raw(bytes, std::size_t(end ? static_cast<const char*>(end) - bytes : kShownNameBytes));
    if (qmv::IsUtf8(raw))
        return QString::fromUtf8(raw.data(), qsizetype(raw.size())).trimmed();
    return {};
}

void QMVStockQueryViewController::OwnerSetFieldText(const QString& text)
{
    if (auto* owner = Delegate())
        owner->SetFieldTextValue(text);
    else if (auto* screen = qobject_cast<QMVMyTimerViewController*>(delegate.data()))
        screen->SetFieldTextValue(text);
}

bool QMVStockQueryViewController::OwnerAnswersSearchBar() const
{
    if (auto* owner = Delegate())
        return owner->AnswersSetSearchBarText();
    return qobject_cast<QMVUIBasePopEmpytViewController*>(delegate.data()) != nullptr;
}

void QMVStockQueryViewController::OwnerSearchBar(const StockUserInfo& stock)
{
    if (auto* owner = Delegate(); owner && owner->AnswersSetSearchBarText())
        owner->SetSearchBarText(&stock);
    else if (auto* page = qobject_cast<QMVUIBasePopEmpytViewController*>(delegate.data()))
        page->SetSearchBarText(&stock);
}

void QMVStockQueryViewController::OwnerSelectStock(const StockUserInfo& stock)
{
    if (auto* owner = Delegate())
        owner->OnSelectStock(&stock);
}

QString QMVStockQueryViewController::Text() const
{
    if (IsNewStyle())
        return m_searchText;
    return m_text ? m_text->text() : QString();
}

void QMVStockQueryViewController::SetText(const QString& text)
{
    if (IsNewStyle())
        m_searchText = text;
    if (m_text)
        m_text->setText(text);
}

void QMVStockQueryViewController::setM_searchText(const QString& text)
{
    m_searchText = text;
    if (IsNewStyle() && m_text)
        m_text->setText(text);
}

void QMVStockQueryViewController::ReloadTable()
{
    if (!m_table)
        return;
    m_table->setSource(m_results.get());
    m_table->reloadData();
}

void QMVStockQueryViewController::ShowNoMatch(bool show)
{
    if (m_noMatch)
        m_noMatch->Show(show);
}

void QMVStockQueryViewController::doQueryWithString(const QString& text)
{
    if (!g_pDealInitStock)
        return;
    ShowNoMatch(false);
    if (IsNewStyle())
        OwnerSetFieldText(m_searchText);
    queriedData.clear();
    m_queriedDataStock.clear();
    if (!text.isEmpty())
        g_pDealInitStock->NetSearchCode(text.toUpper().toUtf8().constData(), SupportQueryLen());
    ReloadTable();
}

void QMVStockQueryViewController::doNetQueryWithString(const QString& text)
{
    if (!g_pDealInitStock)
        return;
    ShowNoMatch(false);
    g_pDealInitStock->NetSearchCode(text.toUtf8().constData(), SupportQueryLen());
    ReloadTable();
}

bool QMVStockQueryViewController::ShouldAddToArray(const StockInitInfo* record) const
{
    if (!record)
        return false;
    for (const StockInitInfo& shown : m_queriedDataStock)
        if (QMVComCodeInfo(&shown.m_ciStockCode, &record->m_ciStockCode) == 0)
            return false;
    return !m_bOnlyStockMarket || IsStockMarket(record->m_ciStockCode.m_cCodeType);
}

void QMVStockQueryViewController::NetSearchResult(const QByteArray& reply)
{
    // A reply whose count does not fit its length changes nothing.
    const auto records = qmv::ReadSearchReply(reply, kMaxNetResults);
    if (!records)
        return;
    if (records->size() == 1 && !m_bOnlyStockMarket)
    {
        AutomaticChoice(records->front());
        return;
    }
    const int length = int(Text().size());
    const bool keepsList = length == 6 || records->size() == 1;
    if (!keepsList)
    {
        g_pCurShowData.clear();
        g_nCurrentSelected = -1;
        m_bShangShenzheng = false;
    }
    const bool hFirst = IsNewStyle() && length == 5 && QMVStockQueryFront::IsReport();
    const QString hCode = QStringLiteral("H") + Text();
    for (const StockInitInfo& record : *records)
    {
        const QString name = QMVSearchRecordName(record);
        if (name.isEmpty() || !ShouldAddToArray(&record))
            continue;
        const std::string_view codeView = CodeText(record.m_ciStockCode);
        const QString code = QString::fromLatin1(codeView.data(), qsizetype(codeView.size()));
        if (hFirst && code == hCode)
        {
            queriedData.insert(queriedData.begin(), {code, name});
            m_queriedDataStock.insert(m_queriedDataStock.begin(), record);
        }
        else
        {
            queriedData.emplace_back(code, name);
            m_queriedDataStock.push_back(record);
        }
        if (length != 6)
            g_pCurShowData.push_back(QMVStockOfSearchRecord(record));
    }
    if (m_queriedDataStock.size() == 1 && !m_bOnlyStockMarket)
    {
        const StockInitInfo record = m_queriedDataStock.front();
        if (DealKeyboard(&record))
            return;
        g_nCurrentSelected = 0;
        if (ReportChoice(QMVStockOfSearchRecord(record), false))
            didClearText();
        return;
    }
    // A text that finds nothing says so instead of leaving the list blank.
    ShowNoMatch(queriedData.empty() && !Text().isEmpty());
    ReloadTable();
}

void QMVStockQueryViewController::AutomaticChoice(const StockInitInfo& record)
{
    if (DealKeyboard(&record))
        return;
    if (ReportChoice(QMVStockOfSearchRecord(record), false))
        didClearText();
}

bool QMVStockQueryViewController::ReportChoice(const StockUserInfo& stock, bool chosenRow)
{
    if (m_bInfoType)
    {
        OwnerSelectStock(stock);
        return false;
    }
    if (chosenRow && m_bOnlyStockMarket)
    {
        OwnerSearchBar(stock);
        return false;
    }
    QMVUIOnMsg(searchOrAddSotck ? QMVSearchFunc::ShowStock : QMVSearchFunc::OfferToEditor,
               QMVMsgParam(static_cast<const StockUserInfo*>(&stock)), 0);
    return true;
}

void QMVStockQueryViewController::didSelectRow(int row)
{
    if (row < 0 || row >= int(m_queriedDataStock.size()))
        return;
    if (row < int(g_pCurShowData.size()))
        g_nCurrentSelected = row;
    const StockUserInfo stock = QMVStockOfSearchRecord(m_queriedDataStock[std::size_t(row)]);
    if (!ReportChoice(stock, true))
        return;
    m_searchText.clear();
    if (m_text)
        m_text->setText(QString());
    if (IsNewStyle())
        OwnerSetFieldText(QString());
}

void QMVStockQueryViewController::didClearText()
{
    ShowNoMatch(false);
    SetText(QString());
    m_searchText.clear();
    if (IsNewStyle())
        OwnerSetFieldText(QString());
}

void QMVStockQueryViewController::doClearText()
{
    SetText(QString());
    doQueryWithString(QString());
}

void QMVStockQueryViewController::hideKeyboard()
{
    if (m_bInfoType)
    {
        if (auto* owner = Delegate())
            owner->hideKeyboard();
        return;
    }
    if (auto* top = TopScreen())
        top->PushViewController(nullptr, 0);
}

bool QMVStockQueryViewController::DealKeyboard(const StockInitInfo* record)
{
    if (!searchOrAddSotck || !record)
        return false;
    const std::string code(CodeText(record->m_ciStockCode));
    if (QMVUserDefineBlock::SearchInitStock(code.c_str(), g_ayKeyboard, nullptr) != 1)
        return false;
    const int32_t n = qmv::TextToInt(code);
    if (n == 3)
        QMVUIOnMsg(QMVFunc::ShanghaiLead, 0, 0);
    else if (n == 4)
        QMVUIOnMsg(QMVFunc::ShenzhenLead, 0, 0);
    else if (n == 6)
    {
        QMVUIOnMsg(QMVFunc::Home, 0, 0);
        QMVUIOnMsg(QMVFunc::UserStock, 0, 0);
    }
    else if (n == 10)
    {
        auto* top =
            g_navigationController ? qobject_cast<QMVUIBaseTitleVC*>(g_navigationController->topScreen()) : nullptr;
        const StockUserInfo* stock = top && top->QuoteView() ? top->GetStock() : nullptr;
        if (stock && stock->m_ciStockCode.m_cCodeType != 0)
            QMVUIOnMsg(QMVFunc::F10, QMVMsgParam(stock), 0);
        else
            QMVUIOnMsg(QMVSearchFunc::F10WithoutStock, 0, 0);
    }
    else if (n == 31 || (n >= 60 && n <= 69))
    {
        const QString name = ChangeGBKToUTF8Ex(record->m_cStockName, int(sizeof(record->m_cStockName))).trimmed();
        QMVReportInfo report;
        report.SetData(name, record->m_ciStockCode.m_cCodeType, 0, QMVReportKind::Paiming);
        QMVUIOnMsg(QMVSearchFunc::RankingTab, QMVMsgParam(static_cast<const QMVReportInfo*>(&report)), 0xFFFFFFFFu);
    }
    return true;
}

void QMVStockQueryViewController::shangzhengIndex()
{
    hideKeyboard();
    const StockUserInfo index = IndexStock(QMVMarket::ShanghaiStock, "1A0001", "上证指数");
    const StockUserInfo fixed = IndexStock(QMVMarket::ShanghaiStock, "600000", "浦发银行");
    if (m_bInfoType)
    {
        OwnerSelectStock(index);
        return;
    }
    if (OwnerAnswersSearchBar())
    {
        OwnerSearchBar(fixed);
        return;
    }
    QMVStockQueryFront::ShowIndex(index);
}

void QMVStockQueryViewController::shenzhengIndex()
{
    hideKeyboard();
    const StockUserInfo index = IndexStock(QMVMarket::ShenzhenStock, "2A01", "深证指数");
    const StockUserInfo fixed = IndexStock(QMVMarket::ShanghaiStock, "000001", "深发展A");
    if (m_bInfoType)
    {
        OwnerSelectStock(index);
        return;
    }
    if (OwnerAnswersSearchBar())
    {
        OwnerSearchBar(fixed);
        return;
    }
    QMVStockQueryFront::ShowIndex(index);
}

void QMVStockQueryViewController::didAddStock(int row)
{
    ConfirmRow(row, true);
}

void QMVStockQueryViewController::didDelStock(int row)
{
    ConfirmRow(row, false);
}

void QMVStockQueryViewController::ConfirmRow(int row, bool add)
{
    curSelRow = row;
    const QString message =
        add ? QStringLiteral("确定要增加我的自选中的股票吗?") : QStringLiteral("确定要删除我的自选中的股票吗?");
    QPointer<QMVStockQueryViewController> self(this);
    qmv::Alert::show(view(), QStringLiteral("系统提示"), message, {QStringLiteral("确定"), QStringLiteral("取消")},
                     [self, add](int index)
                     {
                         // The question named one stock and one change: only that is done.
                         if (self && index == 0)
                             self->addOrDelStock(add ? -1 : -2);
                     });
}

void QMVStockQueryViewController::addOrDelStock(int mode)
{
    if (curSelRow < 0 || curSelRow >= int(m_queriedDataStock.size()))
        return;
    const StockUserInfo stock = QMVStockOfSearchRecord(m_queriedDataStock[std::size_t(curSelRow)]);
    QMVCMsgWnd::AddDelUserStock(mode, &stock, 0, 1);
    QMVStockQueryFront::ReloadWatchList();
    ReloadTable();
}

void QMVStockQueryViewController::cancelQuery()
{
    QMVUIOnMsg(QMVFunc::Back, 0, 0);
}

void QMVStockQueryViewController::backToRootView()
{
    QMVUIOnMsg(QMVFunc::Home, 0, 0);
}
