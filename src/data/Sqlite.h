#pragma once

// The SQLCipher build of SQLite; only data/ includes it.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>
