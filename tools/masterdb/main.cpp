// Makes the master database that ships with the game. The game only requires that it opens.
#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: masterdb FILE\n", stderr);
        return 2;
    }
    std::remove(argv[1]);
    sqlite3* database = nullptr;
    const bool made =
        sqlite3_open(argv[1], &database) == SQLITE_OK &&
        sqlite3_exec(database, "PRAGMA user_version = 1", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!made)
        std::fprintf(stderr, "masterdb: %s: %s\n", argv[1], sqlite3_errmsg(database));
    sqlite3_close(database);
    return made ? 0 : 1;
}
