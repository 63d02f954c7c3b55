#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace sim
{

// A Chinese word with its pinyin initials.
struct Word
{
    const char* text; // UTF-8
    const char* initials;
};

struct Name
{
    QString text;
    std::string initials;
};

// Tables of invented company and product names. None is the name of a real
// company: brands are two characters drawn at random, joined to a word for the
// trade.
const std::vector<Word>& BrandCharacters();
const std::vector<Word>& Industries(); // the trade words double as industry blocks
const std::vector<Word>& Regions();
const std::vector<Word>& Concepts();

// Pinyin initials as the client reads them from a GB18030 name: a letter or
// digit stands for itself, a character of the first level of GB2312 for the
// initial of its reading, any other for '?'; at most 15.
std::string InitialsOf(const QByteArray& gbk);

// A two-character brand from the hash.
Name Brand(std::uint64_t hash);
Name Join(const Name& a, const Word& b);
Name Join(const Name& a, const Name& b);
Name Plain(const char* text, const char* initials);

} // namespace sim
