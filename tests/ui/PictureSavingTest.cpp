// "Save picture...": the neck, the keyboard or both written as a PNG (at the
// screen's size or twice it) or an SVG drawing, read back as a user would
// open the file.

#include "support/Modal.h"
#include "support/TestWindow.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"
#include "ui/NeckView.h"
#include "ui/Printing.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QtTest>

#include <random>

using namespace fretscape;
using fretscape::test::whenModal;

namespace {

// The tonic E on string 1 at the nut: its ball on the neck and its key.
constexpr QPoint TonicPress(9 + 9, 123 + 10);
constexpr QPoint TonicBall(18, 132);
constexpr QPoint TonicKey(12, 40);

bool greenest(QColor c)
{
    return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
}

// The mean difference of the colour channels of two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

// The drawing rendered at its size in screen pixels; a null image when the
// file is no SVG drawing of that size.
QImage renderSvg(const QString &path, QSize size)
{
    QSvgRenderer svg(path);
    if (!svg.isValid() || svg.viewBox() != QRect(QPoint(0, 0), size))
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    svg.render(&p);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(PrintChoice)

class PictureSavingTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList messages;

    QString file(const QString &name) const { return folder->filePath(name); }

    // What printing the choice would put on the page, from the views.
    QImage printed(PrintChoice choice) const
    {
        return PrintSurface(choice, window->neckView()->view(), window->keyboardView()->view());
    }

    // The tonic's ball and key where the choice shows them.
    static void checkTonicShown(const QImage &picture, PrintChoice choice, int scale)
    {
        if (choice != PrintChoice::Piano)
            QVERIFY(greenest(picture.pixelColor(TonicBall * scale)));
        if (choice != PrintChoice::Neck) {
            const QPoint key = TonicKey + QPoint(0, choice == PrintChoice::Both ? 150 : 0);
            QVERIFY(greenest(picture.pixelColor(key * scale)));
        }
    }

    // "Save picture..." with the options chosen and the file name typed
    // into the file dialog, which `look` may examine first.
    void saveThroughTheMenu(const char *option, bool twice, const QString &name,
                            std::function<void(QFileDialog *)> look = {})
    {
        whenModal([=, this](QWidget *modal) {
            QVERIFY(!window->isEnabled());
            QCOMPARE(modal->windowTitle(), QStringLiteral("Save picture"));
            modal->findChild<QRadioButton *>(QString::fromLatin1(option))->setChecked(true);
            modal->findChild<QCheckBox *>(QStringLiteral("DoubleSize"))->setChecked(twice);
            whenModal([=](QWidget *next) {
                auto *dialog = qobject_cast<QFileDialog *>(next);
                QVERIFY(dialog != nullptr);
                if (look)
                    look(dialog);
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
                static_cast<QDialog *>(dialog)->accept();
            });
            QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        });
        window->menuAction(QStringLiteral("SavePicture"))->trigger();
    }

private slots:
    void initTestCase() { RegisterLayoutFonts(); }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        start();
    }
    void cleanup() { window.reset(); }

private:
    // A window over the test's folder, the tonic E marked.
    void start()
    {
        QVERIFY(test::StartWindow(window, test::WindowOptions(folder->path(), messages)));
        messages.clear();
        QTest::mouseClick(window->neckView(), Qt::RightButton, {}, TonicPress);
        QVERIFY(window->model().board().cell(1, 0).Tonic);
    }

private slots:
    void choices_data()
    {
        QTest::addColumn<PrintChoice>("choice");
        QTest::newRow("neck") << PrintChoice::Neck;
        QTest::newRow("piano") << PrintChoice::Piano;
        QTest::newRow("both") << PrintChoice::Both;
    }

    void aPngShowsWhatPrintingShows_data() { choices_data(); }
    void aPngShowsWhatPrintingShows()
    {
        QFETCH(PrintChoice, choice);
        // The keyboard is hidden: the picture shows it with the current notes all the same.
        QVERIFY(!window->keyboardView()->isVisible());
        QVERIFY(window->savePictureTo(file(QStringLiteral("p.png")), choice));
        const QImage png(file(QStringLiteral("p.png")));
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), printed(choice));
        checkTonicShown(png, choice, 1);
        QVERIFY(messages.isEmpty());
    }

    void twiceTheSizeIsPaintedFinerNotEnlarged()
    {
        QVERIFY(window->savePictureTo(file(QStringLiteral("big.png")), PrintChoice::Both, true));
        const QImage big(file(QStringLiteral("big.png")));
        QCOMPARE(big.size(), QSize(1590, 456));
        checkTonicShown(big, PrintChoice::Both, 2);
        // Brought down to the screen's size it is the same picture...
        const QImage small = big.scaled(795, 228, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(meanDifference(small, printed(PrintChoice::Both)) < 4);
        // ...but not its pixels doubled: the drawn key's edges fall between them.
        int finer = 0;
        for (int y = 300; y < 456; y += 2)
            for (int x = 0; x < 1354; x += 2)
                finer += big.pixel(x, y) != big.pixel(x + 1, y + 1)
                    || big.pixel(x, y) != big.pixel(x + 1, y);
        QVERIFY2(finer > 20, qPrintable(QString::number(finer)));
    }

    void anSvgDrawingShowsWhatThePngShows_data() { choices_data(); }
    void anSvgDrawingShowsWhatThePngShows()
    {
        QFETCH(PrintChoice, choice);
        QVERIFY(window->savePictureTo(file(QStringLiteral("p.svg")), choice));
        // The extension decides, in any case.
        QVERIFY(window->savePictureTo(file(QStringLiteral("P.SVG")), choice));
        const QImage drawn = renderSvg(file(QStringLiteral("P.SVG")), PictureSize(choice));
        QVERIFY(!drawn.isNull());
        checkTonicShown(drawn, choice, 1);
        QVERIFY(meanDifference(drawn, printed(choice)) < 4);
    }

    void aFileThatCannotBeWrittenIsTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such folder png") << "missing/p.png"
                                            << "No such file or directory";
        QTest::newRow("no such folder svg") << "missing/p.svg"
                                            << "No such file or directory";
        QTest::newRow("a folder's name") << "folder.png"
                                         << "Is a directory";
    }
    void aFileThatCannotBeWrittenIsTold()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("folder.png")));
        const QString path = file(name);
        QVERIFY(!window->savePictureTo(path, PrintChoice::Neck));
        QCOMPARE(messages,
                 QStringList{QStringLiteral("Could not save the picture ") + path
                             + QStringLiteral(": ") + reason});
        QVERIFY(QFileInfo(file(QStringLiteral("folder.png"))).isDir());
        QVERIFY(window->isEnabled());
    }

    void theMenuSavesAndRemembersTheFolderAcrossRuns()
    {
        const QString pictures = file(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(pictures));
        // A name without an extension takes the PNG filter's.
        saveThroughTheMenu("Option3", true, pictures + QStringLiteral("/chord"));
        QCOMPARE(QImage(pictures + QStringLiteral("/chord.png")).size(), QSize(1590, 456));
        QCOMPARE(window->model().filePlaces().savedPictures, pictures.toStdString());
        QVERIFY(window->isEnabled());

        // The next dialog starts there; the SVG filter gives its extension.
        saveThroughTheMenu("Option1", false, QStringLiteral("neck"), [&](QFileDialog *dialog) {
            QCOMPARE(dialog->directory().absolutePath(), pictures);
            auto *filters = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QCOMPARE(filters->currentText(), QStringLiteral("PNG picture (*.png)"));
            QTest::keyClick(filters, Qt::Key_Down);
            QCOMPARE(filters->currentText(), QStringLiteral("SVG drawing (*.svg)"));
        });
        QVERIFY(!renderSvg(pictures + QStringLiteral("/neck.svg"), QSize(795, 146)).isNull());
        QVERIFY(messages.isEmpty());

        // The settings file keeps the folder for the next run.
        window->close();
        QFile settings(file(QStringLiteral("Fretscape.ini")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().endsWith("Picture Folder=" + pictures.toUtf8() + "\n"));
        start();
        QCOMPARE(window->model().filePlaces().savedPictures, pictures.toStdString());
    }

    void cancellingEitherWindowSavesNothing_data()
    {
        QTest::addColumn<bool>("inFileDialog");
        QTest::newRow("options window") << false;
        QTest::newRow("file dialog") << true;
    }
    void cancellingEitherWindowSavesNothing()
    {
        QFETCH(bool, inFileDialog);
        whenModal([inFileDialog](QWidget *modal) {
            if (!inFileDialog) {
                QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("Command2")),
                                  Qt::LeftButton);
                return;
            }
            whenModal([](QWidget *next) { qobject_cast<QDialog *>(next)->reject(); });
            QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        });
        const QStringList before = QDir(folder->path()).entryList(QDir::Files);
        window->menuAction(QStringLiteral("SavePicture"))->trigger();
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), before);
        QVERIFY(window->model().filePlaces().savedPictures.empty());
        QVERIFY(window->isEnabled());
    }

    // Buttons of any size drawn, erased and drawn over each other: painting
    // the view anew gives what it shows, however the drawings overlap.
    void theNeckPaintedAnewIsWhatItShows()
    {
        NeckView neck;
        QImage wood(NeckView::CleanSize, QImage::Format_RGB32);
        for (int y = 0; y < wood.height(); ++y)
            for (int x = 0; x < wood.width(); ++x)
                wood.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
        neck.setCleanNeck(wood);
        neck.resetView();
        std::mt19937 random(7);
        const auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        for (int step = 0; step < 400; ++step) {
            const int x = pick(-5, 60) * 13, y = pick(-2, 14) * 10;
            const int w = pick(1, 40), h = pick(1, 30);
            if (pick(0, 2) == 0) {
                neck.eraseButton(x, y, w, h);
            } else {
                QImage button(w, h, QImage::Format_ARGB32);
                button.fill(qRgba(pick(0, 255), 0, 200, 255));
                button.setPixel(0, 0, qRgba(0, 0, 0, 0));
                neck.drawButton(x, y, {button, {}});
            }
            if (pick(0, 150) == 0)
                neck.resetView();
            QImage anew(NeckView::ViewSize, QImage::Format_RGB32);
            QPainter p(&anew);
            neck.render(p);
            p.end();
            QVERIFY2(anew == neck.view(), qPrintable(QString::number(step)));
        }
    }
};

QTEST_MAIN(PictureSavingTest)
#include "PictureSavingTest.moc"
