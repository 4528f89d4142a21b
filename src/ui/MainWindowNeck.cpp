// The main window's neck: its pictures (the neck and the note buttons, each
// with its version for dense screens), what the model draws on it, and the
// Guitar neck menu's commands.

#include "ui/MainWindow.h"

#include "ui/Artwork.h"
#include "ui/NameLine.h"
#include "ui/NeckView.h"
#include "ui/PictureFiles.h"

#include <QAction>
#include <QFileDialog>

namespace fretscape {

void MainWindow::chooseNeckPicture()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), QString(), QStringLiteral("Pictures (*.bmp *.jpg *.gif);;All files (*)"),
        nullptr, QFileDialog::ReadOnly);
    if (path.isEmpty())
        return;
    const LoadedPicture picture = ReadPicturePart(path, NeckView::CleanSize);
    if (picture.image.isNull()) {
        messages_.message(("Could not load picture.\r" + picture.error).toStdString(),
                          MessageIcon::None, MessageButtons::Ok);
        return;
    }
    neck_->setCleanNeck(picture.image);
    model_.NeckPictureChanged(path.toStdString());
}

void MainWindow::useBuiltInNeck()
{
    useBuiltInNeckPicture();
    model_.NeckPictureChanged(std::string(BuiltInName));
}

bool MainWindow::loadNeckPicture(const std::string &path)
{
    const LoadedPicture picture
        = ReadPicturePart(QString::fromStdString(path), NeckView::CleanSize);
    if (picture.image.isNull())
        return false;
    neck_->setCleanNeck(picture.image);
    return true;
}

void MainWindow::useBuiltInNeckPicture()
{
    const DualPicture neck = ArtPictures(QStringLiteral("neck.png"));
    neck_->setCleanNeck(neck.normal, neck.doubled);
}

bool MainWindow::cutButtonStrip(const ButtonStrip &strip)
{
    // Cut into a set of its own: a strip that fails leaves the pictures in use whole.
    NoteButtonSet set;
    if (!set.cutFile(QString::fromStdString(strip.path), strip.width, strip.height,
                     qRgb(strip.red, strip.green, strip.blue)))
        return false;
    buttons_ = std::move(set);
    return true;
}

void MainWindow::useBuiltInButtonStrip()
{
    const DualPicture strip = ArtPictures(QStringLiteral("buttons.png"));
    buttons_.setMaskColour(qRgb(255, 255, 255));
    buttons_.cut(strip.normal, BuiltInButtonWidth, BuiltInButtonHeight, strip.doubled);
}

} // namespace fretscape
