#include "host/chip_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

std::optional<ProjectChip> AskForChip(QWidget* parent, const ChipCatalogue& catalogue,
                                      const WindowTexts& text) {
    QDialog dialog(parent);
    dialog.setWindowTitle(text("新規プロジェクト", "New project"));
    dialog.setMinimumWidth(480);
    auto* chips = new QComboBox(&dialog);
    auto* description = new QLabel(&dialog);
    description->setTextFormat(Qt::PlainText);
    auto* targets = new QComboBox(&dialog);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QDialogButtonBox::Ok)->setEnabled(!catalogue.chips.empty());
    buttons->addButton(QDialogButtonBox::Cancel)->setText(text("キャンセル", "Cancel"));

    auto* layout = new QFormLayout(&dialog);
    layout->addRow(text("チップ(&C)", "&Chip"), chips);
    layout->addRow(QString(), description);
    layout->addRow(text("ターゲット(&T)", "&Target"), targets);
    layout->addRow(buttons);

    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(chips, &QComboBox::currentIndexChanged, &dialog, [&](int index) {
        const CatalogueChip& chip = catalogue.chips.at(index);
        description->setText(QString::fromStdString(chip.description));
        targets->clear();
        targets->addItem(text("(なし)", "(none)"));
        for (const CatalogueTarget& target : chip.targets) {
            targets->addItem(QString::fromStdString(target.name));
        }
    });
    for (const CatalogueChip& chip : catalogue.chips) {
        chips->addItem(QString::fromStdString(chip.name));
    }

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const CatalogueChip& chip = catalogue.chips.at(chips->currentIndex());
    const int target = targets->currentIndex() - 1;
    return ProjectChip{catalogue.vendor, chip.name,
                       target < 0 ? kNoTarget : chip.targets.at(target).name};
}
