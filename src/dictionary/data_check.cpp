/*
 * Checks the dictionary's data files and converts between their text forms. ReadTsv turns a UTF-8
 * tab-separated source into TsvEntry records, and CheckEntries applies the content rules to any
 * list of entries. FormatVocabulary and FormatRoots write entries back out in Windows-1256 as
 * quoted vocabulary lines and root lines. CheckDataFiles loads Dict.txt, Abjad.txt, mufrodat.txt
 * and inex.txt from one folder through Dictionary. It gathers every problem into one list rather
 * than stopping at the first, and passes the alphabet and vocabulary on to CheckEntries.
 */
#include "data_check.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "cp1256.h"
#include "data_files.h"
#include "dictionary.h"
#include "field_reader.h"
#include "load_error.h"
#include "normalize.h"

namespace tervolan::dictionary {
namespace fs = std::filesystem;

std::string Problem::Format() const {
    std::string where = line > 0 ? file + ":" + std::to_string(line) : file;
    return where + ": " + (warning ? "warning: " : "") + message;
}

// This decoder never throws. Each invalid lead byte or broken sequence becomes one U+FFFD,
// decoding resumes at the next byte, and valid, when given, is set false.
std::u16string FromUtf8(std::string_view s, bool* valid) {
    std::u16string out;
    out.reserve(s.size());
    bool ok = true;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        int extra = 0;
        // The lead byte sets the number of continuation bytes: 110xxxxx takes one, 1110xxxx two,
        // 11110xxx three. A stray continuation byte, or any byte from 0xF8 up, takes the error
        // branch.
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            ok = false;
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The last continuation byte sits at index i + extra, so the sequence is cut short when
        // that index reaches the end of the input.
        bool bad = i + extra >= s.size();
        for (int k = 1; !bad && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            if ((cc & 0xC0) != 0x80)
                bad = true;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // This rejects overlong forms (a value that fits a shorter sequence, such as C0 80),
        // values above U+10FFFF, and surrogate code points.
        if (!bad && (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            bad = true;
        if (bad) {
            ok = false;
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Code points above U+FFFF become a surrogate pair. For U+1F600: minus 0x10000 gives
        // 0xF600, the top ten bits give D83D and the low ten bits give DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    if (valid) *valid = ok;
    return out;
}

// This is the reverse of FromUtf8. Surrogate pairs are joined back into one code point, and a
// surrogate without its partner is written as U+FFFD.
std::string ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

namespace {

bool HasMarks(std::u16string_view s) {
    // Marks are the code points U+064B to U+0652.
    return std::any_of(s.begin(), s.end(), [](char16_t c) { return c >= 0x064B && c <= 0x0652; });
}
bool HasHamzaAlef(std::u16string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char16_t c) { return c == 0x0623 || c == 0x0625 || c == 0x0622; });
}

std::vector<std::u16string_view> SplitSpaces(std::u16string_view s) {
    return Split(s, u' ');
}

// The headword words that must appear among the forms: the first word, the word after the
// first "–" (verb: past – present; a masdar may follow a second "–" and is an entry of its
// own) and the word after "ج" (noun: singular ج plural).
std::vector<std::u16string> HeadwordKeys(std::u16string_view headword) {
    std::vector<std::u16string> keys;
    auto words = SplitSpaces(TrimSpaces(headword));
    int dashes = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        // Both the en dash and an ASCII hyphen count, but only as separate space-delimited words.
        bool dash = words[i] == u"\u2013" || words[i] == u"-";
        bool separator = dash || words[i] == u"\u062C";
        if (separator) {
            // Only the first dash introduces a key; in "past – present – masdar" the word after
            // the second dash is not required.
            if (dash && ++dashes > 1) continue;
            if (i + 1 < words.size()) keys.push_back(StripHarakat(words[i + 1]));
            continue;
        }
        // The first word is a key unless it is itself a separator, which the branch above handles.
        if (i == 0 && !words[i].empty()) keys.push_back(StripHarakat(words[i]));
    }
    return keys;
}

std::string Ascii(std::u16string_view s) {
    // Converts to UTF-8 for problem messages, so Arabic forms appear as written.
    return ToUtf8(s);
}

// "-" or two to four Arabic letters, one space between each: "ك ت ب".
bool IsRootField(std::u16string_view root) {
    if (root == u"-") return true;
    auto letters = SplitSpaces(root);
    if (letters.size() < 2 || letters.size() > 4) return false;
    return std::all_of(letters.begin(), letters.end(), [](std::u16string_view l) {
        // Each letter must be a single code unit from U+0621 to U+064A, other than U+0640. "ك ت ب"
        // passes, while "كتب" fails as one word.
        return l.size() == 1 && l[0] >= 0x0621 && l[0] <= 0x064A && l[0] != 0x0640;
    });
}

}  // namespace

std::vector<TsvEntry> ReadTsv(const fs::path& file, std::vector<Problem>& problems) {
    std::vector<TsvEntry> entries;
    const std::string name = file.filename().string();
    std::string bytes;
    try {
        bytes = ReadFileBytes(file, name);
    } catch (const LoadError& e) {
        problems.push_back({name, 0, e.reason()});
        return entries;
    }
    std::istringstream in(bytes);
    std::string raw;
    long lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Stripping the CR lets CR LF and LF line endings read alike.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Blank lines and lines starting with "#" are skipped but still counted, so line numbers
        // match the file.
        if (raw.empty() || raw[0] == '#') continue;
        bool valid = true;
        std::u16string line = FromUtf8(raw, &valid);
        // A line that is not valid UTF-8 is dropped whole, so it yields no entry to check later.
        if (!valid) {
            problems.push_back({name, lineNo, "not valid UTF-8"});
            continue;
        }
        std::vector<std::u16string_view> cols = Split(line, u'\t');
        // The root column is optional: with four columns the root stays empty.
        if (cols.size() != 4 && cols.size() != 5) {
            problems.push_back({name, lineNo,
                                "expected 5 TAB-separated columns (kind, meaning, headword, "
                                "forms, root), found " +
                                    std::to_string(cols.size())});
            continue;
        }
        auto kind = ParseKind(cols[0]);
        bool digitsOnly =
            !cols[0].empty() && std::all_of(cols[0].begin(), cols[0].end(),
                                            [](char16_t c) { return c >= u'0' && c <= u'9'; });
        TsvEntry& e = entries.emplace_back();
        // A kind that ParseKind accepts but that is not all ASCII digits becomes -1, which
        // CheckEntries reports.
        e.kind = kind && digitsOnly ? *kind : -1;
        e.meaning = cols[1];
        e.headword = cols[2];
        e.file = name;
        e.line = lineNo;
        if (cols.size() == 5) e.root = cols[4];
        // Marked forms lose the mark; a lone mark stays and fails the letter checks.
        std::u16string_view forms = cols[3];
        for (size_t i = 0; i < forms.size(); ++i) {
            const bool startsForm = i == 0 || forms[i - 1] == u' ';
            // The mark counts only at the start of a form with at least one more character before
            // the next space. Only the mark itself is skipped; the loop still copies the rest of
            // that form into forms, so a marked form is both an index form and an exception.
            if (forms[i] == kExceptionMark && startsForm && i + 1 < forms.size() &&
                forms[i + 1] != u' ') {
                size_t end = forms.find(u' ', i);
                if (end == std::u16string_view::npos) end = forms.size();
                e.exceptions.emplace_back(forms.substr(i + 1, end - i - 1));
                continue;
            }
            e.forms += forms[i];
        }
        // A new word needs no forms of its own: the headword gives the word, the present and
        // the plurals, and the import derives the rest.
        if (TrimSpaces(forms).empty()) {
            e.forms.clear();
            std::vector<std::u16string> keys = HeadwordKeys(e.headword);
            // Further plurals follow the first after "،": شَيْخٌ ج شُيُوخٌ ، أَشْيَاخٌ.
            const auto words = SplitSpaces(TrimSpaces(e.headword));
            bool plurals = false;
            for (size_t w = 0; w + 1 < words.size(); ++w) {
                // Once a ج has appeared, every word after a "،" becomes a further plural key.
                plurals = plurals || words[w] == u"\u062C";
                if (plurals && words[w] == u"\u060C") keys.push_back(StripHarakat(words[w + 1]));
            }
            for (const std::u16string& key : keys) {
                // Padding with spaces matches whole forms only, so a key that is already listed is
                // not added a second time. Empty keys are skipped.
                if (key.empty() ||
                    (u" " + e.forms + u" ").find(u" " + key + u" ") != std::u16string::npos)
                    continue;
                if (!e.forms.empty()) e.forms += u' ';
                e.forms += key;
            }
        }
    }
    return entries;
}

void CheckEntries(const std::vector<TsvEntry>& entries, const std::vector<std::u16string>& alphabet,
                  std::vector<Problem>& problems, const std::string& fileForAll) {
    // Identities seen so far, used to report the second and later copies of an entry.
    std::set<std::u16string> seen;
    size_t indexEntries = 0;
    for (const TsvEntry& e : entries) {
        auto report = [&](std::string msg, bool warning = false) {
            problems.push_back({e.file, e.line, std::move(msg), warning});
        };
        // A kind of -1 from ReadTsv, or a vocabulary kind outside 0 and 1, lands here.
        if (e.kind != 0 && e.kind != 1) report("kind must be 0 (non-verb) or 1 (verb)");
        if (TrimSpaces(e.meaning).empty()) report("empty meaning");
        // These checks cover meaning, headword and forms, but not root, which IsRootField checks.
        for (auto* field : {&e.meaning, &e.headword, &e.forms}) {
            if (field->find(u'\t') != std::u16string::npos) report("TAB inside a field");
            if (field->find(u'"') != std::u16string::npos) report("double quote inside a field");
            if (field->find(u'\r') != std::u16string::npos ||
                field->find(u'\n') != std::u16string::npos)
                report("line break inside a field");
            for (char16_t c : *field) {
                // Only the first unmappable character in each field is reported.
                if (!UnicodeToCp1256(c)) {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
                    report(std::string("character ") + buf + " cannot be written in Windows-1256");
                    break;
                }
            }
        }
        if (e.meaning.find(u'=') != std::u16string::npos ||
            e.headword.find(u'=') != std::u16string::npos)
            report("\"=\" inside a meaning or headword: the result panes split lines at it");
        if (TrimSpaces(e.headword).empty()) report("empty Arabic headword");
        if (!e.root.empty() && !IsRootField(e.root))
            report("root must be \"-\" or 2 to 4 Arabic letters separated by single spaces");
        // This includes a blank forms column whose headword gave no keys.
        if (e.forms.empty()) report("no index forms: the entry can never be found");
        if (HasMarks(e.forms)) report("index forms carry short-vowel marks");
        if (HasHamzaAlef(e.forms)) report("index forms must write \u0623 \u0625 \u0622 as \u0627");
        if (e.forms.find(u"  ") != std::u16string::npos ||
            (!e.forms.empty() && (e.forms.front() == u' ' || e.forms.back() == u' ')))
            report("index forms hold an empty form (double or outer space)");
        auto forms = SplitSpaces(e.forms);
        // Each required headword word must appear as a whole form, not just as part of one.
        for (const std::u16string& key : HeadwordKeys(e.headword)) {
            bool listed =
                std::find(forms.begin(), forms.end(), std::u16string_view(key)) != forms.end();
            if (!key.empty() && !listed)
                report("headword form " + Ascii(key) + " is not among the index forms");
        }
        for (auto form : forms) {
            if (form.empty()) continue;
            // Every non-empty form counts toward the index limit, whether or not it passes the
            // alphabet check.
            ++indexEntries;
            std::u16string key = NormalizeIndexKey(form);
            if (key.empty()) continue;
            bool inAlphabet = std::any_of(
                alphabet.begin(), alphabet.end(),
                [&](const std::u16string& a) { return a.size() == 1 && a[0] == key[0]; });
            // With no alphabet loaded the check is skipped, and a miss is only a warning.
            if (!alphabet.empty() && !inAlphabet)
                report("index form " + Ascii(form) +
                           " begins with a letter missing from Abjad.txt and can never be found",
                       true);
        }
        // Kind, meaning and headword identify an entry; forms and root do not. A kind of -1 is
        // written as 0 here, so it matches a kind 0 entry with the same texts.
        std::u16string identity =
            std::u16string(1, static_cast<char16_t>(u'0' + std::max(0, e.kind))) + u'\t' +
            e.meaning + u'\t' + e.headword;
        if (!seen.insert(identity).second) report("duplicate entry");
    }
    const std::string& where =
        fileForAll.empty() ? (entries.empty() ? std::string() : entries[0].file) : fileForAll;
    // Dictionary::kMaxPosition + 1 is the count the messages give as 110001.
    if (entries.size() > static_cast<size_t>(Dictionary::kMaxPosition) + 1)
        problems.push_back({where, 0, "more than 110001 records"});
    if (indexEntries > static_cast<size_t>(Dictionary::kMaxPosition) + 1)
        problems.push_back({where, 0, "more than 110001 index entries"});
}

// Each entry gives one CR LF line: the kind, then meaning, headword and forms, each after a comma
// in double quotes. This is why CheckEntries rejects quotes and line breaks inside those fields.
std::string FormatVocabulary(const std::vector<TsvEntry>& entries) {
    std::string out;
    for (const TsvEntry& e : entries) {
        out += std::to_string(e.kind);
        for (auto* field : {&e.meaning, &e.headword, &e.forms}) {
            out += ",\"";
            out += EncodeCp1256(*field);
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

// One line per entry, in the same order, with an empty line for an entry without a root, so line n
// of the roots belongs to record n.
std::string FormatRoots(const std::vector<TsvEntry>& entries) {
    std::string out;
    for (const TsvEntry& e : entries) {
        out += EncodeCp1256(e.root);
        out += "\r\n";
    }
    return out;
}

std::vector<Problem> CheckDataFiles(const fs::path& dir, CheckSummary* summary) {
    std::vector<Problem> problems;
    Dictionary d(dir);
    // Turns a LoadError from one step into a problem and reports whether the step succeeded, so
    // the later steps still run.
    auto loadStep = [&](auto&& step) {
        try {
            step();
            return true;
        } catch (const LoadError& e) {
            problems.push_back({e.file(), e.line(), e.reason()});
            return false;
        }
    };
    loadStep([&] { d.LoadDictLines(); });
    // This also runs when loading failed, over whatever DictLines then holds.
    for (size_t i = 0; i < d.DictLines.size(); ++i) {
        const auto& s = d.DictLines[i];
        if (s.find_first_of(u"*?#[]") != std::u16string::npos)
            problems.push_back({"Dict.txt", static_cast<long>(i + 1),
                                "a wildcard character would be deleted from every search"});
    }
    std::vector<std::u16string> alphabet;
    if (loadStep([&] { d.LoadAlphabetList(); })) {
        std::set<std::u16string> letters;
        for (size_t i = 0; i < d.AlphabetList.size(); ++i) {
            const auto& a = d.AlphabetList[i];
            // Empty lines are skipped by every check but still counted, so line numbers match the
            // file.
            if (a.empty()) continue;
            alphabet.push_back(a);
            if (a.size() != 1)
                problems.push_back(
                    {"Abjad.txt", static_cast<long>(i + 1), "a line must hold exactly one letter"});
            if (!letters.insert(a).second)
                problems.push_back(
                    {"Abjad.txt", static_cast<long>(i + 1),
                     "letter listed twice: its index entries would be stored twice"});
        }
        // The last non-empty line is searched from the end; an alphabet with no letters skips this
        // rule.
        auto last = std::find_if(d.AlphabetList.rbegin(), d.AlphabetList.rend(),
                                 [](const std::u16string& a) { return !a.empty(); });
        if (last != d.AlphabetList.rend() && *last != u"\u064A")
            problems.push_back({"Abjad.txt", 0, "the last letter must be \u064A"});
    }
    // Vocabulary: read record by record so that every problem is reported with its line.
    const std::string vocab = "mufrodat.txt";
    std::string bytes;
    bool haveVocab = loadStep([&] { bytes = ReadFileBytes(d.FilePath(vocab), vocab); });
    size_t records = 0;
    if (haveVocab) {
        // Every byte decodes in Windows-1256, so there is no encoding error to report for the
        // vocabulary.
        std::u16string text = DecodeCp1256(bytes);
        FieldReader reader(text);
        std::vector<TsvEntry> entries;
        while (!reader.AtEnd()) {
            std::u16string fields[4];
            // The reader's position before the first field is replaced by the first field's own
            // line, so blank lines between records do not shift the reported line.
            long line = reader.Line();
            bool complete = true;
            for (int f = 0; f < 4; ++f) {
                auto field = reader.ReadField();
                if (!field) {
                    problems.push_back({vocab, line, "the file ends inside a record"});
                    complete = false;
                    break;
                }
                if (f == 0) line = reader.FieldLine();
                if (reader.LastFieldUnclosed())
                    problems.push_back(
                        {vocab, reader.FieldLine(), "a double quote is never closed"});
                fields[f] = std::move(*field);
            }
            // A truncated record stops the reading; the entries read so far are still checked.
            if (!complete) break;
            // FieldLine now belongs to the fourth field, so a difference from the first field's
            // line means the record was broken across lines.
            if (reader.FieldLine() != line)
                problems.push_back({vocab, line, "a record spans more than one line"});
            auto kind = ParseKind(fields[0]);
            if (!kind || *kind > 9) problems.push_back({vocab, line, "kind is outside 0 to 9"});
            // A kind that ParseKind rejects is stored as 300, which CheckEntries then reports as
            // not 0 or 1.
            entries.push_back({kind ? *kind : 300, std::move(fields[1]), std::move(fields[2]),
                               std::move(fields[3]), vocab, line});
        }
        // A file with some LF but no CR LF anywhere draws a warning; a file that mixes both
        // passes.
        if (bytes.find('\n') != std::string::npos && bytes.find("\r\n") == std::string::npos)
            problems.push_back({vocab, 0, "lines end in LF only; the format asks for CR LF", true});
        records = entries.size();
        CheckEntries(entries, alphabet, problems, vocab);
        size_t forms = 0;
        for (const TsvEntry& e : entries)
            for (std::u16string_view f : Split(e.forms, u' ')) forms += !f.empty();
        // summary is written only when the vocabulary could be read.
        if (summary) *summary = {records, forms};
        if (forms > kFormsWarningLimit)
            problems.push_back({vocab, 0,
                                std::to_string(forms) + " index forms: above " +
                                    std::to_string(kFormsWarningLimit) +
                                    " of the 110001 the index can hold",
                                true});
    }
    // The stored index, when present, must point inside the vocabulary.
    std::error_code ec;
    // Without the vocabulary there is no record count to compare against, so the stored index is
    // not checked.
    if (fs::exists(d.FilePath("inex.txt"), ec) && haveVocab) {
        if (loadStep([&] { d.LoadStoredIndex(); })) {
            for (size_t p = 0; p + 1 < d.IndexList.size(); ++p) {
                auto row = d.IndexList[p].Row;
                // A row must lie in 0 to records - 1; for example, with 500 records, row 500 is
                // reported.
                if (row < 0 || static_cast<size_t>(row) >= records)
                    problems.push_back(
                        {"inex.txt", static_cast<long>(p + 1),
                         "row " + std::to_string(row) + " is outside the vocabulary"});
            }
        }
    }
    return problems;
}

}  // namespace tervolan::dictionary
