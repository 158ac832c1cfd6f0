/*
 * Runs SQL on one SQLite connection, compiling each distinct text once and keeping the statement
 * for reuse. A query borrows its statement from that store, binds its values in order, steps
 * through the rows and resets the statement when it goes. Two live queries of the same text would
 * therefore share one statement and disturb each other. Faults reach the caller as StorageError.
 */
#include "server/Database.h"

#include <sqlite3.h>

namespace kivor::server {
namespace {

// How long to wait for another process that writes to the same file.
constexpr int kBusyTimeoutMs = 5000;

}  // namespace

// The deleter only resets, as the Database owns the statement and finalizes it.
Query::Query(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

void Query::bind(int value) { bind(std::int64_t{value}); }

// SQLite counts parameters from 1, so the count is raised before use: the first value goes to
// parameter 1.
void Query::bind(std::int64_t value) { expectOk(sqlite3_bind_int64(statement_.get(), ++bound_, value)); }

void Query::bind(double value) { expectOk(sqlite3_bind_double(statement_.get(), ++bound_, value)); }

void Query::bind(std::string_view value) {
    const char* bytes = value.empty() ? "" : value.data();  // A null pointer would be stored as NULL.
    // SQLITE_TRANSIENT has SQLite copy the bytes, so the caller's text may go before the first
    // step.
    expectOk(sqlite3_bind_text64(statement_.get(), ++bound_, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Query::bind(Bytes value) {
    expectOk(sqlite3_bind_blob64(statement_.get(), ++bound_, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT));
}

bool Query::next() {
    const int status = sqlite3_step(statement_.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) expectOk(status);
    return status == SQLITE_ROW;
}

std::int64_t Query::wideInteger(int column) const { return sqlite3_column_int64(statement_.get(), column); }

double Query::real(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::string Query::text(int column) const {
    const unsigned char* bytes = sqlite3_column_text(statement_.get(), column);
    // The size is asked for after the text, so that it counts the UTF-8 form. A NULL column gives
    // size 0 and an empty string.
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

void Query::expectOk(int status) const {
    if (status != SQLITE_OK) throw StorageError(sqlite3_errmsg(sqlite3_db_handle(statement_.get())));
}

Database::Database(const std::string& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // A failed open can still hand back a handle, so it is owned before the status is checked.
    connection_.reset(opened);
    if (status != SQLITE_OK) throw StorageError(sqlite3_errstr(status));
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
}

void Database::transaction(const std::function<void()>& changes) {
    // Takes the write lock at once, so any wait for another writer comes before the changes run.
    // It stands outside the try, as a failed start leaves nothing to roll back.
    run("BEGIN IMMEDIATE");
    try {
        changes();
        run("COMMIT");
    } catch (...) {
        // After some faults SQLite has rolled back by itself.
        if (!sqlite3_get_autocommit(connection_.get())) run("ROLLBACK");
        throw;
    }
}

void Database::define(const char* name, std::function<std::string(std::string_view)> function) {
    using Function = std::function<std::string(std::string_view)>;
    const auto call = [](sqlite3_context* context, int, sqlite3_value** arguments) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
        const std::string result = (*static_cast<Function*>(sqlite3_user_data(context)))(
            {text, text ? static_cast<std::size_t>(sqlite3_value_bytes(arguments[0])) : 0});
        sqlite3_result_blob64(context, result.data(), result.size(), SQLITE_TRANSIENT);
    };
    // SQLite calls this also when the registration fails, so the throw below leaks nothing.
    const auto release = [](void* function) { delete static_cast<Function*>(function); };
    const int status = sqlite3_create_function_v2(connection_.get(), name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                                  new Function(std::move(function)), call, nullptr, nullptr, release);
    if (status != SQLITE_OK) throw StorageError(sqlite3_errstr(status));
}

sqlite3_stmt* Database::prepared(const char* sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    // Compiles only the first statement in the text.
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw StorageError(sqlite3_errmsg(connection_.get()));
    }
    statements_.emplace(sql, Statement(statement, sqlite3_finalize));
    return statement;
}

}  // namespace kivor::server
