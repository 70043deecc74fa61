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

// What a text's layout depends on besides its font.
struct LayoutKey {
    double widthMm = 0.0; // 0 for a text on one line
    int flags = 0;
    QString text;

    bool operator==(const LayoutKey &other) const
    {
        return widthMm == other.widthMm && flags == other.flags && text == other.text;
    }
};

size_t qHash(const LayoutKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.widthMm, key.flags);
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

// What was measured lately, font by font: a report measures the texts of its fields row
// after row in a few fonts, and finding the font by comparing it (at once where it is the
// same font) and then the rest of the key costs far less than hashing the font again for
// every text. Two generations per font, and the fonts used least lately give way.
template <typename Key, typename Value>
class FontByFont {
public:
    std::optional<Value> find(const QFont &font, const Key &key) { return of(font).find(key); }
    void insert(const QFont &font, const Key &key, Value value) { of(font).insert(key, std::move(value)); }

private:
    struct OfFont {
        QFont font;
        Generations<Key, Value> measured;
    };

    // The font's values, brought to the front of the fonts.
    Generations<Key, Value> &of(const QFont &font)
    {
        auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const OfFont &f) { return f.font == font; });
        if (found == fonts_.end()) {
            if (fonts_.size() >= Fonts)
                fonts_.pop_back();
            fonts_.push_front(OfFont{font, {}});
        } else if (found != fonts_.begin()) {
            fonts_.splice(fonts_.begin(), fonts_, found);
        }
        return fonts_.front().measured;
    }

    static constexpr size_t Fonts = 16;
    std::list<OfFont> fonts_;
};

// The layouts, and the one asked for last apart: the layout of a report asks for a growing
// text's layout to see whether its words fit and then at once for its height, and comparing
// the key (the same font and the same text, at once where they are shared) costs less still.
class LayoutCache {
public:
    std::optional<std::shared_ptr<const LaidText>> find(const QFont &font, const LayoutKey &key)
    {
        if (last_ && key == lastKey_ && font == lastFont_)
            return last_;
        auto found = layouts_.find(font, key);
        if (found)
            remember(font, key, *found);
        return found;
    }

    void insert(const QFont &font, const LayoutKey &key, const std::shared_ptr<const LaidText> &laid)
    {
        layouts_.insert(font, key, laid);
        remember(font, key, laid);
    }

private:
    void remember(const QFont &font, const LayoutKey &key, const std::shared_ptr<const LaidText> &laid)
    {
        lastFont_ = font;
        lastKey_ = key;
        last_ = laid;
    }

    FontByFont<LayoutKey, std::shared_ptr<const LaidText>> layouts_;
    QFont lastFont_;
    LayoutKey lastKey_;
    std::shared_ptr<const LaidText> last_;
};

LayoutCache &cache()
{
    static LayoutCache layouts;
    return layouts;
}

// The widths of texts on one line measured lately.
FontByFont<QString, double> &widths()
{
    static FontByFont<QString, double> measured;
    return measured;
}

} // namespace

std::shared_ptr<const LaidText> TextMeasure::layout(const QString &text, const QFont &font, double widthMm, int flags)
{
    const int shaping = flags & ShapingFlags;
    const bool wraps = shaping & (Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced);
    const LayoutKey key{wraps ? widthMm : 0.0, shaping, text};
    if (auto laid = cache().find(font, key))
        return *laid;
    auto laid = std::make_shared<const LaidText>(text, font, &measuringDevice(), key.widthMm * DotsPerMm, shaping);
    cache().insert(font, key, laid);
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
