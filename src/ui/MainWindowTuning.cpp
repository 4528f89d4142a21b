// The main window's Tuning and Capo menus, and what shows the tuning: the
// title, the greyed frets below a capo, the voicings window.

#include "ui/MainWindow.h"
#include "ui/NameLine.h"
#include "ui/NeckView.h"
#include "ui/QtValues.h"
#include "ui/VoicingsWindow.h"

#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>

namespace fretscape {

void MainWindow::buildTuningMenus(QMenu *neck)
{
    QMenu *tuning = neck->addMenu(QStringLiteral("&Tuning"));
    tuning->setObjectName(QStringLiteral("TuningMenu"));
    // QActionGroup is exclusive by default, so ticking one tuning, Custom included, unticks the
    // others.
    auto *tunings = new QActionGroup(tuning);
    for (const TuningPreset &preset : TuningPresets()) {
        QAction *a = tuning->addAction(qs(preset.name));
        // tuningChanged finds this entry by the name "Tuning-" plus the preset's key, so the key
        // must match what TuningKey gives for these pitches.
        a->setObjectName(QStringLiteral("Tuning-") + qs(preset.key));
        a->setCheckable(true);
        tunings->addAction(a);
        // Copied into the lambda by value, so the action keeps its pitches however long the menu
        // lives.
        const std::array<int, 6> pitches = preset.pitches;
        connect(a, &QAction::triggered, this, [this, pitches] {
            // Starting from the tuning in use keeps its capo; only the open pitches are replaced.
            Tuning t = model_.board().tuning();
            t.OpenPitches = pitches;
            applyTuning(t);
        });
    }
    tuning->addSeparator();
    QAction *custom = tuning->addAction(QStringLiteral("&Custom..."));
    custom->setObjectName(QStringLiteral("Tuning-custom"));
    // Triggering Custom ticks it before the dialog opens. chooseCustomTuning calls tuningChanged
    // when nothing is applied, which ticks again the entry of the tuning in use.
    custom->setCheckable(true);
    tunings->addAction(custom);
    connect(custom, &QAction::triggered, this, &MainWindow::chooseCustomTuning);

    QMenu *capo = neck->addMenu(QStringLiteral("C&apo"));
    capo->setObjectName(QStringLiteral("CapoMenu"));
    auto *capos = new QActionGroup(capo);
    // Fret 0 is the "None" entry, so the names run "Capo-0" to "Capo-" HighestCapoFret.
    // tuningChanged looks them up by t.Capo.
    for (int fret = 0; fret <= HighestCapoFret; ++fret) {
        QAction *a = capo->addAction(fret == 0 ? QStringLiteral("&None") : QString::number(fret));
        a->setObjectName(QStringLiteral("Capo-%1").arg(fret));
        a->setCheckable(true);
        capos->addAction(a);
        connect(a, &QAction::triggered, this, [this, fret] {
            Tuning t = model_.board().tuning();
            t.Capo = fret;
            applyTuning(t);
        });
    }
    // Hovering over the Tuning or Capo entry of the neck menu points the help bar at that menu.
    connect(neck, &QMenu::hovered, this, [this, tuning, capo](QAction *a) {
        if (a == tuning->menuAction())
            model_.helpBar().PointerOn(HelpTarget::TuningMenu);
        else if (a == capo->menuAction())
            model_.helpBar().PointerOn(HelpTarget::CapoMenu);
    });
}

void MainWindow::chooseCustomTuning()
{
    const Tuning current = model_.board().tuning();
    bool ok = false;
    const QString text = QInputDialog::getText(
        this, QStringLiteral("Custom tuning"),
        QStringLiteral(
            "Six notes with octaves, from the lowest string (such as D2 A2 D3 G3 B3 E4):"),
        QLineEdit::Normal, QString::fromStdString(PitchesText(current.OpenPitches)), &ok);
    // Cancelled: the tuning stays as it is, and the tick moves back from Custom.
    if (!ok) {
        tuningChanged();
        return;
    }
    const TuningParse parsed = ParseTuningNotes(text.toStdString());
    // Text that does not parse shows the parser's own message and leaves the tuning unchanged.
    if (!parsed.pitches) {
        messages_.message(parsed.error, MessageIcon::Information);
        tuningChanged();
        return;
    }
    // Copying the tuning read before the dialog keeps its capo.
    Tuning t = current;
    t.OpenPitches = *parsed.pitches;
    applyTuning(t);
}

void MainWindow::applyTuning(const Tuning &tuning)
{
    model_.SetTuning(tuning);
    // Refused while a search runs: the menus tick again what is in use.
    if (!(model_.board().tuning() == tuning))
        tuningChanged();
}

void MainWindow::tuningChanged()
{
    const Tuning &t = model_.board().tuning();
    // An empty caption leaves the title as just "Fretscape"; otherwise it becomes "Fretscape - "
    // followed by the caption.
    const std::string caption = TuningCaption(t);
    setWindowTitle(caption.empty() ? QStringLiteral("Fretscape")
                                   : QStringLiteral("Fretscape - ") + qs(caption));
    // The shade width follows the capo; setShade redraws the neck only when the width changes.
    neck_->setShade(CapoShadeRight(model_.board(), model_.pictures().buttonWidth()));

    const std::string key = TuningKey(t.OpenPitches);
    // The tick changes only when an entry with that name exists.
    if (QAction *a = menuAction(QStringLiteral("Tuning-") + QString::fromStdString(key)))
        a->setChecked(true);
    if (QAction *a = menuAction(QStringLiteral("Capo-%1").arg(t.Capo)))
        a->setChecked(true);
    // The voicings window gets the tuning only while it exists.
    if (voicingsWindow_)
        voicingsWindow_->setTuning(t);
    // The sounding pitches depend on the tuning, so the names are worked out again.
    nameLine_->showNamesOf(model_.board());
}

} // namespace fretscape
