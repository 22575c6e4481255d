// Every picture of Beeld opens with the image reader the game shows it with,
// in the format its name promises, in the shape of the place it fills and
// large enough to stay sharp there; and no painting is a copy of another.
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

const QString kBeeld = QStringLiteral(ZARVEL_SOURCE_DIR "/assets/Beeld");

QString paintingName(int k) { return QString("orv%1.jpg").arg(k, 2, 10, QChar('0')); }

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void opensAndFitsItsPlace_data();
    void opensAndFitsItsPlace();
    void paintingsAreAllDifferent();
};

// Places in twips, 15 twips to a pixel. The closing picture and the logo each
// fill two places of slightly different shapes; the picture must suit both.
void PicturesTest::opensAndFitsItsPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QList<QSizeF>>("places");

    for (int k = 1; k <= 25; ++k)
        QTest::newRow(qPrintable(paintingName(k))) << paintingName(k) << QByteArray("jpeg")
                                                   << QList<QSizeF>{{6015, 8055}};
    QTest::newRow("banner") << "zarvel.gif" << QByteArray("gif") << QList<QSizeF>{{5055, 1695}};
    QTest::newRow("closing picture") << "zarvel2.gif" << QByteArray("gif")
                                     << QList<QSizeF>{{5175, 6495}, {5175, 5895}};
    QTest::newRow("logo") << "quendal.gif" << QByteArray("gif") << QList<QSizeF>{{3255, 2175}, {3240, 2220}};
}

void PicturesTest::opensAndFitsItsPlace()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QList<QSizeF>, places);

    QImageReader reader(kBeeld + "/" + file);
    QVERIFY2(reader.canRead(), qPrintable(file + ": " + reader.errorString()));
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(file + ": " + reader.errorString()));

    const double ratio = double(image.width()) / image.height();
    for (const QSizeF& place : places) {
        // Stretched into its place, the picture may not look squashed.
        const double wanted = place.width() / place.height();
        QVERIFY2(qAbs(ratio / wanted - 1) < 0.1,
                 qPrintable(QString("%1: %2 x %3 does not suit a place of %4 x %5 twips")
                                .arg(file).arg(image.width()).arg(image.height())
                                .arg(place.width()).arg(place.height())));
        // Never enlarged in a window of its own size, nor needlessly huge.
        const double placeWidth = place.width() / 15;
        QVERIFY2(image.width() >= placeWidth && image.width() <= 4 * placeWidth,
                 qPrintable(QString("%1: width %2 for a place %3 pixels wide").arg(file).arg(image.width()).arg(placeWidth)));
    }

    // A picture, not an empty field: a thumbnail of it still holds many colours.
    const QImage thumb = image.scaled(24, 24).convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < thumb.height(); ++y)
        for (int x = 0; x < thumb.width(); ++x)
            colours.insert(thumb.pixel(x, y) & 0xF0F0F0);
    QVERIFY2(colours.size() >= 12, qPrintable(QString("%1: only %2 colours").arg(file).arg(colours.size())));
}

// The course of a game shows the 25 in turn: a painting written under two
// numbers would show twice.
void PicturesTest::paintingsAreAllDifferent()
{
    QList<QImage> thumbs;
    for (int k = 1; k <= 25; ++k) {
        const QImage image(kBeeld + "/" + paintingName(k));
        QVERIFY2(!image.isNull(), qPrintable(paintingName(k)));
        thumbs << image.scaled(15, 20).convertToFormat(QImage::Format_RGB32);
    }
    for (int a = 0; a < thumbs.size(); ++a) {
        for (int b = a + 1; b < thumbs.size(); ++b) {
            double sum = 0;
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 15; ++x) {
                    const QRgb p = thumbs[a].pixel(x, y), q = thumbs[b].pixel(x, y);
                    sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
                }
            }
            const double mean = sum / (15 * 20 * 3);
            QVERIFY2(mean > 12, qPrintable(QString("%1 and %2 look alike (mean difference %3)")
                                               .arg(paintingName(a + 1), paintingName(b + 1)).arg(mean)));
        }
    }
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
