#include "rovelin/ui/commentary_lines.h"

#include <QFontMetrics>
#include <QStringList>

namespace rovelin::ui {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kBreakHere(0x200B);  // zero-width space: a break that shows nothing

}  // namespace

QString KeepTermsWhole(const QString& line, const QFontMetrics& metrics, int width) {
  const QString prefix = QStringLiteral("F = ");
  const QString plus = QStringLiteral(" + ");
  if (!line.startsWith(prefix)) return line;
  QStringList terms = line.mid(prefix.size()).split(plus);
  for (QString& term : terms) {
    const bool tooWide = metrics.horizontalAdvance(term) > width;
    QString shown;
    for (qsizetype i = 0; i < term.size(); ++i) {
      // A literal begins with "~" or, after the first, with the blank before a plain one.
      const bool literalStarts =
          i > 0 && (term[i] == QLatin1Char('~') || term[i] == QLatin1Char(' '));
      if (tooWide && literalStarts) shown += kBreakHere;
      shown += term[i] == QLatin1Char(' ') ? kNoBreakSpace : term[i];
    }
    term = shown;
  }
  return QStringLiteral("F") + kNoBreakSpace + QStringLiteral("=") + kNoBreakSpace +
         terms.join(plus);
}

}  // namespace rovelin::ui
