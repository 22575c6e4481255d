// Labels wrap as the old toolkit did: blanks keep their room, so the runs of
// blanks in the closing screen's words decide its lines.
#include <QApplication>
#include <QtTest>

#include "game/Texts.h"
#include "qt/Widgets.h"

using zarvel::qt::wrapKeepingBlanks;

class WrapTest : public QObject {
    Q_OBJECT
private slots:
    void closingWordsBreakAtTheirBlanks() {
        // Arial 15.75 bold at 96 dpi in a label 4815 twips wide.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(21);
        font.setBold(true);
        const QStringList lines = wrapKeepingBlanks(QString::fromStdString(zarvel::teksten::eindeLabel1),
                                                    4815 / 15.0, QFontMetricsF(font));
        QStringList words;
        for (const QString& l : lines) words << l.trimmed();
        QCOMPARE(words, (QStringList{"Vond je het de moeite waard ?", "Fijn zo !", "Bedankt voor je moeite en ...",
                                     "tot een volgende keer !"}));
    }

    void wrapsLikeWordsOtherwise_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "aa bb" << 1000.0 << QStringList{"aa bb"};
        QTest::newRow("word to the next line") << "aa bb" << 35.0 << QStringList{"aa ", "bb"};
        QTest::newRow("a word wider than the line stays whole") << "aaaaaaaa" << 10.0 << QStringList{"aaaaaaaa"};
        QTest::newRow("blanks that do not fit lead the next line") << "aa    bb" << 55.0
                                                                   << QStringList{"aa   ", " bb"};
        QTest::newRow("empty") << "" << 50.0 << QStringList{};
    }

    void wrapsLikeWordsOtherwise() {
        QFETCH(QString, text);
        QFETCH(qreal, width);
        QFETCH(QStringList, lines);
        // A fixed-pitch font makes the widths plain: every character 10 px.
        QFont font(QStringLiteral("Liberation Mono"));
        font.setPixelSize(10);
        QFontMetricsF m(font);
        const qreal scale = 10.0 / m.horizontalAdvance(QStringLiteral("a"));
        QCOMPARE(wrapKeepingBlanks(text, width / scale, m), lines);
    }
};

QTEST_MAIN(WrapTest)
#include "WrapTest.moc"
