#pragma once

#include "ProgramJob.h"

#include <map>

class QProgressBar;

namespace fendrel {

// The image tools' one progress bar, shared by every conversion that runs: it shows the mean of
// their latest counts, and how many run when there are several, and hides when the last one ends.
class ConvertProgress {
public:
    explicit ConvertProgress(QProgressBar& bar);

    void Follow(ProgramJob& job);

private:
    void Show();

    QProgressBar& bar_;
    std::map<const ProgramJob*, int> percents_;
};

} // namespace fendrel
