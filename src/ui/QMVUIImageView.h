#pragma once

#include "platform/View.h"

#include <QString>

// A picture from the bundle's artwork, asked for by its image name
// ("Name.png"), drawn stretched over the view, stretched between two ends
// kept at their own width, or repeated as a pattern.
class QMVUIImageView : public qmv::View
{
    Q_OBJECT
public:
    explicit QMVUIImageView(QWidget* parent = nullptr);
    QMVUIImageView(const QString& imageName, QWidget* parent = nullptr);

    // An empty name, or one without artwork, shows nothing.
    void setImage(const QString& imageName);
    const QString& image() const { return m_strImage; }
    bool hasImage() const { return m_bHasImage; }
    // The artwork's own size; empty without a picture.
    QSize imageSize() const;

    // Repeats the picture at its own size instead of stretching it.
    void setPattern(bool pattern);
    bool isPattern() const { return m_bPattern; }

    // Keeps the picture's left and right `points` at their own width and
    // stretches only what lies between, so that a wide view keeps the
    // artwork's borders and corners as drawn; 0 stretches the whole.
    void setCapWidth(int points);
    int capWidth() const { return m_nCapWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strImage;
    bool m_bHasImage = false;
    bool m_bPattern = false;
    int m_nCapWidth = 0;
};
