/*
 * Keeps the latest percentage of each followed job, keyed by the job's address, and redraws the
 * shared bar from them.
 */
#include "ConvertProgress.h"

#include <QProgressBar>

namespace fendrel {

ConvertProgress::ConvertProgress(QProgressBar& bar) : bar_(bar) {}

void ConvertProgress::Follow(ProgramJob& job)
{
    percents_[&job] = 0;
    QObject::connect(&job, &ProgramJob::Progressed, &bar_, [this, &job](int percent) {
        percents_[&job] = percent;
        Show();
    });
    // Erased before Show, so an ended job no longer counts in the mean.
    QObject::connect(&job, &ProgramJob::Ended, &bar_, [this, &job] {
        percents_.erase(&job);
        Show();
    });
    Show();
}

void ConvertProgress::Show()
{
    if (percents_.empty()) {
        bar_.hide();
        bar_.reset();
        return;
    }
    int sum = 0;
    for (const auto& [job, percent] : percents_)
        sum += percent;
    const auto running = static_cast<int>(percents_.size());
    bar_.setFormat(running == 1 ? QStringLiteral("%p%") : QStringLiteral("%1 conversions %p%").arg(running));
    // Whole-number division rounds down: 50 and 25 give 75 / 2 = 37.
    bar_.setValue(sum / running);
    bar_.show();
}

} // namespace fendrel
