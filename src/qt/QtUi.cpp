#include "qt/QtUi.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QStyle>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "game/Controls.h"
#include "qt/View.h"
#include "qt/Widgets.h"
#include "qt/WindowRules.h"

namespace zarvel::qt {

void QtUi::beforeBox() {
    if (!view_) return;
    view_->render();
    // Painted now, not once the box has been built and shown: the row that
    // decided a word search reaches the screen a box's construction sooner.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void QtUi::MsgBox(const std::string& text, int style, const std::string& title) {
    beforeBox();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (style) {
    case vbExclamation: icon = QMessageBox::Warning; break;
    case vbInformation: icon = QMessageBox::Information; break;
    case 16: icon = QMessageBox::Critical; break;
    case 32: icon = QMessageBox::Question; break;
    default: break;
    }
    QMessageBox box(icon, toQString(title), toQText(text), QMessageBox::Ok, view_ ? view_->boxParent() : nullptr);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The box sizes itself to its text; a longer title widens it, so that
    // the title bar can show the title whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

std::string QtUi::InputBox(const std::string& prompt, const std::string& title) {
    beforeBox();
    QInputDialog box(view_ ? view_->boxParent() : nullptr);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(toQString(title));
    box.setLabelText(toQText(prompt));
    box.setTextValue(QString());
    // The box keeps to the size its layout asks for: the prompt's room makes
    // it wide enough for the title bar to show the title whole.
    if (auto* label = box.findChild<QLabel*>()) {
        const int margins = box.style()->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                            box.style()->pixelMetric(QStyle::PM_LayoutRightMargin);
        label->setMinimumWidth(titleBarWidth(box.windowTitle()) - margins);
    }
    if (box.exec() != QDialog::Accepted) return {};
    return box.textValue().toStdString();
}

void QtUi::PlaySoundAsync(const std::string& path) {
    if (playSound_) playSound_(path);
}

void QtUi::Quit() {
    if (view_) view_->shutdown();
    QCoreApplication::exit(0);
}

bool installDutchTranslation(QCoreApplication& app) {
    auto* t = new QTranslator(&app);
    if (!t->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    return true;
}

} // namespace zarvel::qt
