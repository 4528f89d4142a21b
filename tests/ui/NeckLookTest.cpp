// The neck as a user sees it on the screen: mirrored for a left-handed
// player, and drawn from the @2x artwork on a dense screen. Built twice: as
// ui_neck_look on an ordinary screen and as ui_neck_look_dense under
// QT_SCALE_FACTOR=2. Every expected picture is put together here from the
// artwork files themselves, at the screen's pixel ratio.

#include "midi/RecordingMidiOutput.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/HelpWindow.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"
#include "ui/NeckView.h"
#include "ui/SwitchPainter.h"

#include "support/TestWindow.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>

using namespace fretscape;

namespace {

// The part of the screen a widget covers, as it was last flushed there, in
// the screen's own pixels. Qt 6.4's offscreen screen grabs a scaled window
// from the wrong place, so there the widget paints itself for the picture,
// from the same backing picture it paints the screen from.
QImage onScreen(QWidget *widget, QRect part = {})
{
    if (part.isNull())
        part = widget->rect();
    const QWidget *top = widget->window();
    QPixmap shot;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        && top->devicePixelRatio() > 1) {
        shot = widget->grab(part);
    } else {
        const QPoint at = widget->mapTo(top, part.topLeft());
        shot = top->screen()->grabWindow(top->winId(), at.x(), at.y(), part.width(), part.height());
    }
    QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QImage artwork(const char *name, int ratio)
{
    QString file = QStringLiteral(":/") + QLatin1String(name);
    if (ratio > 1)
        file.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
    QImage image(file);
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A note button as shown: a cell of the built-in strip, white left out.
struct Button {
    int string, fret;
    PictureList list;
    int number;
};

// The built-in neck with the buttons on it, in device pixels of the ratio;
// mirrored, the neck turns round but the buttons' pictures do not.
QImage expectedNeck(int ratio, bool mirrored, const std::vector<Button> &buttons)
{
    QImage neck = artwork("art/neck.png", ratio).convertToFormat(QImage::Format_RGB32);
    if (mirrored)
        neck = neck.mirrored(true, false);
    const QImage strip = artwork("art/buttons.png", ratio);
    const int w = 19 * ratio, h = 20 * ratio;
    QPainter p(&neck);
    for (const Button &b : buttons) {
        QImage cell = strip.copy((b.number - 1) * w, static_cast<int>(b.list) * h, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((cell.pixel(x, y) & 0xffffffu) == 0xffffffu)
                    cell.setPixel(x, y, 0);
        const ButtonPlace place = BuiltInButtonPlaces[static_cast<std::size_t>(b.fret)]
                                                     [static_cast<std::size_t>(b.string - 1)];
        const int left = mirrored ? 795 - place.x - 19 : place.x;
        p.drawImage(left * ratio, place.y * ratio, cell);
    }
    return neck;
}

// What a picture becomes when a program draws it at one pixel per pixel and
// the screen doubles it: each aligned 2 x 2 block of one colour.
bool looksDoubledUp(const QImage &image)
{
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c
                || image.pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}

QImage doubledUp(const QImage &image)
{
    return image.scaled(image.size() * 2);
}

// A C major third in note names: C the tonic at 1:8, E at 1:12 and 2:7.
const std::vector<Button> CAndE = {{1, 8, PictureList::TonicNames, 9},
                                   {1, 12, PictureList::OrdinaryNames, 1},
                                   {2, 7, PictureList::OrdinaryNames, 1}};

} // namespace

class NeckLookTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<MainWindow> window;
    // A doubled offscreen screen is small for the window: start-up says so,
    // and that is no concern here.
    QStringList messages;
    int ratio = 1;

    void start(const QString &settings = test::FirstRunSettings())
    {
        window.reset();
        QVERIFY(test::WriteSettings(folder->path(), settings));
        QVERIFY(test::StartWindow(window, test::WindowOptions(folder->path(), messages)));
    }
    QAction *leftHandedChoice() const
    {
        return window->menuAction(QStringLiteral("LeftHandedNeck"));
    }
    // A press on the middle of a note button where the view shows it.
    void pressNote(Qt::MouseButton button, int string, int fret)
    {
        const NeckCell &c = window->model().board().cell(string, fret);
        const int x = c.ButtonX + 9;
        const bool mirrored = leftHandedChoice()->isChecked();
        QTest::mouseClick(window->neckView(), button, {},
                          QPoint(mirrored ? 794 - x : x, c.ButtonY + 10));
        QCoreApplication::processEvents();
    }
    void markCAndE()
    {
        auto *names = window->findChild<QWidget *>(QStringLiteral("GuitarSurface"));
        const FormSwitch &sw = window->model().switches()[SwitchId::NoteNames];
        QTest::mouseClick(names, Qt::LeftButton, {}, QPoint(sw.X, sw.Y));
        pressNote(Qt::RightButton, 1, 8);
        pressNote(Qt::LeftButton, 1, 12);
        pressNote(Qt::LeftButton, 2, 7);
        QCOMPARE(window->model().board().cell(1, 8).Tonic, true);
        QCOMPARE(window->model().board().cell(2, 7).Ordinary, true);
    }
    void chooseLeftHanded()
    {
        leftHandedChoice()->trigger();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        RegisterLayoutFonts();
        ratio = DrawingRatio(QGuiApplication::primaryScreen()->devicePixelRatio());
        qInfo("screen pixel ratio %d", ratio);
    }
    void init() { folder = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        window.reset();
        folder.reset();
    }

    void theNeckTurnsRoundWithTheNutAtTheRightAndReadableLabels_data()
    {
        QTest::addColumn<bool>("leftHanded");
        QTest::newRow("right-handed") << false;
        QTest::newRow("left-handed") << true;
    }
    void theNeckTurnsRoundWithTheNutAtTheRightAndReadableLabels()
    {
        QFETCH(bool, leftHanded);
        start();
        if (leftHanded)
            chooseLeftHanded();
        markCAndE();
        QCOMPARE(onScreen(window->neckView()), expectedNeck(ratio, leftHanded, CAndE));
    }

    void theChoiceRedrawsWhatIsShownAndLeavesThePianoAlone()
    {
        start();
        markCAndE();
        window->findChild<QPushButton *>(QStringLiteral("Piano"))->click();
        QCoreApplication::processEvents();
        QVERIFY(window->keyboardView()->isVisible());
        const QImage rightHanded = onScreen(window->neckView());
        const QImage keys = onScreen(window->keyboardView());

        chooseLeftHanded();
        QVERIFY(leftHandedChoice()->isChecked());
        QVERIFY(window->model().pictures().leftHanded());
        QCOMPARE(onScreen(window->neckView()), expectedNeck(ratio, true, CAndE));
        QCOMPARE(onScreen(window->keyboardView()), keys);

        chooseLeftHanded();
        QVERIFY(!leftHandedChoice()->isChecked());
        QCOMPARE(onScreen(window->neckView()), rightHanded);
    }

    void aLeftHandedStartShowsTheMirroredNeck()
    {
        start(test::FirstRunSettings() + QStringLiteral("Left-Handed Neck=True\n"));
        QVERIFY(leftHandedChoice()->isChecked());
        QCOMPARE(onScreen(window->neckView()), expectedNeck(ratio, true, {}));
        pressNote(Qt::RightButton, 1, 8);
        QVERIFY(window->model().board().cell(1, 8).Tonic);
    }

    // Pictures of the neck (printing, saving) follow the device they are
    // painted on, whatever the screen.
    void renderingTakesTheArtworkOfThePaintDevicesRatio_data()
    {
        QTest::addColumn<int>("pictureRatio");
        QTest::addColumn<bool>("leftHanded");
        for (const int r : {1, 2}) {
            QTest::addRow("%dx", r) << r << false;
            QTest::addRow("%dx left-handed", r) << r << true;
        }
    }
    void renderingTakesTheArtworkOfThePaintDevicesRatio()
    {
        QFETCH(int, pictureRatio);
        QFETCH(bool, leftHanded);
        start();
        if (leftHanded)
            chooseLeftHanded();
        markCAndE();
        QImage picture(NeckView::ViewSize * pictureRatio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(pictureRatio);
        QPainter p(&picture);
        window->neckView()->render(p);
        p.end();
        picture.setDevicePixelRatio(1);
        QCOMPARE(picture, expectedNeck(pictureRatio, leftHanded, CAndE));
    }

    // On a 2x screen the labels come from the @2x artwork and texts are
    // drawn at the screen's pixels: nothing is a doubled-up small picture.
    void aDenseScreenShowsFinePicturesNotDoubledOnes()
    {
        if (ratio < 2)
            QSKIP("needs a screen of pixel ratio 2");
        start();
        markCAndE();
        const NeckCell &c = window->model().board().cell(1, 8);
        const QRect button(c.ButtonX, c.ButtonY, 19, 20);
        const QImage shown = onScreen(window->neckView(), button);
        QCOMPARE(shown,
                 expectedNeck(2, false, CAndE).copy(QRect(button.topLeft() * 2, shown.size())));
        QVERIFY(shown != doubledUp(expectedNeck(1, false, CAndE).copy(button)));

        QWidget *surface = window->findChild<QWidget *>(QStringLiteral("GuitarSurface"));
        const FormSwitch &exact = window->model().switches()[SwitchId::ExactSearch];
        const QRect caption = SwitchArea(exact, SwitchKind::Check, surface->font());
        QVERIFY(!looksDoubledUp(onScreen(surface, caption)));
        const QRect chordFileText(9, 152, 120, 15);
        QVERIFY(!looksDoubledUp(onScreen(surface, chordFileText)));
        auto *pencil = window->findChild<QWidget *>(QStringLiteral("SSCommand2"));
        QVERIFY(!looksDoubledUp(onScreen(pencil, pencil->rect().adjusted(4, 4, -4, -4))));

        // The help pages' pictures too, at their size in the page.
        QTextBrowser *help = ShowHelp(QStringLiteral("neck.html"))->browser();
        QVERIFY(QTest::qWaitForWindowExposed(help->window()));
        const QImage roles = help->document()
                                 ->resource(QTextDocument::ImageResource,
                                            QUrl(QStringLiteral("qrc:/help/roles.png")))
                                 .value<QImage>();
        QCOMPARE(roles.size(), artwork("help/roles.png", 2).size());
        QCOMPARE(roles.deviceIndependentSize(), QSizeF(artwork("help/roles.png", 1).size()));
        help->window()->close();
    }
};

QTEST_MAIN(NeckLookTest)
#include "NeckLookTest.moc"
