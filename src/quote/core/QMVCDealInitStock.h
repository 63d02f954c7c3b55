#pragma once

#include "foundation/QMVCMenuData.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVStockRecords.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCCommMsgBase.h"
#include "protocol/QMVQuoteRecords.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The start-up data of the quote server and the keeper of what it brings:
// the code tables of every market, the market and session table, the system
// blocks, the current finance figures and the fund-company file. Each arrives
// as a reply on the quote connection, is stored in the data folder and is
// loaded from there at the next start; a damaged stored file is dropped, so
// its data are fetched again. It is bound to the quote connection
// (SetCommDataManager) and takes the replies that carry its key.
class QMVCDealInitStock : public QMVCCommMsgBase
{
public:
    // Names of the stored files.
    static constexpr const char* kInitInfoFile = "INITInfo.dat";       // code tables reply
    static constexpr const char* kNetInitInfoFile = "NetINITInfo.dat"; // date and count of downloads
    static constexpr const char* kMarketInfoFile = "MarketInfo.dat";   // market and session reply
    static constexpr const char* kSysBlockFile = "block.def";
    static constexpr const char* kFinanceFile = "curfinance.ini";
    static constexpr const char* kFundComClassFile = "Fund_Com_Class.ini";

    // What "QMV_OnInitFinish" carries after each reply.
    static constexpr const char* kInitFinishCodes = "5001";
    static constexpr const char* kInitFinishMarket = "5002";
    static constexpr const char* kInitFinishFinance = "5003";
    static constexpr const char* kInitFinishBlock = "5004";

    // Sends a quote request; false when it did not go out.
    using Sender = std::function<bool(const QByteArray&)>;

    QMVCDealInitStock() = default;

    // Sends through the given function in place of the connection manager.
    void SetSender(Sender send) { m_send = std::move(send); }
    // Replies and connection events of the quote connection: a lost
    // connection ends every pending request, so each can be asked again.
    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;

    // Stored data.

    // Loads every stored file; true when the code tables were loaded.
    bool LoadInitData();
    // True when the code tables were downloaded today and are loaded.
    bool IsInitRefreshedToday() const;

    // Requests; each answers whether it went out.

    // The code tables of all markets, once while none is pending.
    bool ReQuestInitData(int nServerType);
    bool ReQuestAllMarketInfoData();
    // "block.def" and "curfinance.ini", by the CRC of the local copy.
    bool RequestSysBlockFile();
    bool RequestCurrentFinance(int nMode);
    // "Fund_Com_Class.ini"; with bForce the local copy's CRC is not sent.
    bool RequestFundComClass(bool bForce);
    // Real-time quotes of at most nMax stocks of the watch list; false when
    // the list is empty.
    bool OnReqUserStockListInfo(int nMax);
    // The server's code search for a UTF-8 text: one CodeInfo a market of
    // m_ayNetSearchMarket, option 16 for a text starting with a digit, else 8.
    // A digit text not longer than nSupportQueryLen (1 to 6) is not sent.
    bool NetSearchCode(const char* utf8, int nSupportQueryLen = 0);

    // Replies. Answers whether the packet was one of this object's.
    bool OnRecvData(const QByteArray& packet);

    // The receiver of code-search replies: called with a copy of the reply
    // while the context object lives.
    void SetSearchDelegate(QObject* context, std::function<void(const QByteArray&)> receiver);
    // Who is told, 0.05 s after it arrived and was stored, that a requested
    // server file came; a null context stops the telling.
    void setDownfileDelegate(QObject* context, std::function<void()> action);
    // Asks for the progress text on the next request.
    void setM_bShowProcess(bool show) { m_bShowProcess = show; }

    // The code tables.

    // The entry of a code, null when the code is not in the tables.
    const StockInitInfo* GetStockInitInfo(const CodeInfo& code) const;
    // The entries of a market: the table of that type, else the first table
    // of the same type without the low four bits.
    std::span<const StockInitInfo> GetStockArray(uint16_t market) const;
    // The records of a code in one market (any market for 0).
    std::vector<StockUserInfo> GetStockUserInfoEx(std::string_view code, uint16_t market) const;
    // Local search: a text starting with a digit is a code prefix, any other
    // text pinyin initials. At most kMaxSearch matches: [code, name] pairs
    // and the entries. The match count.
    int Search(std::vector<std::pair<QString, QString>>* pairs, std::vector<const StockInitInfo*>* records,
               std::string_view text, int nMask) const;
    static constexpr int kMaxSearch = 11;
    // Pinyin initials of an entry's name.
    static std::string Initials(const StockInitInfo& info);

    // The current finance figure of a Shanghai or Shenzhen security for a
    // column id (11157 circulating shares, 11200 the per-share figure of the
    // price-earnings column); nothing for an index or without figures.
    std::optional<double> GetCurrentFinance(const CodeInfo& code, int nColumnID) const;
    bool GetCurrentFinance(const CodeInfo& code, int nColumnID, float* value) const;

    // The price step at a price in currency units.
    static float GetBSPriceDifference(float price, uint16_t market);
    // The price nLevel - 1 steps of the price grid below a best bid (bBid)
    // or above a best ask, in stored price units (nUnit to the currency
    // unit), worked out exactly: each step is the one of the band the next
    // price lies in, so a ladder that crosses a band's bound stays on the
    // grid, and a best price off the grid is followed by the grid prices
    // beyond it. 0 without a best price, and where the grid ends at 0 or
    // passes the largest stored price.
    static int32_t GetBSPriceLevel(int32_t best, int nLevel, bool bBid, int32_t nUnit, uint16_t market);

    // The local copy of "Fund_Com_Class.ini", nothing without one.
    std::optional<QByteArray> GetFundComClassData() const;

    // The system blocks: group, block name and members, in file order.
    struct SysBlock
    {
        QString group;
        QString name;
        std::vector<CodeInfo> members;
    };
    const std::vector<SysBlock>& SysBlocks() const { return m_aySysBlock; }
    // The system-block menu: the root "系统板块" with a sub-menu for each
    // group and a leaf for each block (its id SysBlockMenuID of the block's
    // index in SysBlocks()), built once and again with bFlush. Without a
    // name, or with the root's name, the root; else the sub-menu of the group
    // of that name, null when there is none (or no block file).
    std::shared_ptr<QMVCMenuData> LaodSysBlockName(const QMVCHqDataBuffer* name, bool bFlush);
    // The menu id of a block: the negated server-block id 0x300001 + index
    // (at most 0x4FFFFF), which menus report as a server block.
    static constexpr std::size_t kSysBlockFirstID = 0x300001;
    static constexpr std::size_t kSysBlockLastID = 0x4FFFFF;
    static uint32_t SysBlockMenuID(std::size_t index);
    // A menu of the code-table markets of the code's family (securities, Hong
    // Kong, futures, overseas, foreign exchange), each a leaf with the market type as id; only
    // the exact market when the code has kind bits, only the markets of the
    // exchange when it has exchange bits alone. The family's
    // main market name goes into the buffer. Null, the buffer untouched,
    // when the family is unknown or has no data.
    std::shared_ptr<QMVCMenuData> LoadMenu(uint16_t market, int nMode, QMVCHqDataBuffer* name) const;

    // Markets of the net code search.
    std::vector<uint16_t> m_ayNetSearchMarket{QMVMarket::Stock};
    // The bourse date of the code tables, yyyymmdd.
    int32_t m_lBourseDate = 0;
    // Requests sent on the current connection and not yet answered.
    bool m_bInitPending = false;
    bool m_bBlockPending = false;
    bool m_bFinancePending = false;
    bool m_bFundPending = false;

    // Parsers of the stored text files (also used on arrival).
    static std::vector<SysBlock> ParseSysBlocks(const QByteArray& bytes);
    // The figures of one security by column id, in file order (a handful a line).
    using FinanceFigures = std::vector<std::pair<int32_t, double>>;
    // By security (CodeId).
    using FinanceTable = QHash<uint64_t, FinanceFigures>;
    static FinanceTable ParseFinance(const QByteArray& bytes);
    // The market type and the code up to its first zero, as one number: the
    // key of the code and finance tables.
    static uint64_t CodeId(const CodeInfo& code);

private:
    bool Send(const QByteArray& packet);
    uint32_t Key() const { return uint32_t(m_nKey); }
    void Post(const char* code);
    bool TakeInitInfo(const QByteArray& packet, bool store);
    bool TakeMarketInfo(const QByteArray& packet, bool store);
    void TakeServerFile(const QByteArray& packet);
    void TakeFile(const QString& name, const QByteArray& bytes);
    void NoteDownload();
    void TellDownload();
    uint32_t LocalCrc(const char* name) const;

    Sender m_send;
    struct Market
    {
        uint16_t type = 0;
        std::vector<StockInitInfo> codes;
    };
    std::vector<Market> m_ayMarket;
    QHash<uint64_t, std::pair<int, int>> m_mapCode; // CodeId -> market, entry
    std::vector<SysBlock> m_aySysBlock;
    std::shared_ptr<QMVCMenuData> m_pSysBlockMenu;
    FinanceTable m_mapFinance;
    bool m_bShowProcess = false;
    int8_t m_nSearchIndex = 0;
    bool m_bSearchSent = false;
    QPointer<QObject> m_searchContext;
    std::function<void(const QByteArray&)> m_searchReceiver;
    QPointer<QObject> m_downContext;
    std::function<void()> m_downAction;
    std::shared_ptr<const bool> m_pDownToken = std::make_shared<const bool>(true);
};

// The process's start-up data keeper, made at start-up.
extern std::unique_ptr<QMVCDealInitStock> g_pDealInitStock;
