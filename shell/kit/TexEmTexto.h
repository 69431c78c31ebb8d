#pragma once
// A TeX formula read as a screen reader reads it: in one line of Unicode signs and words,
// never TeX. Fractions, roots, powers and indices, limits, Greek letters and the usual
// operators and relations become "lim de (f(x) − f(a))/(x − a) quando x → a⁺", "√(x² + 1)".
#include <QString>

QString TexEmTexto(const QString& tex);
