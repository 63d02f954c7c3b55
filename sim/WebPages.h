#pragma once

// The configured web pages of the client's information tab: three menu
// pages whose articles link to one another, an advertisement strip and a
// research report as a PDF document, all under /webinfo/.
#include <QByteArray>

#include <optional>

namespace sim
{

class Market;

struct WebPage
{
    int status = 200;
    QByteArray body; // HTML, or the PDF document for a path ending ".pdf"
};

// The page of a path (without its query) under /webinfo/, or nothing for a
// path outside it. An unknown page there is a 404 page.
std::optional<WebPage> WebInfoPage(const Market& market, const QByteArray& path);

// The research report: a one-page PDF document, with the trading date (yyyymmdd, 0 for none).
QByteArray ResearchReportPdf(int date);

} // namespace sim
