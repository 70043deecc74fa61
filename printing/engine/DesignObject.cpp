/*
 * Works out what one object of a report definition prints, from its design and from the cursor it
 * refers to. The cursor is moved elsewhere: its rows, row and page numbers are read again at each
 * call, so a value is that of the moment, and the cursor must outlive the object. A summary's
 * total covers the rows between resetSummary and the moment it is read, and accumulate must be
 * called while the cursor stands on the row to add. Misuse and bad data end in a Failure naming
 * the owner and the object.
 */
#include "printing/engine/DesignObject.h"

#include "printing/engine/DateFormat.h"
#include "printing/engine/JpegSources.h"
#include "printing/engine/NumberFormat.h"
#include "printing/engine/PageCount.h"
#include "printing/engine/ReportCursor.h"
#include "printing/engine/ReportRows.h"
#include "printing/engine/StrictNames.h"
#include "printing/engine/ValueFormat.h"
#include "printing/engine/VariantState.h"
#include "text/Failure.h"

DesignObject::DesignObject(Design design, const ReportCursor &cursor, QString owner)
    : design_(std::move(design)), cursor_(cursor), owner_(std::move(owner)),
      summedDecimals_(design_.kind == Kind::Summary ? NumberFormat::decimals(design_.format) : 0)
{
    // Binding here leaves readsOwnColumn as the design has it, so a missing column of the object's
    // own name stays quiet. A source given to a kind other than field or summary fails already at
    // construction.
    if (!design_.source.isEmpty())
        bindSource(design_.source);
}

DesignObject::~DesignObject() = default;

void DesignObject::fail(const QString &what) const
{
    // The three parts are put in by one arg call, so a "%1" inside a name or a message is printed
    // as it stands.
    throw Failure(QStringLiteral("%1: object \"%2\": %3").arg(owner_, design_.name, what), Failure::InvalidArgument);
}

void DesignObject::failKind(const QString &what) const
{
    // StrictNames hears of it first; fail then throws even when that call returns, which keeps the
    // promise of [[noreturn]].
    StrictNames::lacking(QStringLiteral("%1: object \"%2\": %3").arg(owner_, design_.name, what));
    fail(what);
}

void DesignObject::SetText(const QString &text)
{
    if (design_.kind != Kind::Text)
        failKind(QStringLiteral("only a text object takes a text"));
    design_.text = text;
}

void DesignObject::SetUnboundFieldSource(const QString &source)
{
    // Binding comes first: if the text cannot be parsed, the exception leaves both the old source
    // and readsOwnColumn in force. Once bound this way, a column the rows lack is a Failure and no
    // longer prints as nothing.
    bindSource(source);
    design_.readsOwnColumn = false;
}

void DesignObject::bindSource(const QString &source)
{
    if (design_.kind != Kind::Field && design_.kind != Kind::Summary)
        failKind(QStringLiteral("only a field or a summary takes a field source"));
    try {
        // Blank text is caught here because FieldSource::parse throws on it; nullopt means bound
        // to nothing.
        source_ = source.trimmed().isEmpty() ? std::nullopt : std::optional(FieldSource::parse(source));
    } catch (const Failure &failure) {
        fail(failure.description());
    }
    design_.source = source;
    // The column numbers belong to the old source. Without this, sourceValue would go on reading
    // the old columns as long as the rows stay the same.
    resolvedRows_ = nullptr;
}

void DesignObject::Suppress(bool suppressed)
{
    design_.suppressed = suppressed;
}

void DesignObject::setFormattedPicture(const QImage &picture)
{
    if (design_.kind != Kind::Picture)
        failKind(QStringLiteral("only a picture object takes a picture"));
    design_.picture = picture;
}

// The kind is checked only in setFormattedPicture, after the file has been read, so an unreadable
// file is the first thing reported.
void DesignObject::loadFormattedPicture(const QString &fileName)
{
    const QImage picture = JpegSources::load(fileName);
    if (picture.isNull())
        fail(QStringLiteral("cannot read the picture \"%1\"").arg(fileName));
    setFormattedPicture(picture);
}

void DesignObject::setFormattedPictureBytes(const QByteArray &bytes)
{
    const QImage picture = JpegSources::decode(bytes);
    if (picture.isNull())
        fail(QStringLiteral("the bytes given are not a picture"));
    setFormattedPicture(picture);
}

void DesignObject::resolveColumns(const ReportRows &rows) const
{
    column_ = rows.columnIndex(source_->column());
    elseColumn_ = rows.columnIndex(source_->elseColumn());
    // A field reading the column of its own name prints nothing where the rows have none.
    if (!design_.readsOwnColumn) {
        if (column_ < 0)
            fail(QStringLiteral("the rows have no column \"%1\"").arg(source_->column()));
        if (elseColumn_ < 0)
            fail(QStringLiteral("the rows have no column \"%1\"").arg(source_->elseColumn()));
    }
    // Set only after both checks, so a failed lookup is tried again, and fails again, at the next
    // read.
    resolvedRows_ = &rows;
}

QVariant DesignObject::sourceValue() const
{
    // A constant needs no rows, so it is answered before the cursor is looked at and shows even
    // when there are none.
    if (source_ && VariantState::isValid(source_->constant()))
        return source_->constant();
    if (!source_ || !cursor_.rows)
        return QVariant();
    const ReportRows &rows = *cursor_.rows;
    // Columns are looked up by name once for each set of rows, not for each row; a different
    // address means other rows.
    if (resolvedRows_ != &rows)
        resolveColumns(rows);
    const int row = cursor_.row;
    if (column_ < 0)
        return QVariant();
    // The rows give no value for a row past their end.
    if (!source_->replacesNull())
        return rows.value(row, column_);
    // A value past the end would look like a NULL and bring out the replacement text, so such a
    // row is turned away before the test.
    if (row < 0 || row >= rows.rowCount())
        return QVariant();
    // The tested column and the one shown may differ: the first only decides, and the value comes
    // from elseColumn_.
    const QVariant tested = rows.value(row, column_);
    return VariantState::isNull(tested) ? source_->nullReplacement() : rows.value(row, elseColumn_);
}

QVariant DesignObject::Value() const
{
    switch (design_.kind) {
    case Kind::Field:
        return sourceValue();
    case Kind::Summary:
        // The sum is handed on as plain decimal text, which keeps it exact where a double could
        // not.
        return design_.summary == SummaryFunction::Count ? QVariant(count_) : QVariant(sum_.plainText());
    case Kind::Special:
        switch (design_.special) {
        case SpecialField::PageNumber:
            return cursor_.pageNumber;
        case SpecialField::PageCount:
            return cursor_.pageCount;
        case SpecialField::PageOfPages:
            // This does not go round in a circle: displayText builds this phrase without calling
            // Value.
            return displayText();
        case SpecialField::PrintDate:
        case SpecialField::PrintTime:
            return cursor_.printMoment;
        case SpecialField::PartNumber:
            // Known only once the section is laid out: the layout writes it.
            return QVariant();
        }
        return QVariant();
    case Kind::Text:
        return design_.text;
    default:
        return QVariant();
    }
}

QString DesignObject::displayText() const
{
    switch (design_.kind) {
    case Kind::Text:
        return design_.text;
    case Kind::Field:
        return fieldText(sourceValue());
    case Kind::Summary:
        return ValueFormat::display(Value(), design_.format, design_.nullText);
    case Kind::Special:
        // Both print the same moment and differ only in the pattern used when the design gives
        // none.
        if (design_.special == SpecialField::PrintDate || design_.special == SpecialField::PrintTime) {
            const QString fallback = design_.special == SpecialField::PrintDate ? "dd/MM/yyyy" : "HH:mm";
            return DateFormat::apply(cursor_.printMoment, design_.format.isEmpty() ? fallback : design_.format);
        }
        if (design_.special == SpecialField::PageOfPages)
            return PageCount::phrase(design_.format, cursor_.pageNumber, cursor_.pageCount);
        return ValueFormat::display(Value(), design_.format);
    default:
        return QString();
    }
}

QString DesignObject::fieldText(const QVariant &value) const
{
    return ValueFormat::display(value, design_.format, design_.nullText);
}

void DesignObject::resetSummary()
{
    sum_ = DecimalAmount();
    count_ = 0;
    counted_.clear();
    // The rows may have been replaced in place since the last layout.
    distinctRows_ = nullptr;
}

// Call it once per row at most: a first call remembers the key, so a second on the same row
// answers true. With keys A, B, A the answers are false, false, true. Keys are compared as text.
bool DesignObject::countedBefore()
{
    if (design_.distinctBy.isEmpty() || !cursor_.rows)
        return false;
    const ReportRows &rows = *cursor_.rows;
    if (distinctRows_ != &rows) {
        distinctColumn_ = rows.columnIndex(design_.distinctBy);
        if (distinctColumn_ < 0)
            fail(QStringLiteral("the rows have no column \"%1\" to count by").arg(design_.distinctBy));
        distinctRows_ = &rows;
    }
    const QVariant key = rows.value(cursor_.row, distinctColumn_);
    if (VariantState::isNull(key))
        return false;
    const QString text = key.toString();
    if (counted_.contains(text))
        return true;
    counted_.insert(text);
    return false;
}

void DesignObject::accumulate()
{
    const QVariant value = sourceValue();
    // The order matters: a row whose value is NULL is left before its key is remembered, so a
    // later row with the same key and a real value still counts.
    if (VariantState::isNull(value) || countedBefore())
        return;
    ++count_;
    // A total that prints decimals adds each row as a row field of its pattern prints it, so
    // rows with fractions of a cent (a fee by percent) add up to the total beneath them.
    const DecimalAmount amount = ValueFormat::amount(value);
    // With two decimals, three rows of 10.333 are added as 10.33 each and total 30.99, as the
    // printed rows do; unrounded they would make 30.999 and print as 31.00.
    sum_ += summedDecimals_ > 0 ? amount.rounded(summedDecimals_) : amount;
}
