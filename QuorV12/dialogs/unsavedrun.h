#pragma once

// Whether the runs of one place (the collection page, an experiment window)
// hold points that were never saved, kept once for that place, and the
// question asked before something throws such a run away: save, discard or
// cancel. A holder is the part of the place whose points they are (the line
// charts, the data table, the window itself); the place's save saves what
// every holder holds. A run that is empty or saved goes without a question.

#include <QObject>
#include <QSet>

#include <functional>

class UnsavedRun : public QObject
{
    Q_OBJECT

public:
    // The place's ordinary save: true once what its holders hold is saved.
    using Save = std::function<bool()>;

    // Kept by `place` (its child), found from anything inside it with of().
    UnsavedRun(QObject *place, Save save);
    ~UnsavedRun() override;

    // The record of the nearest place around `object` (itself included), or
    // null when it lies in none.
    static UnsavedRun *of(const QObject *object);

    // Points came into the run of `holder`.
    void recorded(const QObject *holder);
    // The run of `holder` is gone (a new run began, or it was deleted).
    void cleared(const QObject *holder);
    // Everything held so far is saved.
    void saved();
    // Whether `holder`'s run (null: any run of the place) holds unsaved points.
    bool isUnsaved(const QObject *holder = nullptr) const;

    // Before `holder`'s run (null: every run of the place) is thrown away:
    // true to go on (nothing unsaved, discarded, or saved by the place's
    // save), false to keep every point (cancelled, or the save did not
    // succeed).
    bool mayDiscard(const QObject *holder = nullptr);
    // The same for the place around `object`; true where it lies in none.
    static bool mayDiscardAround(const QObject *object, const QObject *holder);

    // Before the program ends by itself (handing over to another program):
    // every place with an unsaved run asks; false once one is kept.
    static bool mayDiscardEvery();

    // The question's text.
    static QString questionText();

private:
    Save m_save;
    QSet<const QObject *> m_unsaved;
};
