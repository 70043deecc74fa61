#include "printing/engine/TextMeasure.h"

#include <QHash>
#include <QImage>

#include <algorithm>
#include <list>
#include <optional>

namespace {

const QImage &measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(TextMeasure::DotsPerMm * 1000.0);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

// The flags that change how a text breaks into lines; the alignment only moves them.
constexpr int ShapingFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::AlignJustify | Qt::TextJustificationForced;

struct LayoutKey {
    QFont font;
    double widthMm = 0.0; // 0 for a text on one line
    int flags = 0;
    QString text;

    bool operator==(const LayoutKey &other) const
    {
        return widthMm == other.widthMm && flags == other.flags && text == other.text && font == other.font;
    }
};

size_t qHash(const LayoutKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.widthMm, key.flags, key.font);
}

// What was measured lately, bounded: a lookup finds the recent generation, else the one
// before it (and brings the value back into the recent one); a full recent generation becomes
// the one before, so a long report keeps what its rows repeat in a bounded memory.
template <typename Key, typename Value>
class Generations {
public:
    std::optional<Value> find(const Key &key)
    {
        if (const auto found = recent_.constFind(key); found != recent_.constEnd())
            return *found;
        const auto older = before_.constFind(key);
        if (older == before_.constEnd())
            return std::nullopt;
        const Value value = *older;
        insert(key, value);
        return value;
    }

    void insert(const Key &key, Value value)
    {
        if (recent_.size() >= Generation) {
            before_ = std::move(recent_);
            recent_ = {};
        }
        recent_.insert(key, std::move(value));
    }

private:
    static constexpr qsizetype Generation = 2048;
    QHash<Key, Value> recent_;
    QHash<Key, Value> before_;
};

// The layouts, and the one asked for last apart: the layout of a report asks for a growing
// text's layout to see whether its words fit and then at once for its height, and comparing
// the key (the same font and the same text, at once where they are shared) costs far less than
// hashing it again.
class LayoutCache {
public:
    std::optional<std::shared_ptr<const LaidText>> find(const LayoutKey &key)
    {
        if (last_ && key == lastKey_)
            return last_;
        auto found = layouts_.find(key);
        if (found)
            remember(key, *found);
        return found;
    }

    void insert(const LayoutKey &key, const std::shared_ptr<const LaidText> &laid)
    {
        layouts_.insert(key, laid);
        remember(key, laid);
    }

private:
    void remember(const LayoutKey &key, const std::shared_ptr<const LaidText> &laid)
    {
        lastKey_ = key;
        last_ = laid;
    }

    Generations<LayoutKey, std::shared_ptr<const LaidText>> layouts_;
    LayoutKey lastKey_;
    std::shared_ptr<const LaidText> last_;
};

LayoutCache &cache()
{
    static LayoutCache layouts;
    return layouts;
}

// The widths of texts on one line measured lately, font by font: a report measures the
// words of its fields row after row in a few fonts, and finding the font by comparing it
// (at once where it is the same font) and then the text costs far less than hashing the
// font again for every word. Bounded like the layouts: two generations per font, and the
// fonts used least lately give way.
class WidthCache {
public:
    std::optional<double> find(const QFont &font, const QString &text) { return of(font).find(text); }
    void insert(const QFont &font, const QString &text, double width) { of(font).insert(text, width); }

private:
    struct Widths {
        QFont font;
        Generations<QString, double> measured;
    };

    // The font's widths, brought to the front of the fonts.
    Generations<QString, double> &of(const QFont &font)
    {
        auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const Widths &w) { return w.font == font; });
        if (found == fonts_.end()) {
            if (fonts_.size() >= Fonts)
                fonts_.pop_back();
            fonts_.push_front(Widths{font, {}});
        } else if (found != fonts_.begin()) {
            fonts_.splice(fonts_.begin(), fonts_, found);
        }
        return fonts_.front().measured;
    }

    static constexpr size_t Fonts = 16;
    std::list<Widths> fonts_;
};

WidthCache &widths()
{
    static WidthCache measured;
    return measured;
}

} // namespace

std::shared_ptr<const LaidText> TextMeasure::layout(const QString &text, const QFont &font, double widthMm, int flags)
{
    const int shaping = flags & ShapingFlags;
    const bool wraps = shaping & (Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced);
    LayoutKey key{font, wraps ? widthMm : 0.0, shaping, text};
    if (auto laid = cache().find(key))
        return *laid;
    auto laid = std::make_shared<const LaidText>(text, font, &measuringDevice(), key.widthMm * DotsPerMm, shaping);
    cache().insert(key, laid);
    return laid;
}

double TextMeasure::height(const QString &text, const QFont &font, double widthMm, int flags)
{
    const QString measured = text.isEmpty() ? QStringLiteral(" ") : text;
    return layout(measured, font, widthMm, flags | Qt::TextWordWrap)->height() / DotsPerMm;
}

double TextMeasure::width(const QString &text, const QFont &font)
{
    if (const auto known = widths().find(font, text))
        return *known;
    const double width = layout(text, font, 0.0, 0)->advance() / DotsPerMm;
    widths().insert(font, text, width);
    return width;
}
