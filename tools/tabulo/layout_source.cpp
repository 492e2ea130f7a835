#include "tools/tabulo/layout_source.h"

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace ovt::tools {
namespace {

struct Token {
    std::string text;
    bool quoted = false;
};

struct Captions {
    std::string english, french;
};

struct Column {
    std::string table, column;
    std::string kind = "Text";
    std::string quantity = "Plain";
};

struct Line {
    std::string what;  // field, line, cell, item
    Captions captions;
    Column value, upgrade;
    std::string blankWhen;
    bool hasUpgrade = false;
    int width = 0;
    bool total = false;
    double x = 0, y = 0, points = 9;
    bool bold = false;
};

struct SourceBlock {
    std::string id, kind;
    Captions heading;
    bool total = false, share = false;
    std::string totalQuantity;  // empty: the first line's
    std::string rowTable, filterColumn;
    bool filterNot = false;
    int filterValue = 0;
    Column text, condition;
    std::vector<Line> lines;
};

struct SourceLayout {
    std::string name, language;
    int cases = 1;
    bool units = false, label = false, frame = false;
    Captions title;
    std::vector<std::string> blocks;
    std::vector<Line> items;
};

// The quantities of the sources, by the names of report::Quantity.
const std::map<std::string, std::string> kQuantities = {
    {"volume", "Volume"},     {"area", "Area"},           {"energy", "Energy"},         {"hotwater", "HotWater"},
    {"power", "Power"},       {"leakage", "LeakageArea"}, {"airchanges", "AirChanges"}, {"percent", "Percent"},
    {"fraction", "Fraction"}, {"emissions", "Emissions"}, {"degreedays", "DegreeDays"}, {"plain", "Plain"},
    {"cost", "Cost"},         {"rating", "Rating"},
};
const char* const kTextNames[] = {"pageOf", "printed", "fileId",  "baseCase", "upgradeCase",
                                  "difference", "share", "total", "item"};

std::vector<Token> tokenize(const std::string& line, const std::function<void(const std::string&)>& fail) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            Token token{"", true};
            for (++i;; ++i) {
                if (i >= line.size()) fail("a text without its closing quote");
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        token.text += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                token.text += line[i];
            }
            tokens.push_back(token);
        } else {
            const size_t end = line.find_first_of(" \t\r", i);
            tokens.push_back({line.substr(i, end == std::string::npos ? std::string::npos : end - i), false});
            i = end == std::string::npos ? line.size() : end;
        }
    }
    return tokens;
}

// The lines of a source, tokenised, each with its number and indentation.
struct SourceLine {
    int number;
    bool indented;
    std::vector<Token> tokens;
};

class Reader {
public:
    Reader(const std::filesystem::path& file, const SchemaSource& schema) : file_(file), schema_(schema) {}

    std::vector<SourceLine> lines() {
        std::ifstream in(file_);
        if (!in) throw std::runtime_error(file_.string() + ": cannot be read");
        std::vector<SourceLine> result;
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            line_ = number;
            auto tokens = tokenize(text, [this](const std::string& why) { fail(why); });
            if (!tokens.empty()) result.push_back({number, text[0] == ' ' || text[0] == '\t', tokens});
        }
        return result;
    }

    [[noreturn]] void fail(const std::string& why) const {
        throw std::runtime_error(file_.string() + ":" + std::to_string(line_) + ": " + why);
    }
    void at(int line) { line_ = line; }

    // An English and a French caption at tokens[i], i[i+1]; both must be given.
    Captions captions(const std::vector<Token>& tokens, size_t& i) {
        if (i + 1 >= tokens.size() || !tokens[i].quoted || !tokens[i + 1].quoted)
            fail("a caption needs its English and its French text");
        Captions c{tokens[i].text, tokens[i + 1].text};
        i += 2;
        if (c.english.empty() != c.french.empty()) fail("a caption is missing in one language");
        return c;
    }

    // [quantity] COLUMN, the column of `table` unless qualified.
    Column column(const std::vector<Token>& tokens, size_t& i, const std::string& table) {
        Column c;
        if (i < tokens.size() && kQuantities.count(tokens[i].text) && !tokens[i].quoted) {
            c.quantity = kQuantities.at(tokens[i].text);
            ++i;
        }
        if (i >= tokens.size() || tokens[i].quoted) fail("a column is missing");
        const std::string& ref = tokens[i++].text;
        const size_t dot = ref.find('.');
        c.table = dot == std::string::npos ? table : ref.substr(0, dot);
        c.column = dot == std::string::npos ? ref : ref.substr(dot + 1);
        for (const SourceTable& t : schema_.tables) {
            if (t.linked || t.name != c.table) continue;
            for (const SourceColumn& col : t.columns) {
                if (col.name != c.column) continue;
                switch (col.type) {
                    case database::ColumnType::Text: c.kind = "Text"; break;
                    case database::ColumnType::Integer: c.kind = "Integer"; break;
                    case database::ColumnType::DateTime: c.kind = "Date"; break;
                    default: c.kind = "Real"; break;
                }
                return c;
            }
            fail("unknown column " + c.column + " of " + c.table);
        }
        fail("unknown table " + c.table);
    }

    int number(const std::vector<Token>& tokens, size_t& i) {
        if (i >= tokens.size()) fail("a number is missing");
        try {
            return std::stoi(tokens[i++].text);
        } catch (const std::exception&) {
            fail("not a number: " + tokens[i - 1].text);
        }
    }
    double real(const std::vector<Token>& tokens, size_t& i) {
        if (i >= tokens.size()) fail("a number is missing");
        try {
            return std::stod(tokens[i++].text);
        } catch (const std::exception&) {
            fail("not a number: " + tokens[i - 1].text);
        }
    }
    void end(const std::vector<Token>& tokens, size_t i) {
        if (i != tokens.size()) fail("unexpected " + tokens[i].text);
    }

private:
    std::filesystem::path file_;
    const SchemaSource& schema_;
    int line_ = 0;
};

struct Sources {
    std::string key;
    Column upgradeCase;  // the column that tells a one-case report's case
    int upgradeCaseValue = 0;
    std::vector<std::string> tables;
    std::map<std::string, Captions> texts;
    std::map<std::string, SourceBlock> blocks;
    std::vector<SourceLayout> layouts;
};

void readBlocks(const std::filesystem::path& file, const SchemaSource& schema, Sources& s) {
    Reader r(file, schema);
    SourceBlock* block = nullptr;
    for (const SourceLine& l : r.lines()) {
        r.at(l.number);
        const auto& t = l.tokens;
        const std::string& head = t[0].text;
        size_t i = 1;
        if (l.indented) {
            if (block == nullptr) r.fail("a line outside a block");
            Line line;
            line.what = head;
            line.captions = r.captions(t, i);
            const std::string table = block->kind == "rows" ? block->rowTable : s.tables.at(0);
            if (head == "field" && block->kind == "fields") {
                line.value = r.column(t, i, table);
                if (i < t.size() && t[i].text == "blank" && !t[i].quoted) {
                    if (++i >= t.size() || !t[i].quoted) r.fail("blank needs the text of the value left out");
                    line.blankWhen = t[i++].text;
                }
            } else if (head == "line" && block->kind == "amounts") {
                line.value = r.column(t, i, table);
                if (i < t.size()) {
                    line.upgrade = r.column(t, i, table);
                    line.upgrade.quantity = line.value.quantity;
                    line.hasUpgrade = true;
                }
            } else if (head == "cell" && block->kind == "rows") {
                line.width = r.number(t, i);
                if (i < t.size() && t[i].text == "total") {
                    line.total = true;
                    ++i;
                }
                line.value = r.column(t, i, table);
            } else {
                r.fail(head + " does not belong in a " + block->kind + " block");
            }
            r.end(t, i);
            block->lines.push_back(line);
        } else if (head == "key" && t.size() == 2) {
            s.key = t[1].text;
        } else if (head == "upgradecase" && t.size() == 3) {
            s.upgradeCase = r.column(t, i, s.tables.at(0));
            s.upgradeCaseValue = r.number(t, i);
            r.end(t, i);
        } else if (head == "tables") {
            for (; i < t.size(); ++i) s.tables.push_back(t[i].text);
        } else if (head == "text" && t.size() >= 2) {
            const std::string name = t[i++].text;
            bool known = false;
            for (const char* n : kTextNames) known = known || name == n;
            if (!known) r.fail("unknown text " + name);
            s.texts[name] = r.captions(t, i);
            r.end(t, i);
        } else if (head == "block" && t.size() >= 3) {
            SourceBlock b;
            b.id = t[i++].text;
            b.kind = t[i++].text;
            for (; i < t.size() && !t[i].quoted; ++i) {
                if (t[i].text == "total") b.total = true;
                else if (t[i].text.starts_with("total:") && kQuantities.count(t[i].text.substr(6))) {
                    b.total = true;
                    b.totalQuantity = kQuantities.at(t[i].text.substr(6));
                }
                else if (t[i].text == "share") b.share = true;
                else r.fail("unknown block option " + t[i].text);
            }
            b.heading = r.captions(t, i);
            if (b.kind == "rows") {
                if (i + 4 > t.size()) r.fail("a rows block needs TABLE COLUMN ==|!= VALUE");
                b.rowTable = t[i++].text;
                size_t j = i;
                b.filterColumn = r.column(t, j, b.rowTable).column;
                i = j;
                const std::string op = t[i++].text;
                if (op != "==" && op != "!=") r.fail("a filter compares with == or !=");
                b.filterNot = op == "!=";
                b.filterValue = r.number(t, i);
            } else if (b.kind == "paragraph") {
                b.text = r.column(t, i, s.tables.at(0));
                if (i >= t.size() || t[i++].text != "if") r.fail("a paragraph needs: COLUMN if COLUMN");
                b.condition = r.column(t, i, s.tables.at(0));
            } else if (b.kind != "fields" && b.kind != "amounts") {
                r.fail("unknown block kind " + b.kind);
            }
            r.end(t, i);
            if (s.blocks.count(b.id)) r.fail("block " + b.id + " is defined twice");
            block = &(s.blocks[b.id] = b);
        } else {
            r.fail("unknown statement " + head);
        }
    }
    if (s.key.empty() || s.tables.empty()) throw std::runtime_error(file.string() + ": key and tables must be given");
    for (const char* n : kTextNames)
        if (!s.texts.count(n)) throw std::runtime_error(file.string() + ": text " + n + " is missing");
}

void readTemplates(const std::filesystem::path& file, const SchemaSource& schema, Sources& s) {
    Reader r(file, schema);
    SourceLayout* label = nullptr;
    std::set<std::string> names;
    for (const SourceLine& l : r.lines()) {
        r.at(l.number);
        const auto& t = l.tokens;
        size_t i = 1;
        if (l.indented) {
            if (label == nullptr || t[0].text != "item") r.fail("an item belongs under a label");
            Line item;
            item.x = r.real(t, i);
            item.y = r.real(t, i);
            item.points = r.real(t, i);
            if (i < t.size() && t[i].text == "bold") {
                item.bold = true;
                ++i;
            }
            item.captions = r.captions(t, i);
            item.value = r.column(t, i, s.tables.at(0));
            r.end(t, i);
            label->items.push_back(item);
            continue;
        }
        SourceLayout layout;
        if (t[0].text != "template" && t[0].text != "label") r.fail("unknown statement " + t[0].text);
        if (t.size() < 3) r.fail("a layout needs a name and a language");
        layout.label = t[0].text == "label";
        layout.name = t[i++].text;
        layout.language = t[i++].text;
        if (layout.language != "en" && layout.language != "fr" && layout.language != "both")
            r.fail("a language is en, fr or both");
        if (!names.insert(layout.name).second) r.fail(layout.name + " is defined twice");
        if (layout.label) {
            layout.cases = 1;
            if (i < t.size() && t[i].text == "frame") {
                layout.frame = true;
                ++i;
            }
            layout.title = r.captions(t, i);
            r.end(t, i);
            s.layouts.push_back(layout);
            label = &s.layouts.back();
            continue;
        }
        label = nullptr;
        layout.cases = r.number(t, i);
        if (layout.cases != 1 && layout.cases != 2) r.fail("a template prints 1 or 2 cases");
        if (i < t.size() && t[i].text == "units") {
            layout.units = true;
            ++i;
        }
        layout.title = r.captions(t, i);
        for (; i < t.size(); ++i) {
            if (!s.blocks.count(t[i].text)) r.fail("unknown block " + t[i].text);
            layout.blocks.push_back(t[i].text);
        }
        if (layout.blocks.empty()) r.fail("a template needs blocks");
        s.layouts.push_back(layout);
    }
}

std::string literal(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string inLanguage(const Captions& c, const std::string& language) {
    if (language == "en" || c.english == c.french) return c.english;
    if (language == "fr") return c.french;
    return c.english + " / " + c.french;
}

std::string value(const Column& c) {
    if (c.table.empty()) return "{}";
    return "{" + literal(c.table) + ", " + literal(c.column) + ", ColumnKind::" + c.kind + ", Quantity::" + c.quantity +
           "}";
}

}  // namespace

CompiledLayouts compileLayouts(const std::filesystem::path& blocks, const std::filesystem::path& templates,
                               const SchemaSource& schema) {
    Sources s;
    readBlocks(blocks, schema, s);
    readTemplates(templates, schema, s);
    std::ostringstream out;
    out << "// Written by the build from reports/layouts: do not edit.\n"
        << "#include \"reports/report_layouts.h\"\n\nnamespace ovt::tabulo {\nnamespace {\n\n"
        << "using namespace ovt::report;\n\n";
    out << "constexpr std::string_view kTables[] = {";
    for (const std::string& t : s.tables) out << literal(t) << ", ";
    out << "};\n\n";
    for (const char* language : {"en", "fr", "both"}) {
        out << "constexpr PageTexts kTexts_" << language << "{";
        for (const char* n : kTextNames) out << literal(inLanguage(s.texts[n], language)) << ", ";
        out << "};\n";
    }
    std::ostringstream table;
    int n = 0;
    for (const SourceLayout& layout : s.layouts) {
        const std::string& lang = layout.language;
        std::string blocksName = "{}", itemsName = "{}";
        if (layout.label) {
            itemsName = "kItems" + std::to_string(n);
            out << "\nconstexpr LabelItem " << itemsName << "[] = {\n";
            for (const Line& item : layout.items)
                out << "    {" << item.x << ", " << item.y << ", " << item.points << ", " << (item.bold ? "true" : "false")
                    << ", " << literal(inLanguage(item.captions, lang)) << ", " << value(item.value) << "},\n";
            out << "};\n";
        } else {
            std::ostringstream blockList;
            for (const std::string& id : layout.blocks) {
                const SourceBlock& b = s.blocks.at(id);
                const std::string base = "k" + std::to_string(n) + "_" + id;
                std::string fields = "{}", amounts = "{}", cells = "{}";
                if (b.kind == "fields" || b.kind == "amounts" || b.kind == "rows") {
                    const std::string type = b.kind == "fields" ? "FieldLine" : b.kind == "amounts" ? "AmountLine" : "RowCell";
                    (b.kind == "fields" ? fields : b.kind == "amounts" ? amounts : cells) = base;
                    out << "constexpr " << type << " " << base << "[] = {\n";
                    for (const Line& line : b.lines) {
                        out << "    {" << literal(inLanguage(line.captions, lang)) << ", " << value(line.value);
                        if (b.kind == "amounts") out << ", " << (line.hasUpgrade ? value(line.upgrade) : "{}");
                        if (b.kind == "rows") out << ", " << line.width << ", " << (line.total ? "true" : "false");
                        if (b.kind == "fields" && !line.blankWhen.empty()) out << ", " << literal(line.blankWhen);
                        out << "},\n";
                    }
                    out << "};\n";
                }
                blockList << "    {BlockKind::"
                          << (b.kind == "fields" ? "Fields" : b.kind == "amounts" ? "Amounts" : b.kind == "rows" ? "Rows" : "Paragraph")
                          << ", " << literal(inLanguage(b.heading, lang)) << ", " << fields << ", " << amounts << ", "
                          << (b.total ? "true" : "false") << ", " << (b.share ? "true" : "false") << ", Quantity::"
                          << (!b.totalQuantity.empty() ? b.totalQuantity
                              : b.lines.empty()        ? std::string("Plain")
                                                       : b.lines.front().value.quantity)
                          << ", "
                          << literal(b.rowTable) << ", " << literal(b.filterColumn) << ", "
                          << (b.filterNot ? "true" : "false") << ", " << b.filterValue << ", " << cells << ", "
                          << value(b.text) << ", " << value(b.condition) << "},\n";
            }
            blocksName = "kBlocks" + std::to_string(n);
            out << "constexpr Block " << blocksName << "[] = {\n" << blockList.str() << "};\n";
        }
        table << "    {" << literal(layout.name) << ", " << literal(inLanguage(layout.title, lang)) << ", "
              << literal(s.key) << ", kTables, " << (layout.units ? "true" : "false") << ", "
              << (lang == "fr" ? "true" : "false") << ", " << layout.cases << ", &kTexts_" << lang << ", " << blocksName
              << ", " << (layout.label ? "true" : "false") << ", " << (layout.frame ? "true" : "false") << ", "
              << itemsName << ", " << value(s.upgradeCase) << ", " << s.upgradeCaseValue << "},\n";
        ++n;
    }
    out << "\nconstexpr Layout kLayouts[] = {\n" << table.str() << "};\n\n}  // namespace\n\n"
        << "std::span<const report::Layout> reportLayouts() { return kLayouts; }\n\n}  // namespace ovt::tabulo\n";

    std::ostringstream names;
    names << "// Written by the build from reports/layouts: the names of the layouts.\n#pragma once\n\n"
          << "#include <string_view>\n\nnamespace ovt::tabulo {\n\ninline constexpr std::string_view kLayoutNames[] = {\n";
    for (const SourceLayout& layout : s.layouts) names << "    " << literal(layout.name) << ",\n";
    names << "};\n\n}  // namespace ovt::tabulo\n";
    return {out.str(), names.str()};
}

}  // namespace ovt::tools
