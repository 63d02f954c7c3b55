#pragma once

#include <QString>

// One item of an information list.
struct QMVImforItem
{
    // The title text.
    QString m_newscontent;
    // The second text, shown after the title.
    QString m_newsSubCount;
    // -1 for a row that opens nothing.
    int m_nIsIndex = 0;
};
