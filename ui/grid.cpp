// Grids: a table model that keeps the numbers the program puts and formats a cell only when
// it is shown or read, so that filling 10,000 rows costs no more than storing them.
#include "ui/grid.h"
#include "ui/internal.h"
#include "ui/numbers.h"
#include "ui/system.h"
#include "ui/uistate.h"
#include "ui/wholenumber.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>

namespace {

class GridModel : public QAbstractTableModel {
  public:
    struct Column {
        int kind = GridText;
        int width = 40;
        QString heading;
        QColor background = Qt::white;
        QColor text;
        bool editable = false;
        bool relabelled = false; // its width waits for the batch's headings
    };
    // What a cell holds: its text, an integer, or a double to show in formats[held - Formatted].
    enum : unsigned char { Text = 0, Integer = 1, Formatted = 2 };
    std::vector<Column> columns;
    std::vector<QString> cells, rowLabels;
    // A number put by the program is kept at full precision until the user edits its cell.
    std::vector<double> values;
    std::vector<unsigned char> held;
    std::vector<char> checks;
    std::vector<std::pair<std::string, NumberFormat>> formats;
    std::vector<char> readOnly; // cells made read-only in an editable column
    // The lowest and highest number put in each column, with how each shows: the widest
    // text of a column is one of them, as digits are all of one width.
    // A value that is not finite shows as a word of its own and is kept apart; "-Infinity"
    // is the widest of them.
    struct Extremes {
        double low = 0.0, high = 0.0, odd = 0.0;
        unsigned char lowHow = Text, highHow = Text, oddHow = Text;
        bool texts = false; // the column holds text the program put
    };
    std::vector<Extremes> extremes;
    int rows = 0;
    int lineColour = -1;
    bool fitColumns = false;     // the columns share the visible width
    std::function<void()> widen; // called once the numbers of a batch are in
    bool headingsChanged = false;
    std::function<void()> fitHeadings; // called once the headings of a batch are in

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent) const override {
        return parent.isValid() ? 0 : int(columns.size());
    }
    QVariant data(const QModelIndex &index, int role) const override {
        const Column &c = columns[index.column()];
        size_t at = Cell(index.column() + 1, index.row() + 1);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return c.kind == GridCheckBox ? QVariant() : QVariant(Shown(at));
        case Qt::CheckStateRole:
            return c.kind == GridCheckBox ? QVariant(checks[at] ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
        case Qt::BackgroundRole:
            return readOnly[at] ? QColor(240, 240, 240) : c.background;
        case Qt::ForegroundRole:
            return c.text.isValid() ? QVariant(c.text) : QVariant();
        case Qt::TextAlignmentRole:
            return c.kind == GridText ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                      : int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return QVariant();
        }
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override {
        const Column &c = columns[index.column()];
        size_t at = Cell(index.column() + 1, index.row() + 1);
        if (role == Qt::CheckStateRole && c.kind == GridCheckBox) {
            checks[at] = value.toInt() == Qt::Checked;
        } else if (role == Qt::EditRole && c.editable) {
            PutText(at) = value.toString().trimmed();
        } else {
            return false;
        }
        emit dataChanged(index, index);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (columns[index.column()].kind == GridCheckBox)
            f |= Qt::ItemIsUserCheckable;
        else if (columns[index.column()].editable &&
                 !readOnly[Cell(index.column() + 1, index.row() + 1)])
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return QVariant();
        if (orientation == Qt::Horizontal)
            return section < int(columns.size()) ? columns[section].heading : QVariant();
        return section < int(rowLabels.size()) && !rowLabels[section].isNull()
                   ? rowLabels[section]
                   : QVariant(section + 1);
    }

    size_t Cell(int column, int row) const { return size_t(row - 1) * columns.size() + column - 1; }
    QString Shown(size_t at) const {
        return held[at] == Text ? cells[at] : Shown(values[at], held[at]);
    }
    QString Shown(double value, unsigned char how) const {
        if (how == Integer) return QString::number(int(value));
        const NumberFormat &f = formats[how - Formatted].second;
        return QString::fromStdString(NumberFormatDouble(value, f)).trimmed();
    }
    static int OddRank(double value) { return std::isnan(value) ? 1 : value > 0 ? 2 : 3; }
    void Extend(size_t column, double value, unsigned char how) {
        if (how == Text) return;
        Extremes &e = extremes[column];
        if (!std::isfinite(value)) {
            if (e.oddHow == Text || OddRank(value) > OddRank(e.odd)) e.odd = value, e.oddHow = how;
            return;
        }
        if (e.lowHow == Text || value < e.low) e.low = value, e.lowHow = how;
        if (e.highHow == Text || value > e.high) e.high = value, e.highHow = how;
    }
    // A whole column of numbers shown in a format, with its extremes found in the same pass.
    // Through plain pointers and locals: a store to the bytes of held may alias anything, and
    // would otherwise make every member be read again for each number.
    void PutColumn(size_t column, const double *numbers, int count, unsigned char how) {
        const size_t stride = columns.size();
        double *value = values.data() + column;
        unsigned char *kind = held.data() + column;
        double low = numbers[0], high = numbers[0];
        bool odd = false;
        for (int row = 0; row < count; ++row, value += stride, kind += stride) {
            const double number = numbers[row];
            *value = number;
            *kind = how;
            odd |= !(std::abs(number) <= std::numeric_limits<double>::max());
            low = number < low ? number : low;
            high = number > high ? number : high;
        }
        if (!odd) {
            Extend(column, low, how);
            Extend(column, high, how);
            return;
        }
        for (int row = 0; row < count; ++row)
            Extend(column, numbers[row], how);
    }
    // The format's place in the table, parsed the first time it is met; 0 when the table is
    // full and the text must be made at once.
    unsigned char FormatOf(const std::string &format) {
        for (size_t i = 0; i < formats.size(); ++i)
            if (formats[i].first == format) return static_cast<unsigned char>(Formatted + i);
        if (formats.size() + Formatted > 255) return 0;
        formats.emplace_back(format, NumberFormatParse(format));
        return static_cast<unsigned char>(Formatted + formats.size() - 1);
    }
    bool Valid(int column, int row) const {
        return column >= 1 && column <= int(columns.size()) && row >= 1 && row <= rows;
    }
    void Resize(int newRows, size_t newColumns) {
        // A batch that has reset the view already and keeps its shape needs no second reset.
        const bool reset = !(resetInBatch && rows == newRows && columns.size() == newColumns);
        if (reset) beginResetModel();
        rows = newRows;
        columns.resize(newColumns);
        const size_t count = size_t(rows) * newColumns;
        // Only cells that held text need clearing; a number is gone once its cell is marked.
        if (texts || cells.size() != count) cells.assign(count, QString());
        texts = false;
        checks.assign(count, 0);
        values.resize(count);
        held.assign(count, Text);
        readOnly.assign(count, 0);
        extremes.assign(newColumns, Extremes());
        rowLabels.assign(size_t(rows), QString());
        if (!reset) return;
        endResetModel();
        resetInBatch = true;
        Touch();
    }
    // Many cells change one by one; the view hears of it once.
    void Touch() {
        if (pending) return;
        pending = true;
        QTimer::singleShot(0, this, [this] {
            pending = false;
            resetInBatch = false;
            if (widen) widen();
            if (headingsChanged && fitHeadings) fitHeadings();
            headingsChanged = false;
            if (rows > 0 && !columns.empty())
                emit dataChanged(index(0, 0), index(rows - 1, int(columns.size()) - 1));
            emit headerDataChanged(Qt::Vertical, 0, std::max(0, rows - 1));
        });
    }

    QString &PutText(size_t at) {
        texts = true;
        extremes[at % columns.size()].texts = true;
        held[at] = Text;
        return cells[at];
    }
    // how is the place of format from FormatOf; Text makes the text at once.
    void PutDouble(size_t at, double value, unsigned char how, const std::string &format) {
        values[at] = value;
        held[at] = how;
        if (how == Text)
            PutText(at) = QString::fromStdString(IDoubleToString(value, format)).trimmed();
    }

  private:
    bool pending = false;
    bool resetInBatch = false;
    bool texts = false;
};

std::map<QWidget *, GridModel *> models;

GridModel *Model(int fieldId) {
    UiField *field = UiCurrentField(fieldId);
    if (!field || field->kind != KindGrid) return nullptr;
    auto it = models.find(field->widget);
    return it == models.end() ? nullptr : it->second;
}

QTableView *View(int fieldId) {
    UiField *field = UiCurrentField(fieldId);
    return field ? dynamic_cast<QTableView *>(field->widget) : nullptr;
}

} // namespace

// Headings are measured as the header sizes them, bold as it paints the current column's.
QSize UiHeadingSize(const QHeaderView *header, int section, const QString &text) {
    QFont font = header->font();
    font.setBold(header->highlightSections());
    QStyleOptionHeader option;
    option.initFrom(header);
    option.fontMetrics = QFontMetrics(font);
    option.section = section;
    option.text = text;
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
}

// A cell's text is laid out at fractional widths and elided once it passes the cell less its
// grid line, so the room is measured as the style sizes an item.
QSize UiCellSize(const QTableView *view, const QString &text) {
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    const int line = view->showGrid() ? 1 : 0;
    return view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view) +
           QSize(line, line);
}

namespace {

// The width a column needs to show its heading and every cell whole: of its numbers only the
// extremes need measuring, its texts each.
int Needed(const QTableView *view, const GridModel &model, size_t c) {
    const QHeaderView *header = view->horizontalHeader();
    int need = UiHeadingSize(header, int(c), model.columns[c].heading).width();
    const GridModel::Extremes &e = model.extremes[c];
    for (auto [value, how] :
         {std::pair(e.low, e.lowHow), std::pair(e.high, e.highHow), std::pair(e.odd, e.oddHow)})
        if (how != GridModel::Text)
            need = std::max(need, UiCellSize(view, model.Shown(value, how)).width());
    for (int row = 1; e.texts && row <= model.rows; ++row) {
        const size_t at = model.Cell(int(c) + 1, row);
        if (model.held[at] == GridModel::Text && !model.cells[at].isEmpty())
            need = std::max(need, UiCellSize(view, model.cells[at]).width());
    }
    return need;
}

// Columns that share the visible width or size to their contents keep their own rule.
bool Measured(const QTableView *view, const GridModel &model, size_t c) {
    return !model.fitColumns &&
           view->horizontalHeader()->sectionResizeMode(int(c)) != QHeaderView::ResizeToContents;
}

// A column as wide as its template says, or wider where its text needs it.
void ApplyWidth(QTableView *view, const GridModel &model, size_t c) {
    const int width = UiUnitsX(model.columns[c].width);
    view->setColumnWidth(int(c), Measured(view, model, c) ? std::max(width, Needed(view, model, c))
                                                          : width);
}

void ApplyWidths(QTableView *view, const GridModel &model) {
    for (size_t c = 0; c < model.columns.size(); ++c)
        ApplyWidth(view, model, c);
}

// Once numbers have changed a column only widens, so that a user's wider column stays.
// A relabelled column is measured once its headings are in.
void Widen(QTableView *view, const GridModel &model) {
    for (size_t c = 0; c < model.columns.size(); ++c) {
        if (model.columns[c].relabelled || !Measured(view, model, c)) continue;
        const int need = Needed(view, model, c);
        if (view->columnWidth(int(c)) < need) view->setColumnWidth(int(c), need);
    }
}

// Keeps the columns of a grid filling its visible width, in the template's proportions.
class FitColumns : public QObject {
  public:
    FitColumns(QTableView *view, const GridModel &model) : QObject(view), v(view), m(model) {}
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Resize) Fit();
        return false;
    }

  private:
    QTableView *v;
    const GridModel &m;
    void Fit() {
        int total = 0;
        for (const GridModel::Column &c : m.columns)
            total += c.width;
        int width = v->viewport()->width(), used = 0;
        for (size_t c = 0; total > 0 && c < m.columns.size(); ++c) {
            int w = c + 1 < m.columns.size() ? width * m.columns[c].width / total : width - used;
            v->setColumnWidth(int(c), w);
            used += w;
        }
    }
};

// Writes the heading of the row-label column, the corner button's text, into the corner.
class CornerHeading : public QObject {
  public:
    explicit CornerHeading(QAbstractButton *corner) : QObject(corner), button(corner) {}
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::Paint) return false;
        QStyleOptionHeader option;
        option.initFrom(button);
        option.text = button->text();
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        QStylePainter painter(button);
        painter.drawControl(QStyle::CE_Header, option);
        return true;
    }

  private:
    QAbstractButton *button;
};

// Column 0 is the row-label column, headed in the grid's corner.
void LabelCorner(QTableView *view, const QString &heading) {
    auto *corner = view->findChild<QAbstractButton *>();
    if (!corner) return;
    corner->setText(heading);
    if (!corner->findChild<CornerHeading *>())
        corner->installEventFilter(new CornerHeading(corner));
    view->verticalHeader()->setMinimumWidth(view->fontMetrics().horizontalAdvance(heading) + 12);
    corner->update();
}

void AddQuoted(std::string &line, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    line += '"';
    for (char ch : bytes) {
        if (ch == '"') line += '"';
        line += ch;
    }
    line += '"';
}

// One line of the CSV file: each cell as the grid shows it, a text between quotes.
void AddRow(std::string &line, const GridModel &model, int row) {
    for (size_t c = 0; c < model.columns.size(); ++c) {
        if (c) line += ',';
        const GridModel::Column &column = model.columns[c];
        const size_t at = model.Cell(int(c) + 1, row);
        if (column.kind == GridCheckBox)
            line += model.checks[at] ? '1' : '0';
        else if (column.kind == GridText)
            AddQuoted(line, model.Shown(at));
        else
            line += model.Shown(at).toStdString();
    }
    line += "\r\n";
}

} // namespace

void FitHeadingHeight(QTableView *view, const GridModel &model);

namespace {

// Relabelled columns take their width anew, then the heading row its height.
void FitHeadings(QTableView *view, GridModel &model) {
    for (size_t c = 0; c < model.columns.size(); ++c) {
        if (!model.columns[c].relabelled) continue;
        model.columns[c].relabelled = false;
        ApplyWidth(view, model, c);
    }
    FitHeadingHeight(view, model);
}

} // namespace

QWidget *UiCreateGrid(UiField &field, QWidget *parent) {
    auto *view = new QTableView(parent);
    view->setHorizontalHeader(UiGridHeader(Qt::Horizontal, view));
    view->setVerticalHeader(UiGridHeader(Qt::Vertical, view));
    auto *model = new GridModel;
    model->setParent(view);
    const FieldTemplate &t = *field.tmpl;
    model->columns.resize(size_t(t.columnCount));
    model->extremes.resize(size_t(t.columnCount));
    for (int c = 0; c < t.columnCount; ++c) {
        const GridColumn &gc = t.columns[c];
        model->columns[c].kind = gc.kind == ColumnDouble     ? GridDouble
                                 : gc.kind == ColumnInteger  ? GridInteger
                                 : gc.kind == ColumnCheckBox ? GridCheckBox
                                                             : GridText;
        model->columns[c].width = gc.width;
        model->columns[c].heading = QString::fromUtf8(gc.heading);
        model->columns[c].editable = gc.editable;
    }
    view->setModel(model);
    view->setItemDelegate(UiGridCellPainter(view));
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    // A heading wider than its column wraps rather than losing its ends.
    view->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) |
                                                  Qt::Alignment(Qt::TextWordWrap));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    if (t.options & OptFitColumns) {
        model->fitColumns = true;
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->viewport()->installEventFilter(new FitColumns(view, *model));
    }
    if (t.options & OptNoRowLabels) view->verticalHeader()->hide();
    if (t.options & OptFitText) {
        view->horizontalHeader()->setResizeContentsPrecision(-1);
        for (int c = 0; c < t.columnCount; ++c)
            if (t.columns[c].kind == ColumnText)
                view->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    ApplyWidths(view, *model);
    model->widen = [view, model] { Widen(view, *model); };
    model->fitHeadings = [view, model] { FitHeadings(view, *model); };
    models[view] = model;
    QObject::connect(view, &QObject::destroyed, [view] { models.erase(view); });
    return view;
}

void WGridRows(int fieldId, int rows) {
    if (GridModel *model = Model(fieldId)) model->Resize(std::max(0, rows), model->columns.size());
}

int WGridRowCount(int fieldId) {
    GridModel *model = Model(fieldId);
    return model ? model->rows : 0;
}

void WGridColumns(int fieldId, int count, const std::vector<int> &kinds,
                  const std::vector<int> &widths) {
    GridModel *model = Model(fieldId);
    if (!model) return;
    model->Resize(model->rows, size_t(std::max(0, count)));
    for (int c = 0; c < count; ++c) {
        model->columns[c] = GridModel::Column();
        model->columns[c].kind = c < int(kinds.size()) ? kinds[c] : GridText;
        model->columns[c].width = c < int(widths.size()) ? widths[c] : 40;
        model->columns[c].relabelled = true;
    }
    // The headings that follow come in the same batch: the columns are measured with them.
    model->headingsChanged = true;
    model->Touch();
}

void WGridLabelRow(int fieldId, int row, const std::string &label) {
    GridModel *model = Model(fieldId);
    if (!model || row < 1 || row > model->rows) return;
    model->rowLabels[row - 1] = QString::fromStdString(label);
    model->Touch();
}

// The heading row grows to the lines its widest wrapped heading takes.
void FitHeadingHeight(QTableView *view, const GridModel &model) {
    QHeaderView *header = view->horizontalHeader();
    int lines = 1;
    for (int c = 0; c < int(model.columns.size()); ++c) {
        const QRect room(0, 0, std::max(1, header->sectionSize(c) - 8), 10000);
        const QRect used = header->fontMetrics().boundingRect(
            room, Qt::AlignCenter | Qt::TextWordWrap, model.columns[c].heading);
        lines = std::max(lines, (used.height() + header->fontMetrics().lineSpacing() / 2) /
                                    header->fontMetrics().lineSpacing());
    }
    header->setMinimumHeight(lines * header->fontMetrics().lineSpacing() + 8);
}

void WGridLabelColumn(int fieldId, int column, const std::string &heading) {
    GridModel *model = Model(fieldId);
    if (model && column == 0) LabelCorner(View(fieldId), QString::fromStdString(heading));
    if (!model || column < 1 || column > int(model->columns.size())) return;
    model->columns[column - 1].heading = QString::fromStdString(heading);
    emit model->headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    // A fill sets every heading in turn; they are measured once, when the batch is in.
    model->columns[column - 1].relabelled = true;
    model->headingsChanged = true;
    model->Touch();
}

// A style sheet re-polishes the whole view, so an unchanged colour is not set again.
void WGridColourLines(int fieldId, int colour) {
    GridModel *model = Model(fieldId);
    QTableView *view = View(fieldId);
    if (!model || !view || model->lineColour == colour) return;
    model->lineColour = colour;
    view->setStyleSheet(QString("QTableView { gridline-color: %1; }").arg(UiColour(colour).name()));
}

void WGridColourColumn(int fieldId, int column, int text, int background) {
    GridModel *model = Model(fieldId);
    if (!model || column < 1 || column > int(model->columns.size())) return;
    model->columns[column - 1].text = text >= 0 ? UiColour(text) : QColor();
    model->columns[column - 1].background = UiColour(background);
    model->Touch();
}

void WGridPutCellDouble(int fieldId, int column, int row, double value, const std::string &format) {
    GridModel *model = Model(fieldId);
    if (!model || !model->Valid(column, row)) return;
    const unsigned char held = model->FormatOf(format);
    model->PutDouble(model->Cell(column, row), value, held, format);
    model->Extend(size_t(column - 1), value, held);
    model->Touch();
}

void WGridPutColumnDouble(int fieldId, int column, const double *values, int count,
                          const std::string &format) {
    GridModel *model = Model(fieldId);
    if (!model || count < 1 || !model->Valid(column, count)) return;
    const unsigned char held = model->FormatOf(format);
    if (held == GridModel::Text)
        for (int row = 1; row <= count; ++row)
            model->PutDouble(model->Cell(column, row), values[row - 1], held, format);
    else
        model->PutColumn(size_t(column - 1), values, count, held);
    model->Touch();
}

void WGridPutCellInteger(int fieldId, int column, int row, int value) {
    GridModel *model = Model(fieldId);
    if (!model || !model->Valid(column, row)) return;
    size_t at = model->Cell(column, row);
    model->values[at] = value;
    model->held[at] = GridModel::Integer;
    model->Extend(size_t(column - 1), value, GridModel::Integer);
    model->Touch();
}

void WGridPutCellString(int fieldId, int column, int row, const std::string &text) {
    GridModel *model = Model(fieldId);
    if (!model || !model->Valid(column, row)) return;
    size_t at = model->Cell(column, row);
    model->PutText(at) = QString::fromStdString(text);
    model->Touch();
}

void WGridPutCellCheckBox(int fieldId, int column, int row, int state) {
    GridModel *model = Model(fieldId);
    if (!model || !model->Valid(column, row)) return;
    model->checks[model->Cell(column, row)] = state != 0;
    model->Touch();
}

void WGridStateCell(int fieldId, int column, int row, int state) {
    GridModel *model = Model(fieldId);
    if (!model || !model->Valid(column, row)) return;
    model->readOnly[model->Cell(column, row)] = state == CellReadOnly;
    model->Touch();
}

void WGridGetCellDouble(int fieldId, int column, int row, double &value) {
    GridModel *model = Model(fieldId);
    if (!model || !model->Valid(column, row)) return;
    size_t at = model->Cell(column, row);
    if (model->held[at] != GridModel::Text) {
        value = model->values[at];
        return;
    }
    if (!WHOLENUMBER(model->cells[at].trimmed().toStdString(), value)) value = -999.0;
}

std::string WGridReadCellDouble(int fieldId, int column, int row, const FieldLimits &limits,
                                double &value) {
    GridModel *model = Model(fieldId);
    if (!model || !model->Valid(column, row))
        return std::string(limits.label) + " must be a number.";
    size_t at = model->Cell(column, row);
    double number = model->values[at];
    if (model->held[at] == GridModel::Text &&
        !WHOLENUMBER(model->cells[at].trimmed().toStdString(), number))
        return std::string(limits.label) + " must be a number.";
    std::string refusal = FieldRefusal(limits, number);
    if (refusal.empty()) value = number;
    return refusal;
}

void WGridGetCellString(int fieldId, int column, int row, std::string &text) {
    GridModel *model = Model(fieldId);
    if (model && model->Valid(column, row))
        text = model->Shown(model->Cell(column, row)).toStdString();
}

void WGridGetCellCheckBox(int fieldId, int column, int row, int &state) {
    GridModel *model = Model(fieldId);
    if (model && model->Valid(column, row)) state = model->checks[model->Cell(column, row)] ? 1 : 0;
}

bool WGridSave(int fieldId, const std::string &path, int, std::string &problem) {
    GridModel *model = Model(fieldId);
    if (!model) {
        problem = "there is no table to write";
        return false;
    }
    OutputStream file;
    std::string line;
    if (IOsOutputOpen(file, path)) {
        for (size_t c = 0; c < model->columns.size(); ++c) {
            if (c) line += ',';
            AddQuoted(line, model->columns[c].heading);
        }
        line += "\r\n";
        IOsOutputPut(file, line);
        for (int r = 1; r <= model->rows && file.problem.empty(); ++r) {
            line.clear();
            AddRow(line, *model, r);
            IOsOutputPut(file, line);
        }
        IOsOutputClose(file);
    }
    problem = file.problem;
    return problem.empty();
}
