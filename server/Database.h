// A thin owner of an SQLite connection: prepared statements, transactions, and faults as exceptions.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kivor::server {

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bound as a BLOB, where a text would be bound as TEXT.
struct Bytes {
    std::string_view bytes;
};

// One run of a prepared statement.
class Query {
public:
    explicit Query(sqlite3_stmt* statement);

    void bind(int value);
    void bind(std::int64_t value);
    void bind(double value);
    void bind(std::string_view value);
    void bind(Bytes value);

    // Moves to the next row; false after the last.
    bool next();

    template <class Integer = int>
    Integer integer(int column) const {
        return static_cast<Integer>(wideInteger(column));
    }
    double real(int column) const;
    std::string text(int column) const;

private:
    std::int64_t wideInteger(int column) const;
    void expectOk(int status) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;  // Reset on release, for its next run.
    int bound_ = 0;
};

// For one thread at a time.
class Database {
public:
    explicit Database(const std::string& file);

    template <class... Values>
    Query query(const char* sql, const Values&... values) {
        Query result(prepared(sql));
        (result.bind(values), ...);
        return result;
    }

    template <class... Values>
    void run(const char* sql, const Values&... values) {
        for (Query rows = query(sql, values...); rows.next();) continue;
    }

    // Keeps all of the changes, or none of them if anything throws.
    void transaction(const std::function<void()>& changes);

    // Lets this connection's SQL call the function on a text; it gives a BLOB.
    void define(const char* name, std::function<std::string(std::string_view)> function);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* prepared(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::map<std::string, Statement, std::less<>> statements_;
};

}  // namespace kivor::server
