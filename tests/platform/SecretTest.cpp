#include "platform/Secret.h"

#include "support/ProcessMemory.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using testsupport::CountInMemory;
using testsupport::CountInMemoryUtf16;
using testsupport::MakeMaskedSecret;
using testsupport::Unmask;

namespace
{

bool AllZero(const char* data, std::size_t size)
{
    return std::all_of(data, data + size, [](char c) { return c == 0; });
}

// The blocks a WipingAllocator gave back, and whether each was all zeros.
struct Releases
{
    Releases() { qmv::SetReleaseCheck(&Releases::Note); }
    ~Releases() { qmv::SetReleaseCheck(nullptr); }
    static void Note(const void* data, std::size_t size)
    {
        ++count;
        clean = clean && AllZero(static_cast<const char*>(data), size);
    }
    static inline int count = 0;
    static inline bool clean = true;
};

} // namespace

// Each text type, holding a secret in a short (inline) or a long (allocated)
// form, and with spare room left behind by a shorter text, is overwritten
// whole and left empty.
TEST(Secret, WipeOverwritesEveryByteATextOwns)
{
    for (const std::size_t length : {std::size_t(6), std::size_t(40), std::size_t(300)})
    {
        const std::string masked = MakeMaskedSecret(length);
        {
            const qmv::SecretString plain = Unmask(masked);
            std::string text(plain.View());
            text.resize(2); // the rest stays in the spare capacity
            QByteArray bytes(plain.Data(), qsizetype(plain.Size()));
            bytes.truncate(1);
            QString wide = QString::fromLatin1(plain.Data(), qsizetype(plain.Size()));

            // The search sees the copies while they are there.
            EXPECT_GE(CountInMemory(masked), 1u);
            EXPECT_GE(CountInMemoryUtf16(masked), 1u);
            wide.chop(1);

            const char* stringBlock = text.data();
            const std::size_t stringRoom = text.capacity();
            qmv::Wipe(text);
            EXPECT_TRUE(text.empty());
            EXPECT_EQ(text.data(), stringBlock) << "the block is kept for reuse";
            EXPECT_TRUE(AllZero(stringBlock, stringRoom));

            EXPECT_TRUE(qmv::Wipe(bytes));
            EXPECT_TRUE(bytes.isEmpty());
            EXPECT_TRUE(qmv::Wipe(wide));
            EXPECT_TRUE(wide.isEmpty());
        }
        EXPECT_EQ(CountInMemory(masked), 0u) << length;
        EXPECT_EQ(CountInMemoryUtf16(masked), 0u) << length;
    }
}

// A block that another copy still reads (a queue, a field) is left intact:
// only the wiped reference lets go of it.
TEST(Secret, ASharedTextIsLetGoOfNotOverwritten)
{
    QByteArray bytes("order text");
    const QByteArray queued = bytes;
    EXPECT_FALSE(qmv::Wipe(bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(queued, "order text");

    QString text = QStringLiteral("口令");
    const QString field = text;
    EXPECT_FALSE(qmv::Wipe(text));
    EXPECT_EQ(field, QStringLiteral("口令"));

    QByteArray literal = QByteArrayLiteral("static");
    EXPECT_FALSE(qmv::Wipe(literal)) << "read-only text cannot be written";
    EXPECT_TRUE(literal.isEmpty());
    QByteArray none;
    EXPECT_TRUE(qmv::Wipe(none));
}

// Growth into a larger block, clearing and destruction all leave zeros
// behind, for the allocator's containers and for the secret text.
TEST(Secret, GrowthClearingAndDestructionLeaveNothing)
{
    const Releases releases;
    const std::string masked = MakeMaskedSecret(24);
    {
        const qmv::SecretString plain = Unmask(masked);
        std::vector<char, qmv::WipingAllocator<char>> bytes(plain.View().begin(), plain.View().end());
        const int before = Releases::count;
        for (int i = 0; i < 10; ++i)
            bytes.insert(bytes.end(), plain.View().begin(), plain.View().end());
        EXPECT_GT(Releases::count, before) << "the vector grew into new blocks";

        qmv::SecretString text;
        for (int i = 0; i < 20; ++i)
            text.Append(plain.View());
        qmv::SecretString moved = std::move(text);
        EXPECT_TRUE(text.Empty()); // NOLINT(bugprone-use-after-move): a moved-from secret is empty
        moved.Clear();
        EXPECT_TRUE(moved.Empty());
        moved.Append(plain.View());
    }
    EXPECT_TRUE(Releases::clean);
    EXPECT_EQ(CountInMemory(masked), 0u);

    // A short text kept inside the object, its secret at the end, then
    // grown into a block: nothing of it stays in the object.
    const std::string tail = MakeMaskedSecret(7);
    {
        qmv::SecretString text(std::string_view("Action=1"));
        text.Append(Unmask(tail).View());
        ASSERT_EQ(text.Size(), 15u);
        text.Append(std::string_view("\r\nAccount=10000001\r\nBranch=0001\r\n"));
        text.Clear();
        EXPECT_EQ(CountInMemory(tail), 0u);
    }
    EXPECT_EQ(CountInMemory(tail), 0u);
}

TEST(Secret, AssigningASecretLeavesNoOldValue)
{
    const std::string oldMasked = MakeMaskedSecret(12);
    std::string held;
    {
        const qmv::SecretString plain = Unmask(oldMasked);
        qmv::AssignSecret(held, plain.View());
        EXPECT_EQ(held, plain.View());
    }
    // The new value needs a larger block than the old one had.
    qmv::AssignSecret(held, std::string(200, 'x'));
    EXPECT_EQ(held, std::string(200, 'x'));
    EXPECT_EQ(CountInMemory(oldMasked), 0u);
}

// A password field emptied leaves no copy of what was typed in it, key by
// key, nor of the text it held; a copy the screen read beforehand stays as
// it was.
TEST(Secret, AWipedFieldLeavesNoCopyOfWhatWasTyped)
{
    const std::string masked = MakeMaskedSecret(20);
    QLineEdit field;
    field.setEchoMode(QLineEdit::Password);
    qmv::WipeField(&field); // as a new password field is made
    {
        // Each key goes into the block the field was given: a block
        // outgrown would be let go with the characters typed so far.
        const void* block = field.text().constData();
        const qmv::SecretString plain = Unmask(masked);
        QString keys = QString::fromLatin1(plain.Data(), qsizetype(plain.Size()));
        for (const QChar key : std::as_const(keys))
        {
            QTest::keyClick(&field, key.toLatin1());
            ASSERT_EQ(field.text().constData(), block) << "after " << field.text().size() << " keys";
        }
        qmv::Wipe(keys);
    }
    std::string utf8 = qmv::SecretUtf8(field.text());
    ASSERT_EQ(utf8.size(), masked.size());
    std::string copy = utf8;
    qmv::WipeField(&field);
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_EQ(copy, utf8);
    qmv::Wipe(copy);
    qmv::Wipe(utf8);
    EXPECT_EQ(CountInMemory(masked), 0u);
    EXPECT_EQ(CountInMemoryUtf16(masked), 0u);
}
