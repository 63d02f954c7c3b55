// The watch list and the recently viewed list.
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVUserDefineBlock.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Notifications.h"
#include "protocol/QMVWireReader.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVQuoteHost.h"

#include <QFile>

#include <algorithm>
#include <cstring>

std::vector<StockUserInfo> g_ayUserStock;
std::vector<StockUserInfo> g_ayRecentBrowse;
bool g_bIsUserStockChanged = false;

namespace
{
// The list file last read and found to hold no stock (missing, empty or
// damaged). The shared list is loaded when it is empty, and a list page asks
// for it with every push: an empty list is read again only once its file is
// written or a reload is asked for.
QString g_strEmptyUserStockFile;

// Reads list nIdx into the shared list, noting a file that held none.
void ReadShared(int nIdx)
{
    const QString path = QMVCMsgWnd::UserStockFile(nIdx);
    g_ayUserStock = QMVCMsgWnd::ReadStockFile(path);
    g_strEmptyUserStockFile = g_ayUserStock.empty() ? path : QString();
}

// Whether the shared list is empty and its file may hold stocks.
bool NeedsLoading(int nIdx)
{
    return g_ayUserStock.empty() &&
           (g_strEmptyUserStockFile.isEmpty() || g_strEmptyUserStockFile != QMVCMsgWnd::UserStockFile(nIdx));
}

// The bundle's block file of the stocks that fill an empty watch list, and
// the built-in indices that do so when it holds none.
constexpr const char* kDefaultUserStockBlock = "DefaultUserStock";
constexpr const char* kDefaultUserStock[] = {"1A0001", "2A01", "1A0300"};

std::vector<StockUserInfo> DefaultUserStock()
{
    std::vector<StockUserInfo> list;
    QMVUserDefineBlock::GetBlockStockUserInfo(kDefaultUserStockBlock, list);
    for (auto& stock : list)
    {
        // The names the code tables give, where they know the code.
        stock.m_lPrevClose = 0;
        const StockInitInfo* info =
            g_pDealInitStock ? g_pDealInitStock->GetStockInitInfo(stock.m_ciStockCode) : nullptr;
        if (info)
            std::memcpy(stock.m_cStockName, info->m_cStockName, sizeof(stock.m_cStockName));
    }
    if (list.empty())
        for (const char* code : kDefaultUserStock)
            if (auto stock = QMVCMsgWnd::GetStockUserInfo(code))
                list.push_back(*stock);
    return list;
}

bool SameStock(const StockUserInfo& a, const StockUserInfo& b)
{
    return QMVComCodeInfo(&a.m_ciStockCode, &b.m_ciStockCode) == 0;
}

int IndexOf(const std::vector<StockUserInfo>& list, const StockUserInfo& stock)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& s) { return SameStock(s, stock); });
    return found == list.end() ? -1 : int(found - list.begin());
}

bool Usable(const StockUserInfo* stock)
{
    return stock && stock->m_ciStockCode.m_cCodeType != 0 && !CodeText(stock->m_ciStockCode).empty();
}

QString NameOf(const StockUserInfo& stock)
{
    return QString::fromUtf8(GetStockInfoName(&stock).View());
}

void Prompt(const QString& message)
{
    if (auto* host = QMVGetQuoteHost())
        host->Prompt(message);
    else
        QMVQuoteHost().Prompt(message);
}

void TellScreen(const StockUserInfo& stock, int direction, int pos, int group)
{
    if (auto* host = QMVGetQuoteHost())
        host->AddDelStock(stock, direction, pos, group);
}

// Saves the shared list; false when it could not be written. A change that
// could not be written stays on show and in the list, which the next save
// writes, and the customer is told it was not saved (unless the caller tells
// it itself).
bool SaveShared(int nIdx, int nPrompt = 0)
{
    g_bIsUserStockChanged = true;
    // Without a data folder nothing is kept, and there is nothing to tell.
    if (QMVCMsgWnd::UserStockFile(nIdx).isEmpty() || QMVCMsgWnd::SetUserStock(nIdx, g_ayUserStock) == 0)
        return true;
    if (nPrompt != QMVCMsgWnd::kPromptNoneCallerTellsFailure)
        Prompt(QString::fromUtf8(QMVCMsgWnd::kUserStockSaveFailed));
    return false;
}
} // namespace

QString QMVCMsgWnd::UserStockFile(int nIdx)
{
    const QString root = QMVCMacFilePath::DataRoot();
    return root.isEmpty() ? QString() : root + QStringLiteral("Block/UserStock%1.dat").arg(nIdx);
}

QString QMVCMsgWnd::RecentBrowseFile()
{
    const QString root = QMVCMacFilePath::DataRoot();
    return root.isEmpty() ? QString() : root + QStringLiteral("Block/RecentBrowse%1.dat").arg(kRecentBrowseFileId);
}

std::vector<StockUserInfo> QMVCMsgWnd::ReadStockFile(const QString& path)
{
    std::vector<StockUserInfo> out;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = file.readAll();
    qmv::WireReader reader(bytes);
    while (reader.remaining() >= sizeof(StockUserInfo))
    {
        auto stock = reader.read<StockUserInfo>();
        stock.m_cStockName[sizeof(stock.m_cStockName) - 1] = '\0';
        stock.m_cShortPyjc[sizeof(stock.m_cShortPyjc) - 1] = '\0';
        if (Usable(&stock) && IndexOf(out, stock) < 0)
            out.push_back(stock);
    }
    return out;
}

bool QMVCMsgWnd::WriteStockFile(const QString& path, const std::vector<StockUserInfo>& list)
{
    if (path.isEmpty())
        return false;
    if (path == g_strEmptyUserStockFile)
        ForgetEmptyUserStockFile();
    const std::string_view bytes(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(StockUserInfo));
    return QMVWriteFileAtomic(path, bytes);
}

int QMVCMsgWnd::SetUserStock(int nIdx, const std::vector<StockUserInfo>& list)
{
    return WriteStockFile(UserStockFile(nIdx), list) ? 0 : -1;
}

int QMVCMsgWnd::GetUserStock(int nIdx, std::vector<StockUserInfo>* list)
{
    if (!list)
        return -1;
    *list = ReadStockFile(UserStockFile(nIdx));
    return int(list->size());
}

int QMVCMsgWnd::GetUserStock(int nIdx, bool bRefresh)
{
    if (bRefresh || g_ayUserStock.empty())
    {
        if (bRefresh || NeedsLoading(nIdx))
            ReadShared(nIdx);
        if (g_ayUserStock.empty())
        {
            g_ayUserStock = DefaultUserStock();
            SetUserStock(nIdx, g_ayUserStock);
        }
    }
    return int(g_ayUserStock.size());
}

int QMVCMsgWnd::FindUserStock(int mode, const StockUserInfo* stock, int nIdx)
{
    if (!stock)
        return -2;
    if (mode == 1 || NeedsLoading(nIdx))
        ReadShared(nIdx);
    return IndexOf(g_ayUserStock, *stock);
}

void QMVCMsgWnd::ForgetEmptyUserStockFile()
{
    g_strEmptyUserStockFile.clear();
}

int QMVCMsgWnd::AddDelUserStock(int mode, const StockUserInfo* stock, int nIdx, int nPrompt)
{
    if (!Usable(stock))
        return 0;
    const int pos = FindUserStock(0, stock, nIdx);
    const bool add = pos < 0;
    if ((add && mode == -2) || (!add && mode == -1))
        return 0;
    const StockUserInfo record = *stock;
    if (add)
    {
        g_ayUserStock.push_back(record);
        TellScreen(record, 0, int(g_ayUserStock.size()), nIdx);
    }
    else
    {
        g_ayUserStock.erase(g_ayUserStock.begin() + pos);
        TellScreen(record, 1, pos, nIdx);
    }
    if (SaveShared(nIdx, nPrompt) && !nPrompt)
        Prompt((add ? QStringLiteral("添加自选股：") : QStringLiteral("删除自选股：")) + NameOf(record) +
               QStringLiteral("完成。"));
    return 1;
}

int QMVCMsgWnd::AddUserStock(int mode, const StockUserInfo* stock, int nIdx, int nPrompt)
{
    (void)mode;
    if (!Usable(stock))
        return 0;
    const bool present = FindUserStock(0, stock, nIdx) >= 0;
    if (!present)
    {
        g_ayUserStock.push_back(*stock);
        TellScreen(*stock, 0, int(g_ayUserStock.size()), nIdx);
        if (!SaveShared(nIdx, nPrompt))
            return 1;
    }
    if (!nPrompt)
        Prompt(QStringLiteral("添加自选股：") + NameOf(*stock) +
               (present ? QStringLiteral("已经存在。") : QStringLiteral("完成。")));
    return present ? 0 : 1;
}

void QMVCMsgWnd::ClearUserStockList()
{
    g_ayUserStock.clear();
    SaveShared(0);
    qmv::NotificationCenter::instance().post(QStringLiteral("QMV_OnUserStock"), QStringLiteral("7003"));
}

int QMVCMsgWnd::MoveUserStockUpAndDown(const StockUserInfo* stock, int nIdx, int8_t bUp)
{
    if (!stock)
        return 0;
    const int pos = FindUserStock(0, stock, nIdx);
    const int to = bUp ? pos - 1 : pos + 1;
    if (pos < 0 || to < 0 || to >= int(g_ayUserStock.size()))
        return 0;
    std::swap(g_ayUserStock[std::size_t(pos)], g_ayUserStock[std::size_t(to)]);
    SaveShared(nIdx);
    return 1;
}

void QMVCMsgWnd::AddRecentBrowse(const StockUserInfo* stock)
{
    if (!Usable(stock))
        return;
    GetRecentBrowseCount(false);
    if (const int pos = IndexOf(g_ayRecentBrowse, *stock); pos >= 0)
        g_ayRecentBrowse.erase(g_ayRecentBrowse.begin() + pos);
    g_ayRecentBrowse.insert(g_ayRecentBrowse.begin(), *stock);
    if (g_ayRecentBrowse.size() > std::size_t(kMaxRecentBrowse))
        g_ayRecentBrowse.resize(std::size_t(kMaxRecentBrowse));
    if (const QString path = RecentBrowseFile(); !path.isEmpty())
        QMVNoteOwnSave(WriteStockFile(path, g_ayRecentBrowse));
    // A recent list on show takes the stock at once.
    qmv::NotificationCenter::instance().post(QStringLiteral("QMV_OnRecentBrowse"));
}

int QMVCMsgWnd::GetRecentBrowseCount(bool bRefresh)
{
    if (bRefresh || g_ayRecentBrowse.empty())
        g_ayRecentBrowse = ReadStockFile(RecentBrowseFile());
    return int(g_ayRecentBrowse.size());
}

void QMVCMsgWnd::ClearRecentList()
{
    g_ayRecentBrowse.clear();
    if (const QString path = RecentBrowseFile(); !path.isEmpty() && !WriteStockFile(path, g_ayRecentBrowse))
        Prompt(QString::fromUtf8(kRecentBrowseSaveFailed));
}
