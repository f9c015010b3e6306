#pragma once

#include <QString>

class QWidget;

// Stand-ins for the pages and helpers that later parts of the program bring:
// each has its final class name and signals, and shows only its title. Nothing
// may depend on what they show; each file goes when its real class lands.
void buildPlaceholderPage(QWidget *page, const QString &title, const QString &detail = {});
