#pragma once
// The module's own SQLite database "Quellith" in the host executable's
// folder. The host creates its tables (ParamsConfig, EventSubcription) at
// start-up; these functions only read and write rows. Every value goes to
// SQLite as a bound parameter. A failure of the database gives false.
#include <string>
#include <vector>

#include <Kelvault/SQLite3Conn.h>

#include "EventSubdescription.h"
#include "ParamsConfigRow.h"

namespace StatusMonitorPlugin {

// The path of the database file in the given folder: exactly one separator
// between the folder and the file name, whether or not the folder text ends
// with one.
std::string MakeDBPath(const std::string& strFolder);

// The one connection, opened on first use at MakeDBPath(executable folder).
// A failed open leaves a connection on which every statement fails.
Kelvault::CSQLite3Conn* GetDBConnection();

bool DBExecute(const std::string& strSql);
bool DBExecuteQuery(const std::string& strSql, Kelvault::CSQLite3Recordset& rs);
bool DBBegin();
bool DBCommit();

bool InsertParamsConfig(const ParamsConfigRow& row);
// Appends the rows of the GUID (all rows for an empty GUID); nothing is
// appended when the read fails.
bool SelectParamsConfig(std::vector<ParamsConfigRow>& vecRows, const std::string& strDeviceGUID);
// Sets the content of every row with the row's type and device GUID.
bool UpdateParamsConfig(const ParamsConfigRow& row);

bool DeleteEventSubcription();
// Inserts the entries in order and stops at the first one that fails.
bool InsertEventSubcription(const std::vector<EventSubdescription>& vecEntries);
// Appends the stored entries to the vector (which is not cleared first).
bool SelectEventSubcription(std::vector<EventSubdescription>& vecEntries);

// Replaces the stored subscription with the entries in one transaction: on
// any failure the transaction is rolled back, the stored subscription stays
// as it was and the result is false.
bool SaveEventSubcription(const std::vector<EventSubdescription>& vecEntries);

} // namespace StatusMonitorPlugin
