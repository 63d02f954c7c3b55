/*
 * Checks a bounds-checked little-endian reader, whose failure is sticky and leaves the position
 * where it was, and the helpers for fixed-size text fields. The static assertions keep its
 * constructor from taking a temporary, whose bytes would be gone before the first read.
 */
#include "protocol/QMVWireReader.h"

#include <gtest/gtest.h>

#include <type_traits>

// A reader views bytes someone else keeps: a temporary block cannot be read.
static_assert(std::is_constructible_v<qmv::WireReader, const QByteArray&>);
static_assert(std::is_constructible_v<qmv::WireReader, QByteArray&>);
static_assert(!std::is_constructible_v<qmv::WireReader, QByteArray>);
static_assert(!std::is_constructible_v<qmv::WireReader, QByteArray&&>);
static_assert(!std::is_constructible_v<qmv::WireReader, const QByteArray&&>);

TEST(QMVWireReader, AReadPastTheEndYieldsZeroAndFailsTheReader)
{
    const QByteArray bytes("\x01\x02\x03\x04\x05", 5);
    qmv::WireReader r(bytes);
    EXPECT_EQ(r.u32(), 0x04030201u) << "little-endian";
    EXPECT_EQ(r.u16(), 0u) << "one byte left";
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.pos(), 4u) << "a failed read reads nothing";
    EXPECT_TRUE(r.bytes(1).empty()) << "a failed reader stays failed";

    qmv::WireReader outer(bytes);
    qmv::WireReader inner = outer.sub(2);
    EXPECT_EQ(inner.u16(), 0x0201u);
    EXPECT_EQ(inner.u8(), 0u);
    EXPECT_FALSE(inner.ok());
    EXPECT_TRUE(outer.ok()) << "the inner reader's fault is its own";
    // After sub(2) three of the five bytes are left, so nine cannot be cut out; position 6
    // likewise lies past the end.
    EXPECT_FALSE(outer.sub(9).ok());
    EXPECT_FALSE(outer.seek(6));
}

TEST(QMVWireReader, FieldTextStopsAtTheFieldsEnd)
{
    const char full[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(qmv::FieldText(full), "abcd");
    const char shortText[4] = {'a', '\0', 'c', 'd'};
    EXPECT_EQ(qmv::FieldText(shortText), "a");
    char field[4];
    // A four-byte field keeps three characters and a zero, so the text is cut to "too".
    qmv::SetFieldText(field, "toolong");
    EXPECT_EQ(qmv::FieldText(field), "too") << "a terminator is kept";
}
