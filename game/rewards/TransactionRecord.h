#pragma once
// TransactionRecord: the texts a wallet send is kept as in the preference store, and the rule by which
// its shown status follows its age. Every writer and reader of a record goes through these.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/WallClock.h"

namespace transaction_record {

/// "Amount_12", "Is_Refund12": the prefix and the record's index in plain decimal, no separator.
std::string Key(const std::string& prefix, int index);

/// The records the store holds, newest first: the indices below "TransactionID" that have a key of a
/// record. A count stored larger than the records behind it (an edited or damaged store) costs
/// no more than the records themselves.
std::vector<int> HeldRecords();
/// The index the next send takes: "TransactionID", bounded by the records the store holds.
int NextRecordIndex();

/// Coins in display units (coins / 100) as the shortest decimal text: 250 -> "2.5", 101 -> "1.01".
std::string DisplayAmount(long long coins);

/// Now minus the record's date (the form of RecordDate.h), in fractional days; throws when it does not read.
double AgeInDays(const std::string& dateText);

/// "Pending", "In progress", "Processing" or "Processed" by age (every threshold strict), or after
/// 15 days "Failed" when the final status is "Failed" and "Success" otherwise.
std::string StatusByAge(double ageDays, const std::string& finalStatus);
/// True when the age is past the last threshold and the outcome is final.
bool IsFinalAge(double ageDays);
/// The colour a status is shown in; white for a text that is no status.
glm::vec4 StatusColor(const std::string& status);
/// Whether the text is one of the six statuses.
bool IsStatus(const std::string& status);

}  // namespace transaction_record
