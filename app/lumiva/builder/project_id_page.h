// "Project ID": the house builder's first page, the identification of the
// house file and its client: file ids, entry date, who entered it, the
// application, builder, tax roll, ownership, the client's name, address and
// telephone, a mailing address, six information lines and the vermiculite
// answer; it opens the Justifications dialog. Its values are loaded once and
// stored when the sheet is accepted; the entry date is checked and stored
// each time the page is left.
#pragma once

#include <array>
#include <string>

#include "platform/ui/property_sheet.h"

namespace ovt::lumiva {

inline constexpr int32_t kProjectIdTemplate = 303;

namespace project {
inline constexpr int kFileId = 1474, kPreviousFileId = 1481, kEntryDate = 1475, kEnteredBy = 1476,
                     kApplication = 1477, kBuilder = 1486, kTaxRoll = 1488, kOwnership = 1489, kFirstName = 1889,
                     kLastName = 1490, kAddress = 1479, kCity = 1480, kProvince = 1883, kPostalCode = 1482,
                     kPhone = 1483, kMailAddress = 1484, kMailCity = 1485, kMailProvince = 1884,
                     kMailPostalCode = 1487, kSameAsAbove = 1886, kVermiculite = 1179, kJustifications = 1810;
inline constexpr int kInfoLines[] = {1876, 1877, 1878, 1879, 1880, 1881};
inline constexpr int32_t kQuotationMarkString = 62457, kPostalCodeString = 62601, kFileIdTooLongString = 62602;
// The region of places outside the country (0-based), exempt from the postal-code check.
inline constexpr int kOutsideRegion = 13;
}  // namespace project

// The client line "Last, First" or "First Last" as first and last names.
struct ClientName {
    std::string first, last;
    bool hadComma = false;
};
ClientName splitClientName(const std::string& line);
// A Canadian postal code upper-cased, with the blank at position 3 put in;
// `valid` says whether it reads A9A 9A9.
std::string formatPostalCode(const std::string& code, bool& valid);
// The text without its first double quote; false when it has none.
bool removeFirstQuote(std::string& text);

class CQFileID : public ui::PropertyPage {
public:
    CQFileID();

    bool onSetActive() override;
    bool onKillActive() override;
    void onPageOK() override;

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    void show();  // members into the controls, without the typing rules
    void fillProvinces(int id);
    void followHouseRegion();
    bool checkQuote(int id);  // focus loss: message; false when one was removed
    void removeQuoteWhileTyping(int id);
    void onNamesTyped();
    void onFileIdTyped();
    void validatePostalCode(int id);
    void onSameAsAbove();
    void onJustifications();
    std::string& textOf(int id);

    std::string fileId_, previousFileId_, entryDate_, enteredBy_, builder_, taxRoll_;
    std::string firstName_, lastName_, address_, city_, postalCode_, phone_;
    std::string mailAddress_, mailCity_, mailPostalCode_;
    std::array<std::string, 6> info_;
    std::string clientRegion_, mailRegion_, projectCode_;
    int application_ = -1, ownership_ = -1, province_ = -1, mailProvince_ = -1, vermiculite_ = -1;
    // A province the house did not hold and the user has not picked since
    // follows the house's region.
    bool provincePicked_ = false, mailProvincePicked_ = false;
    bool quiet_ = false;
};

}  // namespace ovt::lumiva
