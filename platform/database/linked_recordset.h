// A record object on a linked text table (text_link.h): it reads the one row
// the link holds into its members; further moves reach the end.
#pragma once

#include <string_view>

#include "platform/database/database.h"
#include "platform/database/record.h"

namespace ovt::database {

class LinkedRecordset : public Record {
public:
    explicit LinkedRecordset(Database* database) : database_(database) {}
    LinkedRecordset(const LinkedRecordset&) = delete;
    LinkedRecordset& operator=(const LinkedRecordset&) = delete;

    // Reads the link of that name; throws DatabaseError (kUnknownColumn for
    // a bound column the link lacks).
    void open(std::string_view link);
    void close() { open_ = false; }
    bool isOpen() const { return open_; }

    bool isBOF() const { return bof_; }
    bool isEOF() const { return eof_; }
    void moveNext();

private:
    Database* database_;
    bool open_ = false;
    bool bof_ = true;
    bool eof_ = true;
};

}  // namespace ovt::database
