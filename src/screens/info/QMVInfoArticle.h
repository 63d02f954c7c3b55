#pragma once

#include "quote/info/QMVInfoArticleText.h"

namespace qmv
{
class Screen;
}

namespace QMVInfoArticle
{

// Closes the pop-up or the modal sheet that shows the article screen.
void CloseArticle(qmv::Screen* article);

} // namespace QMVInfoArticle
