#pragma once

class QApplication;

// Everything the program sets up once before its first window: font substitutions,
// locale, application name and icon. The tests call it too.
void PrepararAplicacao(QApplication& app);
