/*
 * Types into the number field and checks what its filter leaves. Each edit is accepted, rewritten
 * or refused according to textType, textDecimal and numOfLength, and the parsed value and the
 * previous text are kept beside it. The delegate is told when the maximum length is reached. The
 * last tests cover the character checks and the placeholder and clear button of the base field.
 */
#include "ui/widgets/QMVUINumTextField.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

class Owner : public QObject, public QMVUINumTextFieldDelegate
{
public:
    int reports = 0;
    void DealInputData(QMVUINumTextField*, int type) override
    {
        EXPECT_EQ(type, 0);
        ++reports;
    }
};

// Types one string at the end of the field, as a key would.
void Type(QMVUINumTextField& field, const QString& text)
{
    // Goes through edit() with an empty range at the end, so the filter sees an insertion and not
    // a replacement.
    field.edit({int(field.text().size()), 0}, text);
}

} // namespace

TEST(QMVUINumTextField, NumbersAreRewrittenAsTheyAreTyped)
{
    QMVUINumTextField whole;
    whole.textType = QMVTextType::Whole;
    whole.setText(QStringLiteral("0"));
    Type(whole, QStringLiteral("5"));
    // The leading zero gives way to the digit, so the text is 5 and not 05, while preString holds
    // the text from before the edit.
    EXPECT_EQ(whole.text(), QStringLiteral("5"));
    EXPECT_EQ(whole.value->ToString(), "5");
    EXPECT_EQ(whole.preString, QStringLiteral("0"));

    QMVUINumTextField decimal;
    decimal.textType = QMVTextType::Decimal;
    Type(decimal, QStringLiteral("."));
    EXPECT_EQ(decimal.text(), QStringLiteral("."));
    // A lone point may stand while typing but is no number yet, so value is empty and must be
    // tested before use; the next digit makes it 0.5.
    EXPECT_FALSE(decimal.value);
    Type(decimal, QStringLiteral("5"));
    EXPECT_EQ(decimal.text(), QStringLiteral("0.5"));
    EXPECT_EQ(decimal.value->ToString(), "0.5");

    decimal.textDecimal = 2;
    decimal.setText(QStringLiteral("1.23"));
    // A third decimal would make 1.234, so with textDecimal at 2 the edit is refused and the text
    // stays.
    Type(decimal, QStringLiteral("4"));
    EXPECT_EQ(decimal.text(), QStringLiteral("1.23"));
    decimal.setText(QStringLiteral("1."));
    Type(decimal, QStringLiteral("."));
    EXPECT_EQ(decimal.text(), QStringLiteral("1."));
}

TEST(QMVUINumTextField, EachTypeRefusesWhatItDoesNotTake)
{
    struct Case
    {
        int type;
        const char* typed;
        bool taken;
    };
    // Input is taken or refused whole: the letter in "a-" is not kept when the hyphen fails.
    const Case cases[] = {
        {QMVTextType::DigitsAndLetters, "a1B", true},
        {QMVTextType::DigitsAndLetters, "a-", false},
        {QMVTextType::Digits, "12", true},
        {QMVTextType::Digits, "-1", false},
        {QMVTextType::Whole, "-", false},
        {QMVTextType::Decimal, "-", false},
        {QMVTextType::Money, "x", false},
        {QMVTextType::Any, "任何", true},
    };
    for (const auto& c : cases)
    {
        QMVUINumTextField field;
        field.textType = c.type;
        Type(field, QString::fromUtf8(c.typed));
        // The field is new for each case, so empty text means the input was refused.
        EXPECT_EQ(!field.text().isEmpty(), c.taken) << c.type << " " << c.typed;
    }
}

TEST(QMVUINumTextField, ReportsReachingTheMaximumLength)
{
    Owner owner;
    QMVUINumTextField upper;
    upper.setDelegate(&owner);
    upper.textType = QMVTextType::Upper;
    upper.numOfLength = 6;
    upper.setText(QStringLiteral("ABCD"));
    Type(upper, QStringLiteral("e"));
    EXPECT_EQ(upper.text(), QStringLiteral("ABCDE"));
    EXPECT_EQ(owner.reports, 0);
    // The sixth letter fills the field and brings the first report; a seventh is refused yet
    // reported again.
    Type(upper, QStringLiteral("f"));
    EXPECT_EQ(upper.text(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(owner.reports, 1);
    Type(upper, QStringLiteral("g"));
    EXPECT_EQ(upper.text(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(owner.reports, 2);

    // A paste past the maximum is applied and reported once.
    QMVUINumTextField any;
    any.setDelegate(&owner);
    any.numOfLength = 6;
    any.setText(QStringLiteral("12345"));
    // Five characters and three make eight, past the limit of six; this field keeps them all and
    // reports once, taking the shared count from 2 to 3.
    Type(any, QStringLiteral("678"));
    EXPECT_EQ(any.text(), QStringLiteral("12345678"));
    EXPECT_EQ(owner.reports, 3);

    QMVUINumTextField unlimited;
    unlimited.setDelegate(&owner);
    // With no maximum set, even 500 characters bring no report.
    Type(unlimited, QString(500, u'x'));
    EXPECT_EQ(owner.reports, 3);
}

TEST(QMVUINumTextField, CharacterClassesAndThePoint)
{
    EXPECT_FALSE(QMVUINumTextField::IsDigtal(nullptr, false));
    EXPECT_FALSE(QMVUINumTextField::IsDigtal("", false));
    // A hyphen between digits passes, but one in front does not; null and empty text are refused
    // as well.
    EXPECT_TRUE(QMVUINumTextField::IsDigtal("1-2", false));
    EXPECT_FALSE(QMVUINumTextField::IsDigtal("-1-2", false));
    EXPECT_TRUE(QMVUINumTextField::IsFloat("1.5", true, false));
    EXPECT_FALSE(QMVUINumTextField::IsFloat("1.5", true, true));
    EXPECT_TRUE(QMVUINumTextField::IsDigtalCharLow("ab1", false));
    EXPECT_FALSE(QMVUINumTextField::IsDigtalCharUpp("ab1", false));
    const QString text = QStringLiteral("价12.5");
    // The index counts UTF-8 bytes, not characters: three for the first character and one for each
    // of two digits put the point at 5. Null gives -1.
    EXPECT_EQ(QMVUINumTextField::GetDecimalIndex(&text), 5);
    EXPECT_EQ(QMVUINumTextField::GetDecimalIndex(nullptr), -1);
}

TEST(QMVUIBaseTextField, PlaceholderAndClearButtonFollowTheText)
{
    QMVUIBaseTextField field;
    field.setPlaceholder(QStringLiteral("股票代码"));
    // While the field has no frame no label is made, so the text is set again after setFrame.
    EXPECT_EQ(field.m_lblPlaceHolder(), nullptr);
    field.setFrame({0, 0, 200, 30});
    field.setPlaceholder(QStringLiteral("股票代码"));
    ASSERT_NE(field.m_lblPlaceHolder(), nullptr);
    EXPECT_EQ(field.m_lblPlaceHolder()->text(), QStringLiteral("股票代码"));
    EXPECT_FALSE(field.m_lblPlaceHolder()->isHidden());
    ASSERT_NE(field.rightView(), nullptr);
    EXPECT_TRUE(field.rightView()->isHidden());
    // The clear button takes the last 20 of the width, 200 - 20 = 180, and shows only while there
    // is text and the field is enabled.
    EXPECT_EQ(field.rightView()->geometry(), QRect(180, 0, 20, 30));

    field.setText(QStringLiteral("600000"));
    EXPECT_TRUE(field.m_lblPlaceHolder()->isHidden());
    EXPECT_FALSE(field.rightView()->isHidden());
    field.setEnabled(false);
    EXPECT_TRUE(field.rightView()->isHidden());
    field.setEnabled(true);
    field.rightView()->click();
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_FALSE(field.m_lblPlaceHolder()->isHidden());

    field.setHaveRight(0);
    field.setText(QStringLiteral("1"));
    EXPECT_TRUE(field.rightView()->isHidden());

    // Widened by its row as a plain geometry, the placeholder widens with it.
    field.setGeometry(0, 0, 300, 30);
    field.show(); // a hidden field hears of its new size as it shows
    // The label ends where the button begins: 300 - 20 = 280.
    EXPECT_EQ(field.m_lblPlaceHolder()->width(), 280);
}
