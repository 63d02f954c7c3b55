#include "quote/charts/QMVInfoMine.h"

#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVTextUtil.h"
#include "platform/Clock.h"
#include "quote/charts/QMVFenshiCommon.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace
{

int64_t Today()
{
    return qmv::Clock::now().date().toJulianDay();
}

// Counts the times the kept answers were forgotten.
uint64_t& AnswerEpoch()
{
    static uint64_t epoch = 0;
    return epoch;
}

} // namespace

QMVInfoMine::QMVInfoMine() = default;

QMVInfoMine::~QMVInfoMine()
{
    if (m_client)
        m_client->setM_pDelegate(nullptr);
    for (auto& client : m_retired)
        client->setM_pDelegate(nullptr);
}

void QMVInfoMine::RequestData(const StockUserInfo* stock)
{
    if (!stock)
        return;
    if (QMVComCodeInfo(&stock->m_ciStockCode, &m_stock.m_ciStockCode) == 0)
    {
        // The same stock set again keeps the marks on the chart while they
        // and the client's answer, or the request still unanswered, are of
        // today and of the link in force; marks dropped meanwhile come back
        // from the last answer, or from the one still to come. Marks, an
        // answer (with items or without) or a request of another day, or of
        // a link since lost, are dropped and the stock is asked anew, once:
        // the new request is of today's link.
        const bool held = m_client && !m_client->m_ayData.empty();
        if (m_answerDay == Today() && m_answerEpoch == AnswerEpoch())
        {
            if (!m_marks.empty())
                return;
            m_marks = Answered(stock->m_ciStockCode);
            if (m_marks.empty() && held)
                GetInfoDataSucc();
            return;
        }
        m_stock = StockUserInfo{};
    }
    m_stock = *stock;
    // A chart made anew for a stock already answered (the intraday page
    // chosen again on the stock screen) shows its marks at once; the new
    // answer replaces them.
    m_marks = Answered(stock->m_ciStockCode);
    m_answerDay = Today();
    m_answerEpoch = AnswerEpoch();
    // The last stock's client may be the one answering; it is kept, deaf,
    // until the next stock.
    m_retired.clear();
    if (m_client)
    {
        m_client->RemoveComm();
        m_client->setM_pDelegate(nullptr);
        m_retired.push_back(std::move(m_client));
    }
    const std::string_view code(stock->m_ciStockCode.m_cCode, strnlen(stock->m_ciStockCode.m_cCode, 6));
    if (code.empty())
        return;
    m_client = std::make_shared<QMVCInfoBase>();
    m_client->setM_pDelegate(this);
    m_client->m_bIsChiCangInfo = true;
    m_client->m_sStockCode.CopyStr(code);
    // A link still connecting takes the request once it is ready.
    QMVCHqDataBuffer request;
    m_client->GetMenu(nullptr, &request, 0, false);
}

void QMVInfoMine::GetInfoDataSucc()
{
    if (!m_client)
        return;
    std::vector<int> minutes;
    for (const QMVImforItem& item : m_client->m_ayData)
        if (item.m_nIsIndex != -1)
            minutes.push_back(MinuteOfText(item.m_newsSubCount));
    std::sort(minutes.begin(), minutes.end());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
    SetMarks(std::move(minutes));
    KeepAnswer(m_stock.m_ciStockCode, m_marks);
    m_answerDay = Today();
    m_answerEpoch = AnswerEpoch();
}

namespace
{

struct AnsweredMarks
{
    CodeInfo code{};
    int64_t day = 0; // the day the answer came on
    std::vector<int> minutes;
};

// The last stocks' marks of the day, newest first.
std::vector<AnsweredMarks>& AnsweredList()
{
    static std::vector<AnsweredMarks> list;
    return list;
}

constexpr std::size_t kAnsweredKept = 16;

} // namespace

std::vector<int> QMVInfoMine::Answered(const CodeInfo& code)
{
    const int64_t today = Today();
    for (const AnsweredMarks& answer : AnsweredList())
        if (answer.day == today && QMVComCodeInfo(&answer.code, &code) == 0)
            return answer.minutes;
    return {};
}

void QMVInfoMine::ForgetAnswers()
{
    AnsweredList().clear();
    ++AnswerEpoch();
}

void QMVInfoMine::KeepAnswer(const CodeInfo& code, const std::vector<int>& minutes)
{
    auto& list = AnsweredList();
    const int64_t today = Today();
    std::erase_if(list, [&code, today](const AnsweredMarks& answer)
                  { return answer.day != today || QMVComCodeInfo(&answer.code, &code) == 0; });
    list.insert(list.begin(), AnsweredMarks{code, today, minutes});
    if (list.size() > kAnsweredKept)
        list.resize(kAnsweredKept);
}

int QMVInfoMine::MinuteOfText(const QString& text)
{
    static const QRegularExpression time(QStringLiteral("(\\d{1,2}):(\\d{2})"));
    const QRegularExpressionMatch match = time.match(text);
    if (!match.hasMatch())
        return 0;
    const int clock =
        qmv::TextToInt(match.captured(1).toStdString()) * 60 + qmv::TextToInt(match.captured(2).toStdString());
    // 9:30 to 11:30 are minutes 0 to 120, 13:00 to 15:00 minutes 120 to 240.
    int minute = 0;
    if (clock <= 11 * 60 + 30)
        minute = clock - (9 * 60 + 30);
    else if (clock < 13 * 60)
        minute = 120;
    else
        minute = clock - 13 * 60 + 120;
    return std::clamp(minute, 0, 240);
}

void QMVInfoMine::SetMarks(std::vector<int> minutes)
{
    std::erase_if(minutes, [](int m) { return m < 0; });
    m_marks = std::move(minutes);
}

int32_t QMVInfoMine::MarkX(int minute) const
{
    const int32_t width = QMVWidth(m_rectFenshi);
    return m_rectFenshi.left + int32_t(int64_t(minute) * width / 240);
}

bool QMVInfoMine::InInfoMineArea(QMVCVugPoint point) const
{
    if (m_marks.empty() || QMVIsRectEmpty(&m_rectFenshi))
        return false;
    const QMVCVugRect strip{m_rectFenshi.left, m_rectFenshi.top, m_rectFenshi.right, m_rectFenshi.top + kMarkHeight};
    return QMVPtInRect(strip, point);
}

void QMVInfoMine::Draw(QMVCVugCDC& dc) const
{
    if (QMVIsRectEmpty(&m_rectFenshi))
        return;
    const int32_t colour = QMVFenshi::Style().m_TitleColor;
    for (int minute : m_marks)
    {
        const int32_t x = std::min(MarkX(minute), m_rectFenshi.right - 2);
        dc.FillRect({x - 2, m_rectFenshi.top + 1, x + 3, m_rectFenshi.top + kMarkHeight}, colour);
    }
}
