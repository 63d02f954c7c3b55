/*
 * Builds the display names of simulated securities together with their pinyin initials. Fixed word
 * tables supply the parts, Brand picks two characters from a hash, and the Join overloads append
 * further words, extending text and initials in the same order so that they stay aligned.
 * InitialsOf goes the other way and derives initials from GBK bytes. Apart from the constant
 * tables nothing is stored between calls.
 */
#include "sim/Names.h"

#include "sim/Random.h"

#include <cctype>

namespace sim
{

const std::vector<Word>& BrandCharacters()
{
    // Brand indexes this list by hash, so adding, removing or reordering entries changes which
    // name a hash gives.
    static const std::vector<Word> words = {
        {"华", "H"}, {"信", "X"}, {"欣", "X"}, {"宏", "H"}, {"远", "Y"}, {"泰", "T"}, {"恒", "H"}, {"瑞", "R"},
        {"丰", "F"}, {"达", "D"}, {"凯", "K"}, {"盛", "S"}, {"嘉", "J"}, {"德", "D"}, {"安", "A"}, {"融", "R"},
        {"通", "T"}, {"金", "J"}, {"银", "Y"}, {"海", "H"}, {"天", "T"}, {"东", "D"}, {"南", "N"}, {"北", "B"},
        {"中", "Z"}, {"兴", "X"}, {"新", "X"}, {"创", "C"}, {"宇", "Y"}, {"星", "X"}, {"辰", "C"}, {"龙", "L"},
        {"凤", "F"}, {"腾", "T"}, {"飞", "F"}, {"云", "Y"}, {"山", "S"}, {"川", "C"}, {"江", "J"}, {"河", "H"},
        {"湖", "H"}, {"光", "G"}, {"明", "M"}, {"正", "Z"}, {"和", "H"}, {"润", "R"}, {"祥", "X"}, {"福", "F"},
        {"康", "K"}, {"永", "Y"}, {"昌", "C"}, {"隆", "L"}, {"锦", "J"}, {"益", "Y"}, {"合", "H"}, {"力", "L"},
        {"博", "B"}, {"时", "S"}, {"望", "W"}, {"顺", "S"}, {"晨", "C"}, {"鼎", "D"}, {"汇", "H"}, {"航", "H"},
        {"钧", "J"}, {"启", "Q"}, {"联", "L"}, {"科", "K"}, {"源", "Y"}, {"峰", "F"}, {"岳", "Y"}, {"泽", "Z"},
    };
    return words;
}

const std::vector<Word>& Industries()
{
    // Initials are written by hand because a character can have several readings: 行 is H in 银行,
    // while InitialsOf would give X for its code 0xD0D0.
    static const std::vector<Word> words = {
        {"银行", "YH"}, {"证券", "ZQ"}, {"保险", "BX"}, {"地产", "DC"}, {"药业", "YY"}, {"电子", "DZ"}, {"软件", "RJ"},
        {"汽车", "QC"}, {"钢铁", "GT"}, {"煤业", "MY"}, {"矿业", "KY"}, {"化工", "HG"}, {"食品", "SP"}, {"酒业", "JY"},
        {"电器", "DQ"}, {"电力", "DL"}, {"物流", "WL"}, {"建材", "JC"}, {"传媒", "CM"}, {"农业", "NY"},
    };
    return words;
}

const std::vector<Word>& Regions()
{
    static const std::vector<Word> words = {
        {"上海", "SH"}, {"北京", "BJ"}, {"广东", "GD"}, {"浙江", "ZJ"}, {"江苏", "JS"}, {"山东", "SD"},
        {"四川", "SC"}, {"湖北", "HB"}, {"福建", "FJ"}, {"安徽", "AH"}, {"河南", "HN"}, {"辽宁", "LN"},
    };
    return words;
}

const std::vector<Word>& Concepts()
{
    static const std::vector<Word> words = {
        {"新能源", "XNY"}, {"人工智能", "RGZN"}, {"芯片", "XP"},    {"军工", "JG"},
        {"环保", "HB"},    {"物联网", "WLW"},    {"云计算", "YJS"}, {"数字货币", "SZHB"},
    };
    return words;
}

// The input must be GBK, not UTF-8, since each byte from 0x80 up is taken as the lead of a
// two-byte code. The result has at most 15 characters.
std::string InitialsOf(const QByteArray& gbk)
{
    // The first code of each initial in the first level of GB2312, which is
    // ordered by reading.
    static const struct
    {
        unsigned first;
        char initial;
    } bands[] = {{0xB0A1, 'A'}, {0xB0C5, 'B'}, {0xB2C1, 'C'}, {0xB4EE, 'D'}, {0xB6EA, 'E'}, {0xB7A2, 'F'},
                 {0xB8C1, 'G'}, {0xB9FE, 'H'}, {0xBBF7, 'J'}, {0xBFA6, 'K'}, {0xC0AC, 'L'}, {0xC2E8, 'M'},
                 {0xC4C3, 'N'}, {0xC5B6, 'O'}, {0xC5BE, 'P'}, {0xC6DA, 'Q'}, {0xC8BB, 'R'}, {0xC8F6, 'S'},
                 {0xCBFA, 'T'}, {0xCDDA, 'W'}, {0xCEF4, 'X'}, {0xD1B9, 'Y'}, {0xD4D1, 'Z'}};
    constexpr unsigned kLevelEnd = 0xD7FA;
    std::string out;
    for (qsizetype i = 0; i < gbk.size() && out.size() < 15; ++i)
    {
        const auto c = static_cast<unsigned char>(gbk[i]);
        if (c < 0x80)
        {
            // ASCII letters and digits are kept in upper case; spaces and punctuation add nothing.
            if (std::isalnum(c))
                out.push_back(static_cast<char>(std::toupper(c)));
            continue;
        }
        // A lead byte without its second byte ends the scan, keeping what was gathered.
        if (i + 1 >= gbk.size())
            break;
        const unsigned code = c << 8 | static_cast<unsigned char>(gbk[++i]);
        char initial = '?';
        // The bands ascend, so the last one not above the code wins: 0xBBAA passes 0xB9FE but not
        // 0xBBF7 and gives H. Codes outside the first level keep the question mark.
        if (code >= bands[0].first && code < kLevelEnd)
            for (const auto& band : bands)
                if (code >= band.first)
                    initial = band.initial;
        out.push_back(initial);
    }
    return out;
}

Name Brand(std::uint64_t hash)
{
    const auto& chars = BrandCharacters();
    const auto n = static_cast<std::uint32_t>(chars.size());
    const auto first = Below(hash, n);
    // Draws from one value fewer, then steps over the first pick: with first 5, a draw of 4 stays
    // 4 and 5 becomes 6.
    auto second = Below(Mix(hash), n - 1);
    if (second >= first)
        ++second; // never the same character twice
    const Word& a = chars[first];
    const Word& b = chars[second];
    return {QString::fromUtf8(a.text) + QString::fromUtf8(b.text), std::string(a.initials) + b.initials};
}

Name Join(const Name& a, const Word& b)
{
    return {a.text + QString::fromUtf8(b.text), a.initials + b.initials};
}

Name Join(const Name& a, const Name& b)
{
    return {a.text + b.text, a.initials + b.initials};
}

// The initials are taken as given, not checked against the text, which must be UTF-8.
Name Plain(const char* text, const char* initials)
{
    return {QString::fromUtf8(text), initials};
}

} // namespace sim
