/*
 * Turns the search criteria into parameterised SQL condition lists for the commentary query and
 * the information-reference query. Each helper returns a piece that begins with AND, or nothing. A
 * builder joins the pieces, and closed() adds the chemical-system piece and groups the whole list
 * behind its first AND with TakeOut1stAND. ChemicalSorting runs before the builders, and its
 * ChemSystemSearch decides whether a chemical piece is added or whether no list is returned at
 * all. When a builder fails inside its trap, the result stays std::nullopt.
 */
#include "windows/search/SearchConditions.h"

#include "data/ChemicalSystem.h"
#include "data/TextHelpers.h"
#include "platform/db/LikeLetters.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "windows/search/SearchTrap.h"

namespace search {
namespace {

// This is the answer of the sorting lookup when it cannot order a system; it is handled the same
// way as a blank answer.
const QString kFailed = QStringLiteral("Failed");
const QString kSystemColumn = QStringLiteral("c.Sorted_Chemical_System");

QString containsPattern(const QString& text) { return QLatin1Char('%') + likeLiteral(text) + QLatin1Char('%'); }

// A name that stands between two characters other than letters; the field
// is padded with a blank at both ends, so a name at its start or end counts.
QString namePattern(const QString& name) {
  // The negated letter class on both sides keeps a name from matching inside a longer word: "Li"
  // does not match in "Lind", because 'n' is a letter.
  return QStringLiteral("%[!A-z]") + likeLiteral(name) + QStringLiteral("[!A-z]%");
}
db::SqlFragment nameTest(const QString& column, const QString& name) {
  // The blanks added around the column give the letter classes a non-letter to match when the name
  // is at the start or end of the field.
  return {QStringLiteral("(' ' || ") + column + QStringLiteral(" || ' ') LIKE ? "), {namePattern(name)}};
}

db::SqlFragment languagePiece(const SearchCriteria& c) {
  // The "All" entry adds no test. Any other entry binds its item data as a number.
  if (c.languageIndex == 0) return {};
  return {QStringLiteral(" AND  c.Language_Id = ? "), {qlonglong(c.languageId)}};
}

// Years compared as text: a range, or one year anywhere in the field.
db::SqlFragment yearsPiece(const SearchCriteria& c, const QString& alias) {
  const QString from = vb::Trim(c.yearFrom), to = vb::Trim(c.yearTo);
  // With both bounds filled, BETWEEN compares the years as text, in string order: "1992a" lies
  // between "1990" and "1995".
  if (!from.isEmpty() && !to.isEmpty())
    return {QStringLiteral(" AND  ") + alias + QStringLiteral(".PubYears_forSearch BETWEEN ? AND ? "), {from, to}};
  // With only one bound filled, that year is searched as a substring anywhere in the field, not
  // used as a range bound.
  const QString year = from.isEmpty() ? to : from;
  if (year.isEmpty()) return {};
  return {QStringLiteral(" AND [") + alias + QStringLiteral("].[PubYears_forSearch] LIKE ? "), {containsPattern(year)}};
}

// The author's name in any of the columns.
db::SqlFragment authorPiece(const SearchCriteria& c, const QStringList& columns) {
  const QString author = vb::Trim(c.author);
  if (author.isEmpty()) return {};
  db::SqlFragment piece(QStringLiteral(" AND ( "));
  // Each column gets its own name test, and the tests are joined by OR. The surrounding
  // parentheses keep the ORs apart from the AND pieces next to them.
  for (int i = 0; i < columns.size(); ++i) piece += (i ? QStringLiteral(" OR ") : QString()) + nameTest(columns[i], author);
  return piece + QStringLiteral(" ) ");
}

// The list closed by the chemical-system piece and grouped; none when the
// system has no canonical form.
Conditions closed(const db::SqlFragment& sql, const SearchCriteria& c, const ChemSystemSearch& chem) {
  // If no system was typed, only the other pieces are grouped. If the system has no canonical
  // form, no list is returned, so the query does not run at all rather than running without its
  // chemical test.
  if (!chem.typed) return TakeOut1stAND(sql);
  if (chem.failed) return std::nullopt;
  return TakeOut1stAND(sql + chemSystemPiece(c.chemMatchMode, chem.canonical));
}

} // namespace

ChemSystemSearch ChemicalSorting(const QString& typedSystem) {
  ChemSystemSearch chem;
  // A system made only of hyphens leaves nothing here and counts as not typed.
  const QString system = Module_Main_CD::TrimHyphens(typedSystem);
  if (system.isEmpty()) return chem;
  chem.typed = true;
  chem.canonical = Module_Main_CD::DB_GetChemicalSystemSorted(system);
  const QString trimmed = vb::Trim(chem.canonical);
  // A blank answer or "Failed" means there is no canonical form. The text is then cleared so that
  // nothing downstream can use it.
  chem.failed = trimmed.isEmpty() || trimmed == kFailed;
  if (chem.failed) chem.canonical.clear();
  return chem;
}

QString TakeLastChr(const QString& figure) {
  QString value = vb::Trim(figure);
  // Values of two characters or fewer come back unchanged, so "1a" keeps its letter.
  if (value.size() <= 2) return value;
  // For "123ab": with k=1, "b" is not numeric, so it becomes "123a"; with k=2, "3a" is not
  // numeric, so it becomes "123". For "123a": "a" is dropped, then "23" is numeric and the loop
  // stops.
  for (int k = 1; k <= 2; ++k) {
    if (vb::IsNumeric(vb::Right(value, k))) break;
    value.chop(1);
  }
  return value;
}

QString figureForSearch(const QString& typed) {
  QString figure = TakeLastChr(vb::Trim(typed).remove(QLatin1Char(',')));
  // Only an all-numeric figure is padded: "12a" becomes "12" after TakeLastChr, then "00012" after
  // padding.
  if (figure.size() < 5 && vb::IsNumeric(figure)) figure = vb::Right(QStringLiteral("00000") + figure, 5);
  return figure;
}

QString likeLiteral(const QString& text) {
  QString literal;
  literal.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    const QChar c = text[i];
    if (c != QLatin1Char('%') && c != QLatin1Char('_') && c != QLatin1Char('[')) {
      literal += c;
      ++i;
      continue;
    }
    // The marks after the character are part of its letter: in the brackets with it.
    const qsizetype end = db::like::letterEnd(text, i);
    literal += QLatin1Char('[');
    literal += QStringView(text).sliced(i, end - i);
    literal += QLatin1Char(']');
    i = end;
  }
  return literal;
}

db::SqlFragment BuildAndLikeQuery(const QString& system) {
  // Starting with 1=1 lets every component be added in the same way, as " AND ... LIKE ? ".
  db::SqlFragment query(QStringLiteral(" ( 1=1 "));
  for (const QString& component : vb::Split(system, QStringLiteral("-")))
    query += db::SqlFragment(QStringLiteral(" AND ") + kSystemColumn + QStringLiteral(" LIKE ? "),
                             {containsPattern(component)});
  return query + QStringLiteral(" ) ");
}

db::SqlFragment BuildOrLikeQuery(const QString& system) {
  db::SqlFragment query(QStringLiteral(" ( "));
  const QStringList components = vb::Split(system, QStringLiteral("-"));
  for (int i = 0; i < components.size(); ++i)
    query += db::SqlFragment((i ? QStringLiteral("OR ") : QString()) + kSystemColumn + QStringLiteral(" LIKE ? "),
                             {containsPattern(components[i])});
  return query + QStringLiteral(" ) ");
}

db::SqlFragment chemSystemPiece(int chemMatchMode, const QString& canonical) {
  // first is the text before the first "#" and last is the text after the last "#". With a single
  // "#" these are the two forms, and without one both are the whole text.
  const int hash = int(canonical.indexOf(QLatin1Char('#')));
  const QString first = hash < 0 ? canonical : canonical.left(hash);
  const QString last = hash < 0 ? canonical : canonical.mid(canonical.lastIndexOf(QLatin1Char('#')) + 1);
  if (chemMatchMode == MatchEqual) {
    if (hash < 0) return {QStringLiteral(" AND c.Sorted_Chemical_System = ? "), {canonical}};
    // In equal mode a row matches if it is exactly either form.
    return {QStringLiteral(" AND ( c.Sorted_Chemical_System = ?  OR  c.Sorted_Chemical_System = ?) "), {first, last}};
  }
  // Any-and-no-else preselects rows that hold at least one component, and every other non-equal
  // mode needs all of them. These LIKE tests only preselect rows.
  auto like = chemMatchMode == MatchAnyAndNoElse ? BuildOrLikeQuery : BuildAndLikeQuery;
  // Two different forms each get their own LIKE group, and the groups are joined by OR. Identical
  // forms fall through to the single group below.
  if (hash >= 0 && first != last)
    return QStringLiteral("AND (") + like(first) + QStringLiteral(" OR ") + like(last) + QStringLiteral(" ) ");
  return QStringLiteral(" AND ") + like(first);
}

db::SqlFragment TakeOut1stAND(const db::SqlFragment& conditions) {
  const QString trimmed = vb::Trim(conditions.text);
  const QString head = trimmed.left(3);
  // The trimmed text must start with "AND" (in any case) or "OR "; anything else, empty text
  // included, comes back unchanged.
  if (head.toUpper() != QLatin1String("AND") && head.toUpper() != QLatin1String("OR ")) return conditions;
  // For example, " AND a AND b " becomes "AND ( " + " a AND b" + " ) ". The leading keyword stays
  // outside and the rest goes in parentheses, with the parameters unchanged.
  return {head + QStringLiteral(" ( ") + trimmed.mid(3) + QStringLiteral(" ) "), conditions.params};
}

Conditions BuildSQLString(const SearchCriteria& c, const ChemSystemSearch& chem) {
  Conditions result;
  vb::trap(windowTrap("BuildSQLString"), [&] {
    db::SqlFragment sql;
    if (!vb::Trim(c.figNo).isEmpty())
      sql += db::SqlFragment(QStringLiteral(" AND c.VIVI_Fig_No = ? "), {figureForSearch(c.figNo)});
    // Index 0 is "All Volumes" and adds no test.
    if (c.volumeIndex != 0) sql += db::SqlFragment(QStringLiteral(" AND c.VIVI_Volume_No = ? "), {vb::Trim(c.volume)});
    sql += languagePiece(c);
    // The author is searched for in both the main author column and the footnote author column.
    sql += authorPiece(c, {QStringLiteral("c.AuthorNames_forSearch"), QStringLiteral("c.FootNoteAuthorNames_forSearch")});
    result = closed(sql + yearsPiece(c, QStringLiteral("c")), c, chem);
  });
  return result;
}

Conditions BuildSQLStringForInfoRefs(const SearchCriteria& c, const ChemSystemSearch& chem) {
  Conditions result;
  vb::trap(windowTrap("BuildSQLStringForInfoRefs"), [&] {
    // With a figure number, the result stays std::nullopt, so this kind of query is left out.
    if (!vb::Trim(c.figNo).isEmpty()) return; // references carry no figure number
    const bool infoVolume = c.volume == kInfoVolume;
    // If none of these fields is filled, and the volume is not "INFO", no list is returned. A
    // search by a single ordinary volume therefore does not fetch every reference.
    if (!infoVolume && c.languageIndex == 0 && vb::Trim(c.author).isEmpty() && vb::Trim(c.yearFrom).isEmpty() &&
        vb::Trim(c.yearTo).isEmpty() && !chem.typed)
      return;
    db::SqlFragment sql;
    // Always true: it makes a search on the volume "INFO" alone valid.
    if (infoVolume) sql += QStringLiteral(" AND  c.Related_Citation_No = c.Related_Citation_No ");
    sql += languagePiece(c);
    // Authors and years are tested on the i alias here, while volume, language and the chemical
    // system use columns on c.
    sql += authorPiece(c, {QStringLiteral("i.AuthorNames_forSearch")});
    result = closed(sql + yearsPiece(c, QStringLiteral("i")), c, chem);
  });
  return result;
}

bool IsInfoSearchWanted(const SearchCriteria& c) {
  // This follows the emptiness test of BuildSQLStringForInfoRefs, with two differences: it trims
  // the typed system instead of looking at the hyphen-trimmed one, and it does not look at the
  // figure number.
  return !vb::Trim(c.chemSystem).isEmpty() || c.languageIndex != 0 || !vb::Trim(c.author).isEmpty() ||
         !vb::Trim(c.yearFrom).isEmpty() || !vb::Trim(c.yearTo).isEmpty() || c.volume == kInfoVolume;
}

} // namespace search
