#pragma once

#include <memory>

struct StockUserInfo;

namespace qmv
{
class Screen;
}

// The maker of a stock's information-mine page, the screen that a tap on the
// intraday chart's information marks opens. The application installs it; a
// quote view without one opens nothing.
using QMVInfoMinePageMaker = std::unique_ptr<qmv::Screen> (*)(const StockUserInfo& stock);
void QMVSetInfoMinePageMaker(QMVInfoMinePageMaker maker);
QMVInfoMinePageMaker QMVGetInfoMinePageMaker();
