#include "printing/engine/RepeatedTexts.h"

#include "printing/engine/ReportSection.h"

std::vector<RepeatedTexts::Last> &RepeatedTexts::of(const ReportSection &section)
{
    if (lastSection_ != &section) {
        lastTexts_ = &sections_[&section];
        lastSection_ = &section;
    }
    // Objects are only ever added after the others, so each keeps its place.
    if (lastTexts_->size() != section.objects().size())
        lastTexts_->resize(section.objects().size());
    return *lastTexts_;
}

void RepeatedTexts::clear()
{
    sections_.clear();
    lastSection_ = nullptr;
    lastTexts_ = nullptr;
}
