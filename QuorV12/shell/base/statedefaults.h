#pragma once

#include "inicache.h"

// Font defaults that reading StateStorage.ini puts into the state cache (never
// into the file): zoom index "2" for Chinese, "1" for other languages, and the
// family "Microsoft YaHei"; keys already present are kept.
void addStateStorageDefaults(IniCache::Groups &groups, const QString &language);
